/*
 * Measures a line or sub-unit against its minimums and proposes the nearest size that meets them.
 * measureUnit fills in the current size, vent, minimums and reasons for change; proposeSize then
 * reads the sizes and minimums, so it must run second. In between, a ventilator may raise the
 * minimum widths and replace the vent.
 */
#include "validation/size_proposal.h"

#include "schema/order_fields.h"
#include "session/open_order.h"
#include "session/order_state.h"

namespace rvde {
namespace {

/// A single window's wide minimum decides for both; a sub-unit's two are raised each by itself.
void raiseMinimumWidths(UnitProposal& unit, Decimal width) {
  auto& [wide, tall] = unit.minimums;
  if (unit.number <= 0) {
    if (width > wide.width) wide.width = tall.width = width;
    return;
  }
  // Must come before the widths are raised, or the test could never succeed. With minimum widths
  // of 20 and 14, a ventilator needing 16 sets the flag, leaves 20 alone and raises 14 to 16.
  if (width > min(wide.width, tall.width)) unit.changes.widenedForVentilator = true;
  wide.width = max(wide.width, width);
  tall.width = max(tall.width, width);
}

void allowForVentilator(UnitProposal& unit, const TrialUnit& trial) {
  const VentilatorResult result = validateventilator(trial);
  unit.changes.widenedForVentilator = result.widened;
  // Kept apart because raiseMinimumWidths may still set the other flag for a sub-unit that the
  // check itself did not widen.
  unit.widenedByVentilatorCheck = result.widened;
  raiseMinimumWidths(unit, result.leastWidth);
  // Mends: a ventilator that leaves the vent alone would drop the special vent's growth, and the alert would
  // then report a grown vent that the line never gets; the growth stays.
  if (!result.narrowedVent) return;
  unit.vent = result.narrowedVent;
  unit.changes.ventNarrowedForVentilator = true;
}

FrameSize minimumForShape(const UnitProposal& unit, LongLegOfSquare tie) {
  const auto& [width, height] = unit.current;
  const auto& [wide, tall] = unit.minimums;
  const bool liesAcross = width == height ? tie == LongLegOfSquare::Width : width > height;
  // The choice goes by the minimums' widths, not their names: a unit lying across gets the wider
  // one, an upright unit the narrower. Equal widths give the wide one for either shape.
  const Decimal leastWidth = liesAcross ? max(wide.width, tall.width) : min(wide.width, tall.width);
  return leastWidth == wide.width ? wide : tall;
}

}  // namespace

// A new flag must be added here by hand, though the defaulted comparison picks it up by itself.
SizeChanges& SizeChanges::operator|=(const SizeChanges& other) {
  width |= other.width;
  height |= other.height;
  ventGrownForGlass |= other.ventGrownForGlass;
  ventGrownForWelder |= other.ventGrownForWelder;
  ventNarrowedForVentilator |= other.ventNarrowedForVentilator;
  widenedForVentilator |= other.widenedForVentilator;
  return *this;
}

UnitProposal measureUnit(const OpenOrder& order, const LineUnit& rows) {
  const Row& row = rows.unit;
  TrialUnit trial(order.session(), rows);
  const SpecialVentResult special = validatespecialventopening(trial);
  UnitProposal unit{.number = rows.isSubUnit() ? row[funitno] : 0,
                    .current = netSizeOf(row),
                    .standard = standardwindow(order.session(), trial.row())};
  // With the override on, the unit carries no vent and no reasons for change, but its standard
  // flag is already set.
  if (order.state().goverrideminimumrestrictions) return unit;

  unit.vent = special.vent;
  unit.changes.ventGrownForGlass = special.grownForGlass;
  unit.changes.ventGrownForWelder = special.grownForWelder;
  unit.minimums = completeminimumcheck(trial);
  if (row[fvntl] && (rows.isSubUnit() || row[forientn] == "S")) allowForVentilator(unit, trial);
  return unit;
}

void proposeSize(UnitProposal& unit, LongLegOfSquare tie) {
  const FrameSize& current = unit.current;
  // A size that covers both minimums is held to the wide one.
  if (current.covers(unit.minimums.wide)) {
    unit.usedMinimum = unit.minimums.wide;
  } else if (current.covers(unit.minimums.tall)) {
    unit.usedMinimum = unit.minimums.tall;
  } else {
    unit.usedMinimum = minimumForShape(unit, tie);
  }
  // Each measure is raised by itself and never lowered: 30 by 10 held to 24 by 14 becomes 30 by
  // 14, and only the height is marked as changed.
  unit.proposed = {max(current.width, unit.usedMinimum.width), max(current.height, unit.usedMinimum.height)};
  unit.changes.width = unit.proposed.width != current.width;
  unit.changes.height = unit.proposed.height != current.height;
}

}  // namespace rvde
