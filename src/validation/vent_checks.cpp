/*
 * Tries out vent openings on a TrialUnit until the vent is large enough or the fixed lite has
 * room. A special opening is grown on the caller's own unit, in steps through TrialUnit::search,
 * and the changes stay. The ventilator check works on copies and only reports: it first narrows
 * the vent, and widens the unit when that fails. Both need the unit's limits, so the two public
 * functions make sure of them before a helper reads them.
 */
#include "validation/vent_checks.h"

#include "geometry/size_notation.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "validation/minimum_sizes.h"

namespace rvde {
namespace {

using Measure = Decimal FrameSize::*;

VentOpening openingOf(const TrialUnit& unit) {
  return {unit.vent().sash, unit.row()[fopening], unit.row()[fspcsize]};
}

/// Grows a special opening in the direction in which its vent slides.
class SpecialVent {
 public:
  SpecialVent(TrialUnit& unit, Measure along, Measure across)
      : unit_(unit), along_(along), across_(across), half_(unit.getdefaultventopening()) {}

  SpecialVentResult correct() {
    SpecialVentResult result;
    const Row& row = unit_.row();
    if (row[fopening] == "S" && unit_.vent().sash.*along_ >= unit_.size().*along_) {
      unit_.setHalfOpening();
      return result;
    }
    if (row[fgltmprd2]) result.grownForGlass = grow(Glass::Tempered);
    // The first growth may have ended in a half opening, which is not grown further.
    if (row[fglass] > 1 && row[fopening] != "2") result.grownForWelder = grow(Glass::Any);
    return result;
  }

 private:
  enum class Glass { Any, Tempered };

  /// Answers whether the vent grew.
  bool grow(Glass glass) {
    const ModelLimits& limits = *unit_.limits();
    // A sash that reaches the strong limit across need only reach the weak one along. With limits
    // of 20 and 12, a sash 24 across has to be 12 along and one 16 across has to be 20, or the
    // half opening's size where that is less.
    const bool hasStrongLeg = unit_.vent().sash.*across_ >= limits.twoPoint.strong;
    const auto leg = hasStrongLeg ? &LegLimits::weak : &LegLimits::strong;
    const Decimal leastSash = min(limits.twoPoint.*leg, half_.sash.*along_);
    const Decimal leastGlass = min(limits.temperedGlass.*leg, half_.glass.*along_);
    const auto isShort = [&] {
      const VentSizes vent = unit_.vent();
      return vent.sash.*along_ < leastSash || (glass == Glass::Tempered && vent.glass.*along_ < leastGlass);
    };

    Row& row = unit_.row();
    // search() also answers true when nothing was short, so isShort is asked first to keep a vent
    // that did not grow from being reported.
    const bool grew =
        isShort() && unit_.search(isShort, [&] { unit_.setSpecialOpening(row[fspcsize] + kSizeStep); });
    if (unit_.vent().sash.*along_ == half_.sash.*along_) {
      row.set(fopening, "2");
      row.set(fspcsize, 0);
    }
    return grew;
  }

  TrialUnit& unit_;
  const Measure along_;
  const Measure across_;
  const VentSizes half_;
};

/// Nothing for a vent that has no width to give up.
std::optional<Decimal> narrowestVentOf(const TrialUnit& unit) {
  if (unit.row()[fglass] <= 1 || unit.row()[forientn] != "S") return std::nullopt;
  const FrameSize sash = unit.vent().sash;
  const LegLimits legs = unit.limits()->twoPoint;
  // With limits of 20 and 12, a sash of 24 by 14 may narrow to 20, and one of 16 by 24 to 12.
  if (sash.width > legs.strong && sash.height > legs.weak) return legs.strong;
  if (sash.width > legs.weak && sash.height > legs.strong) return legs.weak;
  return std::nullopt;
}

bool lacksRoom(const TrialUnit& unit) {
  return unit.row()[fhorgl1] < unit.limits()->ventilator;
}

std::optional<VentOpening> narrowVent(TrialUnit unit) {
  const std::optional<Decimal> narrowest = narrowestVentOf(unit);
  if (!narrowest) return std::nullopt;

  Decimal size = kes1j(unit.size().width, unit.row()[fglass] == 3 ? 4 : 2);
  unit.search([&] { return lacksRoom(unit) && unit.vent().sash.width > *narrowest; },
              [&] { unit.setSpecialOpening(size -= kSizeStep); });
  // The search also ends when the vent is at its narrowest, so its end does not mean that there is
  // room.
  return lacksRoom(unit) ? std::nullopt : std::optional(openingOf(unit));
}

}  // namespace

SpecialVentResult validatespecialventopening(TrialUnit& unit) {
  if (sameAsOneOf(unit.row()[fopening], {"2", "3", ""}) || !unit.limits()) return {};

  SpecialVentResult result;
  const std::string layout = unit.row()[forientn];
  if (layout == "S") result = SpecialVent(unit, &FrameSize::width, &FrameSize::height).correct();
  if (layout == "O") result = SpecialVent(unit, &FrameSize::height, &FrameSize::width).correct();
  result.vent = openingOf(unit);
  return result;
}

VentilatorResult validateventilator(const TrialUnit& unit) {
  VentilatorResult result;
  if (unit.row()[fhorgl1] == 0) result.leastWidth = unit.size().width;
  if (!unit.limits() || !lacksRoom(unit)) return result;

  result.narrowedVent = narrowVent(unit.copy());
  if (result.narrowedVent) return result;

  // Starts again from the unit as given, not from the narrowed copy.
  TrialUnit wider = unit.copy();
  if (!accomodateventilator(wider)) return {};
  return {.leastWidth = wider.size().width, .widened = true};
}

}  // namespace rvde
