/*
 * Types a window by its model's second to fourth characters, testing whole series before the
 * second character alone.
 */
#include "costing/window_types.h"

#include "platform/base/text.h"

namespace rvde {

std::string windowTypeOf(std::string_view model) {
  // Padding gives a short or empty model the characters read below.
  const std::string padded = padRight(model, 6);
  const std::string series = padded.substr(1, 3);
  const char kind = padded[1];
  if (sameAsOneOf(series, {"010", "020", "030", "040", "050", "310", "320", "330", "340", "410", "810"}))
    return "picture";
  // Must precede the next test, which would call 132 a "singlehungslider".
  if (sameAsOneOf(series, {"132", "732"})) return "xoxslider";
  if (kind == '1' || kind == '2') return "singlehungslider";
  if (kind == '4' || kind == '5') return "casementawning";
  if (kind == '8') return "patiodoor";
  if (kind == '6' || kind == '7') return "doublehungdoubleslide";
  if (sameTextAnyCase(padded.substr(0, 6), "GARDEN")) return "gardenwindowwithglass";
  return "";
}

}  // namespace rvde
