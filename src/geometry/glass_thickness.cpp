#include "geometry/glass_thickness.h"

#include "platform/base/text.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

enum class Thicker { Never, OnHeavyDoors, WithThreePanes, WithTripleOverride };

/// The kinds are second characters of the model number; none means any.
struct ThicknessRule {
  char series;
  std::string_view kinds;
  Decimal thickness;
  Thicker when = Thicker::Never;
  Decimal thicker;
};

constexpr ThicknessRule kThicknesses[] = {
    {'1', "8", 0.75, Thicker::OnHeavyDoors, 1.0},
    {'1', "0123", 0.75},
    {'2', "8", 1.0},
    {'2', "012", 0.75},
    {'2', "3", 0.875},
    {'3', "8", 0.75, Thicker::OnHeavyDoors, 1.0},
    {'3', "0123", 0.75},
    {'3', "45", 0.875, Thicker::WithThreePanes, 1.125},
    {'4', "01245", 0.75, Thicker::WithThreePanes, 0.8125},
    {'4', "367", 0.875},
    {'4', "8", 0.75, Thicker::OnHeavyDoors, 1.0},
    {'5', "8", 0.75},
    {'6', "", 0.75, Thicker::WithTripleOverride, 1.25},
};

/// Thinner, to leave room for the bars on the face of the glass.
constexpr Decimal kDividedLiteThickness = 0.6875;

bool isHeavyDoor(const Row& header, const Row& line, const Row& door) {
  const std::string model = door[fmodelno];
  if (header[fusemodsub] && beginsWithOneOf(model, {"38", "48"})) return true;
  return beginsWith(model, "48") && (sameAsOneOf(line[fsflange], {"T", "S"}) || door[fig_lites] == 3);
}

bool holds(Thicker when, const Row& header, const LineUnit& rows, std::string_view override) {
  const bool threePanes = rows.unit[fig_lites] == 3;
  switch (when) {
    case Thicker::OnHeavyDoors:
      // Mends: read from wherever the sub-unit table stands, the unit asked about for a mulled line's own
      // row would be whichever unit was reached last, perhaps of another line, and the line's glass would
      // be thicker or not by that accident. The unit asked about is the row in hand, the line for its own.
      return isHeavyDoor(header, rows.line, rows.line) ||
             (rows.line[fnumunits] > 0 && isHeavyDoor(header, rows.line, rows.unit));
    case Thicker::WithThreePanes:
      return threePanes;
    case Thicker::WithTripleOverride:
      return threePanes && sameAsOneOf(override, {"TG", "3S"});
    case Thicker::Never:
      break;
  }
  return false;
}

}  // namespace

std::optional<Decimal> comiguoa(const Row& header, const LineUnit& rows, Lite lite,
                                std::optional<std::string_view> override) {
  const Row& unit = rows.unit;
  const std::string stored = trim(unit[fieldsOf(lite).override]);
  const std::string model = trim(unit[fmodelno]);
  if (model.empty() || containsAnyCase(model, "IG")) return std::nullopt;

  const bool dividedLite = lite == Lite::Fixed && unit[fgrid] == "L" && unit[fhorgrid1] + unit[fvergrid1] > 0;
  if (dividedLite && beginsWithOneOf(model, {"11", "12", "31", "32", "61", "62"}))
    return kDividedLiteThickness;

  for (const ThicknessRule& rule : kThicknesses) {
    if (rule.series == model[0] && (rule.kinds.empty() || occursIn(charsAt(model, 2, 1), rule.kinds))) {
      return holds(rule.when, header, rows, override.value_or(stored)) ? rule.thicker : rule.thickness;
    }
  }
  return 0;
}

}  // namespace rvde
