/*
 * Charges for grids, and for the tempering of bays. An ordinary unit is taken panel by panel: the
 * grid code's row is looked up, a flat price is settled, and the panel pays either a percentage of
 * it or the flat price plus an upcharge. A bay is summed over its sub-units first, and the
 * averages then go straight into the run's price.
 */
#include "pricing/grid_adders.h"

#include "geometry/grid_bars.h"
#include "platform/base/format.h"
#include "platform/base/number_text.h"
#include "pricing/book_lookup.h"
#include "pricing/glass_adjustments.h"
#include "pricing/option_codes.h"
#include "schema/option_tables.h"
#include "schema/price_book.h"

namespace rvde::pricing {
namespace {

constexpr Decimal kSpecialShapeGridFactor = 2.14;

/// Shown as a note where a special shape raises it.
Decimal flatGridPrice(PricingRun& run, const BookEntry& entry, const Row& grid) {
  const Decimal listed = entry.prices[pricebook::fprfgrid];
  // Both conditions are needed: a special shape, and a grid code with a percentage for such
  // shapes. A listed 10.00 then becomes 21.40.
  if (!isSpecialShape(entry.model) || grid[rvgrid::pctadd_spc] <= 0) return listed;
  const Decimal raised = roundToCents(listed * kSpecialShapeGridFactor);
  run.note(fmt::format("Adjust Special Shape Grids Price  - Flat ( {} x {} = {} )", listed.text(2),
                       kSpecialShapeGridFactor, raised.text(2)));
  return raised;
}

/// Simulated divided lites are a percentage of the flat price, and do not pay that price itself.
void addDividedLites(WorkingUnit& unit, Decimal flat, Share lites, Decimal fraction) {
  if (fraction <= 0) return;
  const std::string count =
      unit.run.isTbarLine() ? fmt::format(" x {} )", trimmedStr(lites.value(), 4, 2)) : "";
  unit.charge(fmt::format("{} SDL Grids ( Flat Grids {}{} x {} Percent )", trim(unit[fgridcode]),
                          flat.text(2), count, (fraction * 100).text(2)),
              roundToCents(lites.of(flat * fraction)));
}

void addPanelGrids(WorkingUnit& unit, const BookEntry& entry, const Row& panel) {
  PricingRun& run = unit.run;
  if (!hasGrids(panel) || isBlank(panel[fgridcode])) return;
  const std::optional<Row> grid = run.session.reference(rvgrid::table).find(rvgrid::M_CODE, panel[fgridcode]);
  // A grid code that is not in the table adds nothing.
  if (!grid) return;

  const Decimal flat = flatGridPrice(run, entry, *grid);
  // The panels of a T-bar line share one price, so a panel's lites are divided by the number of
  // units; 12 lites in a line of 3 units count as 4.
  const Share lites{panel[fgridcount], run.isTbarLine() ? run.unitCount() : 1};
  if (panel[fgrid] == "L") return addDividedLites(unit, flat, lites, (*grid)[rvgrid::pctadd_sdl]);

  unit.charge(fmt::format("Grids Price - Flat ( {} x {} )", flat.text(2), trimmedStr(lites.value(), 4, 2)),
              roundToCents(lites.of(flat)));
  // The upcharge comes on top of the flat charge. With a flat price of 10.00, 6 lites and a
  // fraction of 0.20, the panel pays 60.00 and then 12.00.
  const Decimal fraction = (*grid)[isSpecialShape(entry.model) ? rvgrid::pctadd_spc : rvgrid::pctadd_rec];
  if (fraction <= 0) return;
  unit.charge(fmt::format("Grids Upcharge - Non-Flat and/or dual color - {}% of Flat Grid Price",
                          (fraction * 100).text(2)),
              roundToCents(lites.of(flat * fraction)));
}

}  // namespace

void addGrids(WorkingUnit& unit, const BookEntry& entry) {
  for (const Row& panel : unit.panels()) addPanelGrids(unit, entry, panel);
}

void addBayGridsAndTempering(WorkingUnit& unit, const BookEntry& entry) {
  PricingRun& run = unit.run;
  Decimal gridLites;
  Decimal tempered;
  std::string gridType;
  for (const Row& part : run.subUnits) {
    // Glass types are charged here for each part, while grids and tempering are only totalled
    // until the loop ends.
    adjustforglasschanges(unit, entry, part);
    if (hasGrids(part) && part[fgridcount] > 0) {
      gridLites += part[fgridcount];
      // The last part with grids settles the grid type for the whole line.
      gridType = part[fgrid];
    }
    tempered += Share{int{part[fgltmprd1]} + int{part[fgltmprd2]}, part[fglass]}.value();
  }

  const auto addAverage = [&](Decimal price, Decimal total) {
    // The average is rounded before it is multiplied: 10 lites over 3 units are 3.3333, and at
    // 6.00 they add 19.9998. Without grids the total is 0 and nothing is added.
    run.price += round(price * round(total / run.unitCount(), 4), 4);
  };
  if (gridType != "D") {
    addAverage(isBayOrBow(unit[fwindows]) ? entry.prices[pricebook::fprfgrid]
                                          : optionalColumn(entry.prices, "fpr" + gridType + "grid"),
               gridLites);
  }
  addAverage(entry.prices[pricebook::fprtmpr], tempered);
}

}  // namespace rvde::pricing
