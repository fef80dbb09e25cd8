/*
 * Works out what a unit's sash and glass would measure at other sizes, on rows detached from the
 * order. The constructor copies the rows, looks up the limits and the set-back once, and sizes the
 * copy; callers then change a size or an opening and read the result through vent() and size().
 * setWidth and setHeight leave sash and glass as they were, so sizing has to follow them.
 */
#include "validation/trial_unit.h"

#include "geometry/glass_sizes.h"
#include "geometry/sash_sizes.h"
#include "geometry/size_notation.h"
#include "platform/tables/table.h"
#include "schema/order_fields.h"
#include "schema/size_tables.h"
#include "session/session.h"

namespace rvde {
namespace {

/// Twenty feet in sixteenths, which is the widest door.
constexpr int kMostSteps = 20 * 12 * 16;

LineUnit detached(const LineUnit& rows) {
  return rows.isSubUnit() ? LineUnit(rows.line.copy(), rows.unit.copy()) : LineUnit(rows.line.copy());
}

FrameSize setBackOf(const Session& session, const Row& unit) {
  const std::optional<Row> type = session.reference(kxmma::table).find(kxmma::FMEASURETY, unit[fmeasurety]);
  return type ? FrameSize{(*type)[kxmma::fhdeduct], (*type)[kxmma::fvdeduct]} : FrameSize{};
}

}  // namespace

TrialUnit::TrialUnit(Session& session, const LineUnit& rows)
    : session_(session),
      rows_(detached(rows)),
      limits_(ModelLimits::of(session, rows.unit[fmodelno])),
      setBack_(setBackOf(session, rows.unit)) {
  sizeSashesAndGlass();
}

TrialUnit TrialUnit::copy() const {
  TrialUnit other = *this;
  // The two trials must not share rows, or a size tried on one could show in the other.
  other.rows_ = detached(rows_);
  return other;
}

VentSizes TrialUnit::vent() const {
  return {{row()[fhorsash2], row()[fversash2]}, {row()[fhorgl2], row()[fvergl2]}};
}

void TrialUnit::setWidth(Decimal inches) {
  row().set(fhormfsize, inches);
  // The net size is what remains after the set-back, so it is added here: with a set-back of 0.5,
  // 36 net gives kes1b 36.5.
  row().set(fhorsize, kes1b(inches + setBack_.width));
}

void TrialUnit::setHeight(Decimal inches) {
  row().set(fvermfsize, inches);
  row().set(fversize, kes1b(inches + setBack_.height));
}

void TrialUnit::setHalfOpening() {
  row().set(fopening, "2");
  row().set(fspcsize, 0);
  sizeSashesAndGlass();
}

void TrialUnit::setSpecialOpening(Decimal inches) {
  row().set(fopening, "S");
  row().set(fspcsize, inches);
  sizeSashesAndGlass();
}

void TrialUnit::sizeSashes() {
  comsashsizes(session_, rows_, sashAdjustments_);
}

void TrialUnit::sizeGlass() {
  comglassizes(session_, rows_, glassAdjustments_);
}

void TrialUnit::sizeSashesAndGlass() {
  sizeSashes();
  sizeGlass();
}

VentSizes TrialUnit::getdefaultventopening() {
  // A unit already at half opening, or with an fglass of 1 or less, needs no trial: its present
  // vent is the answer.
  if (row()[fglass] <= 1 || row()[fopening] == "2") return vent();

  const Row before = row().copy();
  setHalfOpening();
  const VentSizes half = vent();
  row().copyField(fopening, before);
  for (const NumberField& size :
       {fspcsize, fhorsash1, fversash1, fhorsash2, fversash2, fhorgl1, fvergl1, fhorgl2, fvergl2}) {
    row().copyField(size, before);
  }
  return half;
}

bool TrialUnit::search(const std::function<bool()>& isShort, const std::function<void()>& step) {
  if (!isShort()) return true;

  const Row before = row().copy();
  for (int steps = 0; steps < kMostSteps; ++steps) {
    step();
    if (!isShort()) return true;
  }
  // Only the row is put back. A counter that the step keeps for itself stays where the last step
  // left it.
  row().copyFieldsFrom(before);
  return false;
}

}  // namespace rvde
