#include "costing/window_types.h"

#include "platform/base/text.h"

namespace rvde {
namespace {

bool oneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
  for (const std::string_view each : codes) {
    if (code == each) return true;
  }
  return false;
}

}  // namespace

std::string windowTypeOf(std::string_view model) {
  const std::string padded = padRight(model, 6);
  const std::string series = padded.substr(1, 3);
  const char kind = padded[1];
  if (oneOf(series, {"010", "020", "030", "040", "050", "310", "320", "330", "340", "410", "810"}))
    return "picture";
  if (oneOf(series, {"132", "732"})) return "xoxslider";
  if (kind == '1' || kind == '2') return "singlehungslider";
  if (kind == '4' || kind == '5') return "casementawning";
  if (kind == '8') return "patiodoor";
  if (kind == '6' || kind == '7') return "doublehungdoubleslide";
  if (sameTextAnyCase(padded.substr(0, 6), "GARDEN")) return "gardenwindowwithglass";
  return "";
}

}  // namespace rvde
