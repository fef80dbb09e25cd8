/*
 * Works out a row's screen size from its frame, vent and glass sizes, so those must be written
 * first. comcalcscreen() reads the model rows and hands them to a ScreenSizer, which takes the
 * T-bar's share from the parent model and then follows the vent's width, the vent's height or the
 * frame, as the model's fhgtwth says. No answer leaves the stored size alone, while 0 by 0 is
 * written.
 */
#include "geometry/screen_sizes.h"

#include "geometry/model_adjustments.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

// What a half screen loses of the frame's full side, and of the halved one.
constexpr Decimal kHalfScreenFullSide = 2.875;
constexpr Decimal kHalfScreenHalvedSide = 1.3125;

struct ScreenSize {
  Decimal width;
  Decimal height;
};

/// What the frame of a T-bar line changes for the screens of its units.
struct TbarShare {
  Decimal adjustment;
  Decimal fixedSide;
  Decimal screen;
};

/// The model table counts it in thirty-seconds.
Decimal fixedSideOf(const Row& model) {
  // A 20 in the table is 20 / 32 = 0.625 inch.
  return val(model[kxwin::ffixside]) / 32;
}

// Without a parent model or a T-bar the share is 0 throughout. Lines beginning with 34 or 35 fill
// fixedSide, which followingFrame() reads; other lines with a share fill adjustment, which the two
// vent-following methods read.
TbarShare tbarShareOf(const Row& line, const std::optional<Row>& parent, const UnitPlace& place) {
  if (!parent || !line[ftbar]) return {};
  const std::string model = line[fmodelno];
  const Decimal screen = (*parent)[kxwin::fscreenp];
  if (beginsWithOneOf(model, {"34", "35"})) return {.fixedSide = fixedSideOf(*parent), .screen = screen};
  if (beginsWithOneOf(model, {"6242", "6263", "3242", "3263", "1242", "1263"})) {
    return {.adjustment = fixedSideOf(*parent), .screen = screen};
  }
  if (contains((*parent)[kxwin::fclass], "COMPT")) return {};
  return {.adjustment = (*parent)[place.overUnder ? kxwin::fsashadjv : kxwin::fsashadjh],
          .screen = place.overUnder && beginsWith(model, "6131") ? screen : 0};
}

bool hasScreen(const Row& unit) {
  return sameAsOneOf(unit[fscreensiz], {"F", "H"}) || occursInAnyCase(unit[fscreen], "SR1V2FOY9EWHLX");
}

class ScreenSizer {
 public:
  ScreenSizer(const LineUnit& rows, const ModelAdjustments& adjust)
      : unit_(rows.unit),
        model_(*adjust.model()),
        lineModel_(rows.line[fmodelno]),
        place_(UnitPlace::ofSubUnit(rows)),
        tbar_(tbarShareOf(rows.line, adjust.parentModel(), place_)) {}

  /// Nothing for a zigzag screen on a door that cannot take one.
  std::optional<ScreenSize> size() const {
    // Comes before hasScreen(), whose letters do not include Z and which could therefore clear the
    // size to 0 by 0.
    if (trim(unit_[fscreen]) == "Z") {
      if (!beginsWith(lineModel_, "6832")) return std::nullopt;
      // Glass 30 wide gives 2 * 30 + 4 = 64.
      return ScreenSize{2 * unit_[fhorgl1] + 4, height_ - 3.625};
    }
    if (!hasScreen(unit_)) return ScreenSize{};

    const std::string follows = model_[kxwin::fhgtwth];
    if (follows == "W") return followingVentWidth();
    if (follows == "H") return followingVentHeight();
    return follows == "P" ? followingFrame() : ScreenSize{};
  }

 private:
  ScreenSize followingVentWidth() const {
    if (isHalfScreenOf("DHSLIDE") && unit_[fglass] == 2) {
      // A frame of 60 by 48 gives 28.6875 by 45.125.
      return {width_ / 2 - kHalfScreenHalvedSide, height_ - kHalfScreenFullSide};
    }
    const Decimal height = height_ - (fixedSide_ + tbar_.adjustment);
    if (hasTwoVents("S")) return {width_ + overlap(), height};
    const bool underTbar = place_.overUnder && beginsWith(lineModel_, "6131");
    return {unit_[fhorsash2] + overlap() - (underTbar ? tbar_.screen : 0), height};
  }

  ScreenSize followingVentHeight() const {
    if (isHalfScreenOf("DOUBLEH")) return {width_ - kHalfScreenFullSide, height_ / 2 - kHalfScreenHalvedSide};

    // An end unit loses the T-bar adjustment once and a middle unit twice, except on a 6263 line,
    // where the middle unit loses none.
    int tbars = place_.sideBySide ? 1 : 0;
    if (place_.sideBySide && place_.isMiddle()) tbars = lineModel_ == "6263" ? 0 : 2;
    // Two vents have one screen based on the full frame height; otherwise it follows sash 2, with
    // the T-bar's part added.
    const Decimal covered = hasTwoVents("O") ? height_ : unit_[fversash2] + tbar_.screen;
    return {width_ - (fixedSide_ + tbars * tbar_.adjustment), covered + overlap()};
  }

  ScreenSize followingFrame() const {
    const std::string model = unit_[fmodelno];
    // Outside 34 and 35 the same fixed side comes off both width and height.
    if (!beginsWithOneOf(model, {"34", "35"})) return {width_ - fixedSide_, height_ - fixedSide_};

    const bool pairedFrame = beginsWithOneOf(lineModel_, {"3421", "3521", "3422", "3432", "3522", "3532"});
    const bool secondUnit = place_.number == 2;
    int tbars = 0;
    // Unit 2 of a 3433 line gains the T-bar's fixed side twice, and the cases below gain it once.
    if (secondUnit && beginsWith(lineModel_, "3433")) {
      tbars = 2;
    } else if ((pairedFrame && place_.sideBySide) ||
               (secondUnit && lineModel_ == "3533" && model == "3511")) {
      tbars = 1;
    }
    const bool tbarAbove =
        (pairedFrame && place_.overUnder) || (place_.sideBySide && beginsWithAnyCase(lineModel_, "3522T"));
    return {width_ - fixedSide_ + tbars * tbar_.fixedSide,
            height_ - model_[kxwin::fscreenp] + (tbarAbove ? tbar_.screen : 0)};
  }

  /// What the screen is larger than the vent: the model's adjustment and a corner on each side.
  Decimal overlap() const { return model_[kxwin::fscreenp] + 2 * val(model_[kxwin::fcornersiz]); }

  bool isHalfScreenOf(std::string_view modelClass) const {
    return model_[kxwin::fclass] == modelClass && sameAsOneOf(unit_[fscreen], {"R", "Y"});
  }

  bool hasTwoVents(std::string_view orientation) const {
    return unit_[fglass] == 2 && unit_[foperate] == 2 && unit_[forientn] == orientation;
  }

  const Row& unit_;
  const Row& model_;
  const std::string lineModel_;
  const UnitPlace place_;
  // Worked out from place_, so it must be declared after it.
  const TbarShare tbar_;
  const Decimal width_ = unit_[fhormfsize];
  const Decimal height_ = unit_[fvermfsize];
  const Decimal fixedSide_ = fixedSideOf(model_);
};

}  // namespace

void comcalcscreen(Session& session, LineUnit rows) {
  if (sizeExactSashOnlyScreen(rows.unit)) return;

  const ModelAdjustments adjust(session, sizingModelOf(rows.unit), rows);
  // The sizer dereferences the model without a test, so this check must come first.
  if (!adjust.model()) return;
  if (const std::optional<ScreenSize> size = ScreenSizer(rows, adjust).size()) {
    rows.unit.set(fhorscrn, size->width);
    rows.unit.set(fverscrn, size->height);
  }
}

}  // namespace rvde
