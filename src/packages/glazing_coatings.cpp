#include "packages/glazing_coatings.h"

#include <optional>

#include "packages/lite_coatings.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/open_order.h"

namespace rvde {
namespace {

constexpr int kTriplePanes = 3;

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
  // Mends: a 452 combination has no dual family of its own; left as it stood, a line of two panes would keep
  // a three-pane coating and have its glass ordered and priced with it.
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

namespace {

/// The whole-order update goes back to two panes by the coating's first character alone, so that every line
/// leaves it on the plant's usual dual coating of that family: a dual 340 becomes 366 as a triple 3C1 does.
std::optional<std::string> dualOfFamily(std::string_view code) {
  if (code.empty()) return std::nullopt;
  const bool neat = code.size() > kTriplePanes && code[kTriplePanes] == 'N';
  const auto coating = [neat](std::string_view dual) { return std::string(dual) + (neat ? "N" : ""); };
  switch (code[0]) {
    case '3':
      return coating("366");
    case '2':
      return coating("270");
    case 'I': {
      const std::string_view family = code.substr(1, 2);
      return coating(family == "87" ? "270" : family == "84" ? "340" : "366");
    }
    case '1':
      return neat ? std::nullopt : std::optional<std::string>("180");
    case 'A':
      return neat ? std::nullopt : std::optional<std::string>("272");
    case 'B':
      return neat ? std::nullopt : std::optional<std::string>("340");
    default:
      return std::nullopt;
  }
}

}  // namespace

void ChangeTripleGlazeToDualGlaze(const OpenOrder& order, Row& line, std::string_view coating, int lites) {
  if (lites == kTriplePanes) return;
  if (const std::optional<std::string> dual = dualOfFamily(trim(coating))) setUnitCoating(order, line, *dual);
}

void ChangeDualGlazeToTripleGlaze(const OpenOrder& order, Row& line, std::string_view coating, int lites) {
  if (lites != kTriplePanes) return;
  const std::string triple = onThreePanes(coating);
  if (!triple.empty()) setUnitCoating(order, line, triple);
}

}  // namespace rvde
