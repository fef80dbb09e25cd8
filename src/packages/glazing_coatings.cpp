#include "packages/glazing_coatings.h"

#include <algorithm>

#include "packages/lite_coatings.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/open_order.h"

namespace rvde {
namespace {

constexpr int kTriplePanes = 3;

bool namesThreePanes(std::string_view coating) {
  return std::ranges::all_of(firstChars(coating, kTriplePanes), [](char pane) {
    return contains("123ABDCIPL", {&pane, 1});
  });
}

struct TripleCoating {
  std::string_view dualBegins;
  std::string_view triple;
  bool comesInNeat;
};

constexpr TripleCoating kTripleCoatings[] = {
    {"366", "3C1", true},  {"270", "2C1", true},  {"180", "1CC", false},
    {"272", "2C1", false}, {"340", "BC1", false},
};

}  // namespace

std::string onTwoPanes(const std::string& coating) {
  if (!namesThreePanes(coating) && !beginsWith(coating, "I")) return coating;
  if (beginsWith(coating, "D")) return coating.ends_with('N') ? "452N" : "452";
  const std::string dual = comconvertlowe(0, coating);
  return dual.empty() ? coating : dual;
}

bool changesOnTwoPanes(std::string_view coating) {
  return beginsWith(coating, "D") || !comconvertlowe(0, coating).empty();
}

std::string onThreePanes(std::string_view coating) {
  const std::string_view code = trimmedView(coating);
  const bool neat = code.ends_with('N');
  for (const TripleCoating& triple : kTripleCoatings) {
    if (!beginsWith(code, triple.dualBegins)) continue;
    if (!neat) return std::string(triple.triple);
    return triple.comesInNeat ? std::string(triple.triple) + "N" : "";
  }
  return "";
}

void setUnitCoating(const OpenOrder& order, Row& line, std::string_view coating) {
  const auto reset = [coating](Row& row) {
    row.set(flowe, coating);
    for (const TextField& ofLite : {flowe1, flowe2, fglstr1, fglstr2}) row.setBlank(ofLite);
  };
  reset(line);
  for (Row& unit : order.unitsOf(line)) reset(unit);
}

void ChangeTripleGlazeToDualGlaze(const OpenOrder& order, Row& line, std::string_view coating, int lites) {
  const std::string code = trim(coating);
  // Converted as the glazing prompt converts it, so that a dual coating such as 340 is never rewritten.
  if (lites == kTriplePanes || !changesOnTwoPanes(code)) return;
  setUnitCoating(order, line, onTwoPanes(code));
}

void ChangeDualGlazeToTripleGlaze(const OpenOrder& order, Row& line, std::string_view coating, int lites) {
  if (lites != kTriplePanes) return;
  const std::string triple = onThreePanes(coating);
  if (!triple.empty()) setUnitCoating(order, line, triple);
}

}  // namespace rvde
