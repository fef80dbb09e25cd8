// The costs of three pseudo-parts that the parts master does not price: a made-up screen, the paint of a
// window and the foam in its frame.

#include <fmt/core.h>

#include "costing/cost_run.h"
#include "costing/window_types.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/materials.h"
#include "schema/order_fields.h"
#include "session/open_order.h"

namespace rvde {
namespace {

bool oneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
  for (const std::string_view each : codes) {
    if (code == each) return true;
  }
  return false;
}

// For the three types named here the band's two sizes are upper limits, one for the width and one
// for the height. For other types they bound the sum, ends included: 30 by 50 fits a band from 70
// to 80.
bool fits(const std::string& type, const Row& band, Decimal width, Decimal height) {
  using namespace paintcosts;
  if (oneOf(type, {"patiodoor", "patiodoor/4-lite", "gardenwindowwithglass"})) {
    return width <= band[flowsize] && height <= band[fhighsize];
  }
  const Decimal sum = width + height;
  return band[flowsize] <= sum && sum <= band[fhighsize];
}

std::string twoDecimals(Decimal number) {
  return trim(str(round(number, 2), 12, 2));
}

}  // namespace

/// Model series 58 and 68 are patio-door screens.
Decimal CostRun::screenCost() const {
  if (beginsWith(cModelNo, "58") || beginsWith(cModelNo, "68")) return Decimal(53.0283);
  return Decimal(21.382);
}

Decimal CostRun::foamCostPerWindow() const {
  // A frame of 36 by 48 gives 1728 / 144 = 12, and 12 * 0.15 = 1.8.
  return round(cHorMfSize * cVerMfSize / 144 * Decimal(0.15), 4);
}

// Returns 0 when neither side is painted or no price is found, and otherwise also leaves the
// wording of the charge in `lDescriptMod`.
Decimal CostRun::paintCostPerWindow(const Row& unit, const Row& line) {
  // The first two characters tell of the outside, the last two of the inside. Padding turns a
  // short code's missing characters into blanks, which mean no paint: "WH" paints the outside
  // alone.
  const std::string accessories = padRight(line[faccy], 4);
  const bool outside = !oneOf(accessories.substr(0, 2), {"  ", "NN", "NO", "NE", "--"});
  const bool inside = !oneOf(accessories.substr(2, 2), {"  ", "NN", "NO", "NE", "--", "LO", "CH", "MA"});
  if (!outside && !inside) return 0;
  const std::string model = unit[fmodelno];
  const std::string type = windowTypeOf(model);
  const char kind = padRight(model, 2)[1];
  // A count of 0, as for a unit without inside paint, skips the screen step at the end.
  const int screens = (kind == '4' || kind == '5') && inside ? static_cast<int>(unit[foperate]) : 0;

  std::optional<Row> band;
  if (!type.empty()) {
    const Table& bands = order_.session().reference(paintcosts::table);
    for (const Row& row : bands.rowsWith(paintcosts::FWINTYPE, padRight(type, 25))) {
      if (fits(type, row, unit[fhormfsize], unit[fvermfsize])) {
        band = row;
        break;
      }
    }
  }
  // An unknown type, a size that no band fits and a band priced at 0 all end here: an error is
  // written and no paint is charged.
  if (!band || (*band)[paintcosts::fcost] == 0) {
    writeBomFormulaError(cModelNo, cColor, cAltCode, cPartNo, cBomUi,
                         "Add for Paint - Could not validate the model/size number to determine paint costs");
    return 0;
  }
  const Decimal oneSide = (*band)[paintcosts::fcost];
  // The field is the extra share for a second side: 0.5 makes the factor 1.5, and 40 becomes 60.
  const Decimal factor = 1 + (*band)[paintcosts::ftwoside];
  const bool both = outside && inside;
  Decimal result = both ? round(oneSide * factor, 2) : oneSide;
  lDescriptMod = fmt::format("Paint Cost - {} ( {} x {} )", both ? " Two Sides" : "One Side",
                             twoDecimals(oneSide), both ? twoDecimals(factor) : std::string("1"));
  const Decimal screenCost = (*band)[paintcosts::fscrncost];
  if (screens > 0 && screenCost > 0) {
    const std::string plural = screens > 1 ? "s" : "";
    const std::string colour = trim(unit[fscreenclr]);
    if (colour == "GP") {
      // Two screens at 5 take 10 off, so 60 becomes 50. Any other colour changes the description
      // only, not the cost.
      const Decimal credit = round(screenCost * screens, 2);
      lDescriptMod += fmt::format(" ( {} Screen{} - No Charge for Screen - Credit {} )", screens % 10, plural,
                                  twoDecimals(-credit));
      result -= credit;
    } else {
      lDescriptMod += fmt::format(" ( {} {} Painted Screen{} )", screens % 10, colour, plural);
    }
  }
  return result;
}

}  // namespace rvde
