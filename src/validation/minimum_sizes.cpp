/*
 * Finds the smallest frame that a unit's hardware, welding and glass allow, by trying sizes on a
 * copy of the unit. runTrial starts from a very small frame, lets each fitting step grow it by
 * 0.0625 inch towards its own limit and keeps the largest width and height that the steps leave.
 * completeminimumcheck does this for a wide and then for a tall shape. The steps read the unit's
 * limits without testing for them, so its check must come first.
 */
#include "validation/minimum_sizes.h"

#include "geometry/lites.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

constexpr MinimumSizes kStartingSizes{.wide = {5, 2}, .tall = {2, 5}};

/// Casements and awnings are limited by their hardware.
std::optional<MinimumSizes> fixedMinimumsOf(std::string_view model) {
  // 3410 must be tested before the prefix 34, which would match it too.
  if (model == "3410") return MinimumSizes{{11.5, 17.5}, {17.5, 11.5}};
  if (beginsWith(model, "34")) return MinimumSizes{{16, 21.5}, {16, 21.5}};
  if (beginsWith(model, "35")) return MinimumSizes{{16.5, 17.5}, {16.5, 17.5}};
  return std::nullopt;
}

bool isWide(const FrameSize& size) {
  return size.width > size.height;
}

bool hasSashRules(const Row& row) {
  return sameAsOneOf(row[forientn], {"S", "O", "P"});
}

/// Both sizes start again from nothing, and the sash keeps the long leg that it began the trial with.
void fitWelder(TrialUnit& unit) {
  Row& row = unit.row();
  if (!hasSashRules(row)) return;

  const LegLimits legs = unit.limits()->twoPoint;
  // Settled once before the search, so the strong leg does not change sides while the frame grows.
  const FrameSize least =
      isWide(weldedSashOf(row)) ? FrameSize{legs.strong, legs.weak} : FrameSize{legs.weak, legs.strong};
  FrameSize frame;
  // A sash that already covers the least size leaves the frame as it is. Otherwise both sizes
  // restart, and each grows only while its own side of the sash is short.
  unit.search([&] { return !weldedSashOf(row).covers(least); },
              [&] {
                const FrameSize sash = weldedSashOf(row);
                if (sash.width < least.width) frame.width += kSizeStep;
                if (sash.height < least.height) frame.height += kSizeStep;
                unit.setWidth(frame.width);
                unit.setHeight(frame.height);
                if (row[forientn] != "P" && row[fglass] > 1) row.set(fopening, "2");
                unit.sizeSashes();
              });
}

/// The frame's size along the interlock starts again from nothing.
void fitInterlock(TrialUnit& unit) {
  const Row& row = unit.row();
  if (row[fglass] <= 1 || !hasSashRules(row)) return;

  const bool liesAcross = row[forientn] == "O";
  Decimal length;
  unit.search([&] { return row[liesAcross ? fhorsash1 : fversash1] < unit.limits()->interlock; },
              [&] {
                // The first step sets this side to 0.0625, so the frame can end smaller than
                // fitWelder left it. runTrial keeps the larger measure.
                length += kSizeStep;
                liesAcross ? unit.setWidth(length) : unit.setHeight(length);
                unit.sizeSashesAndGlass();
              });
}

void fitBalancer(TrialUnit& unit) {
  const Row& row = unit.row();
  if (row[forientn] != "O" || row[fglass] <= 1 || row[foperate] <= 0) return;

  const Decimal balancer = unit.limits()->balancer;
  const Decimal halfVent = unit.getdefaultventopening().sash.height;
  // A special opening is first raised towards the smaller of the two limits, and only then does
  // the frame grow towards the larger. With a balancer limit of 14 and a default vent of 12, the
  // opening grows until the vent sash is 12 high, and the frame until it is 14.
  if (row[fopening] == "S" && row[fspcsize] > 0 && balancer > 0) {
    unit.search([&] { return row[fversash2] < min(balancer, halfVent); },
                [&] { unit.setSpecialOpening(row[fspcsize] + kSizeStep); });
  }
  unit.search([&] { return row[fversash2] < max(balancer, halfVent); },
              [&] {
                unit.setHeight(unit.size().height + kSizeStep);
                unit.sizeSashesAndGlass();
              });
}

/// The pane that must be large enough for the tempering oven.
class TemperedPane {
 public:
  // The lite and the direction are settled here and stay fixed, so a pane must be built anew when
  // a change may alter either.
  explicit TemperedPane(const TrialUnit& unit)
      : row_(unit.row()), limits_(unit.limits()->temperedGlass), lite_(examinedLite(row_)) {
    liesAcross_ = isWide(glassOf(row_[forientn] == "S" ? Lite::Vent : lite_));
  }

  bool liesAcross() const { return liesAcross_; }
  bool isTooNarrow() const { return shortSide() < limits_.weak; }
  bool fails() const { return isTooNarrow() || isDiagonalTooShort(); }

  bool isDiagonalTooShort() const {
    // Comparing squares spares the root: against a diagonal limit of 16, a pane of 9 by 12 gives
    // 225, below 256, and fails.
    return longSide() * longSide() + shortSide() * shortSide() < limits_.strong * limits_.strong;
  }

  /// Whether a taller vent would help.
  bool lacksHeight() const { return liesAcross_ ? isTooNarrow() : longSide() < limits_.strong; }

 private:
  static Lite examinedLite(const Row& row) {
    if (row[fglsqinch2] == 0) return Lite::Fixed;
    // With just one pane tempered, that one counts whatever its area. Otherwise the smaller pane
    // does, and equal areas give the vent.
    if (row[forientn] == "S" && row[fgltmprd1] != row[fgltmprd2]) {
      return row[fgltmprd1] ? Lite::Fixed : Lite::Vent;
    }
    return row[fglsqinch1] < row[fglsqinch2] ? Lite::Fixed : Lite::Vent;
  }

  FrameSize glassOf(Lite lite) const { return {row_[fieldsOf(lite).width], row_[fieldsOf(lite).height]}; }
  Decimal longSide() const { return max(glassOf(lite_).width, glassOf(lite_).height); }
  Decimal shortSide() const { return min(glassOf(lite_).width, glassOf(lite_).height); }

  Row row_;
  LegLimits limits_;
  Lite lite_;
  bool liesAcross_ = false;
};

/// A side-by-side unit is judged by its glass as the earlier steps last worked it out.
void fitTemperedGlass(TrialUnit& unit) {
  Row& row = unit.row();
  if (!hasSashRules(row) || (!row[fgltmprd1] && !row[fgltmprd2])) return;
  if (row[forientn] != "S") unit.sizeGlass();

  TemperedPane pane(unit);
  // Another opening is tried before the frame grows, and only where a taller vent would help.
  if (row[forientn] == "O" && row[fopening] != "2" && pane.fails() && pane.lacksHeight()) {
    row.set(fopening, "2");
    unit.sizeSashesAndGlass();
    pane = TemperedPane(unit);
  }
  unit.search([&] { return pane.fails(); },
              [&] {
                // The long side grows for the diagonal and the short side for the least width,
                // both in one step if need be. In a pane that lies across, the long side follows
                // the frame's width.
                const Decimal longer = pane.isDiagonalTooShort() ? kSizeStep : 0;
                const Decimal broader = pane.isTooNarrow() ? kSizeStep : 0;
                unit.setWidth(unit.size().width + (pane.liesAcross() ? longer : broader));
                unit.setHeight(unit.size().height + (pane.liesAcross() ? broader : longer));
                unit.sizeSashesAndGlass();
              });
}

/// The widest and the highest that any step leaves the frame.
FrameSize runTrial(TrialUnit& unit, FrameSize MinimumSizes::*shape) {
  Row& row = unit.row();
  // shape picks the same member, wide or tall, here and in the fixed minimums below.
  const FrameSize start = kStartingSizes.*shape;
  for (const NumberField& width : {fhorsize, fhormfsize}) row.set(width, start.width);
  for (const NumberField& height : {fversize, fvermfsize}) row.set(height, start.height);
  unit.sizeSashesAndGlass();

  FrameSize least;
  const auto takeSize = [&] {
    // Each measure keeps its own maximum, since a step may shrink the frame: 20 by 10 and then 12
    // by 15 give 20 by 15.
    least = {max(least.width, unit.size().width), max(least.height, unit.size().height)};
  };
  if (const std::optional<MinimumSizes> fixed = fixedMinimumsOf(row[fmodelno])) {
    // The trial frame itself stays at its starting size, and the ventilator search goes on from
    // there.
    least = (*fixed).*shape;
  } else {
    for (const auto step : {fitWelder, fitInterlock, fitBalancer, fitTemperedGlass}) {
      step(unit);
      takeSize();
    }
  }
  if (row[fvntl] && accomodateventilator(unit)) takeSize();
  return least;
}

}  // namespace

MinimumSizes completeminimumcheck(const TrialUnit& unit) {
  if (isExemptFromLimits(unit.row()[fmodelno]) || !unit.limits()) return {};

  // The second trial goes on from what the first has left.
  TrialUnit trial = unit.copy();
  const FrameSize wide = runTrial(trial, &MinimumSizes::wide);
  return {wide, runTrial(trial, &MinimumSizes::tall)};
}

bool accomodateventilator(TrialUnit& unit) {
  // This widens the very unit that is passed in, which must have limits. Only the first pane's
  // glass width is tested.
  return unit.search([&] { return unit.row()[fhorgl1] < unit.limits()->ventilator; },
                     [&] {
                       unit.setWidth(unit.size().width + kSizeStep);
                       unit.sizeSashesAndGlass();
                     });
}

}  // namespace rvde
