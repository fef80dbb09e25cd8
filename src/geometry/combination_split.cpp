/*
 * Works out the net size of each unit in a combination frame and writes it to the unit rows. The
 * list of sizes comes first, the routing positions are added up from it, and both are then written
 * in step along the axis of the split. The size across that axis is copied from the line. An empty
 * list of sizes makes the writing loop do nothing.
 */
#include "geometry/combination_split.h"

#include "geometry/split_axis.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

constexpr Decimal kFrameAllowance = 5.125;
constexpr Decimal kMullWidth = 3.875;
constexpr Decimal kSpecialSizeDeduction = 4.5;
constexpr Decimal kSash401aAllowance = 3.8125;
constexpr Decimal kSash402Allowance = 0.3125;

/// Empty where the line does not say how to split.
std::vector<Decimal> unitSizesOf(const Row& line) {
  const int units = line[fnumunits];
  if (units < 2) return {};
  // A net size of 105.125 with three units leaves 100 inside the frame, and 92.25 after two mulls
  // of 3.875.
  const Decimal inner = kes1j(line[SplitAxis::of(line).net] - kFrameAllowance, 1, InchStep::ThirtySecond) -
                        kMullWidth * (units - 1);
  if (units > 3) return std::vector<Decimal>(units, kes1j(inner, units, InchStep::ThirtySecond));
  if (sameAsOneOf(line[fopening], {"2", "3"})) return equalShares(inner, units, InchStep::ThirtySecond);

  // Of two units, the first is the special one unless the line names the second. With three units
  // the line must name one of them.
  const int special = units == 2 && line[fliteno] != 2 ? 1 : line[fliteno];
  if (line[fopening] != "S" || special < 1 || special > units) return {};
  const Decimal specialSize = line[fspcsize] - kSpecialSizeDeduction;
  // The other units share what is left. If 92.25 is to be split among three and the special size
  // is entered as 34.5, that unit gets 30 and the others 31.125 each.
  std::vector<Decimal> sizes(units, (inner - specialSize) / (units - 1));
  sizes[special - 1] = specialSize;
  return sizes;
}

/// The far edge of each unit. The router counts the mulls before it only in frames of four units or more.
std::vector<Decimal> routingPositions(const Row& line, const std::vector<Decimal>& sizes) {
  // Four units of 20 are routed at 20, 43.875, 67.75 and 91.625, but three units of 20 at 20, 40
  // and 60.
  const Decimal mull = sizes.size() > 3 ? kMullWidth : 0;
  std::vector<Decimal> positions;
  for (const Decimal size : sizes)
    positions.push_back(positions.empty() ? size : positions.back() + mull + size);
  if (sizes.size() == 2 && line[fopening] == "S") positions.back() = 0;
  return positions;
}

void setSashSizes(Row& unit, bool sideBySide) {
  unit.set(fhorsash1, unit[fhormfsize] + (sideBySide ? kSash401aAllowance : 0));
  unit.set(fhorsash2, unit[fhormfsize] + (sideBySide ? kSash402Allowance : 0));
  unit.set(fversash1, unit[fvermfsize] + (sideBySide ? 0 : kSash401aAllowance));
  unit.set(fversash2, unit[fvermfsize] + (sideBySide ? 0 : kSash402Allowance));
}

}  // namespace

void comcalccommulls(const OrderTables& tables, const Row& line) {
  const SplitAxis axis = SplitAxis::of(line);
  const std::vector<Decimal> sizes = unitSizesOf(line);
  const std::vector<Decimal> positions = routingPositions(line, sizes);

  std::vector<Row> units = tables.unitsOf(line).toVector();
  for (size_t at = 0; at < sizes.size() && at < units.size(); ++at) {
    Row& unit = units[at];
    unit.set(froutloc, positions[at]);
    unit.set(axis.net, sizes[at]);
    unit.set(axis.netAcross, line[axis.netAcross]);
    // Comes after the net sizes are written, because the sash sizes are read back from them.
    setSashSizes(unit, line[forient] == "S");
  }
}

}  // namespace rvde
