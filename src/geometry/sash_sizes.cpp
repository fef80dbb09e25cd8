// The formulas differ in sign and in what they share with the parent, and the adjustments in the model table
// are tuned to them. Evening one out changes what the plant cuts.

#include "geometry/sash_sizes.h"

#include "geometry/model_adjustments.h"
#include "geometry/size_notation.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

using kxwin::ffixedstpp;
using kxwin::fsashadj2;
using kxwin::fsashadj3;
using kxwin::fsashadjh;
using kxwin::fsashadjh2;
using kxwin::fsashadjs;
using kxwin::fsashadjv;
using kxwin::fsashadjv2;

/// A vent's size along its travel for each opening, before the model's adjustment.
struct VentBases {
  Decimal half;
  Decimal third;
  // The size as entered, halved for a four-lite door. The other two are rounded down by kes1j().
  Decimal special;
};

// Sizes one row. The frame size is read once at the start, and where there is a vent it is written
// before the fixed lite, which takes what the vent leaves. Several formulas read the vent back
// from the row, so that order must be kept.
class SashSizer {
 public:
  SashSizer(const LineUnit& rows, const ModelAdjustments& adjust)
      : line_(rows.line), unit_(rows.unit), adjust_(adjust), place_(UnitPlace::ofSubUnit(rows)) {}

  // Sash 2 takes the frame's height for orientation O and its width otherwise, in both cases as
  // its horizontal size. The vertical sash sizes are not written.
  void sizeExactVent() {
    if (!adjust_.model()) return;
    unit_.set(fhorsash2, unit_[forientn] == "O" ? height_ : width_);
    unit_.set(fhorsash1, adjust_.ventIsLiteOne() ? width_ : 0);
  }

  void sizeByLayout() {
    const int lites = unit_[fglass];
    // Comes before the model test because a lone lite is sized without a model too: its
    // adjustments are then 0, and the sash equals the frame.
    if (lites == 1) return sizeSingleLite();
    if (!adjust_.model()) return;
    if (unit_[forientn] == "S") return sizeSideBySide(lites);
    if (unit_[forientn] != "O" || lites != 2) return;
    if (unit_[foperate] == 1) sizeSingleHung();
    if (unit_[foperate] == 2) sizeDoubleHung();
  }

 private:
  // The order of the tests decides. A door has kind 0, and with two lites it is a double slider if
  // two operate, so sizeTwoLiteDoor() is left for the rest. Combinations that match no test keep
  // their sizes.
  void sizeSideBySide(int lites) {
    const int kind = unit_[fwindows];
    const bool door = kind == 0;
    if (door && lites == 3) return sizeThreeLiteDoor();
    if (door && lites == 4) return sizeFourLiteDoor();
    if (lites == 2 && unit_[foperate] == 2) return sizeDoubleSlider();
    if (lites == 2 && kind == 1 && unit_[foperate] == 1) return sizeSingleSlider();
    if (lites == 3 && kind > 0 && unit_[fsashes] == 2) return sizeEndVentSlider();
    if (lites == 3 && kind > 0 && unit_[fsashes] == 3) return sizeThreeSashSlider();
    if (door && lites == 2) sizeTwoLiteDoor();
  }

  // The fixed lite takes the remainder: with a frame 72 wide, opening 2 and no adjustments, the
  // vent is 36 and the fixed lite 72 - 36 = 36.
  void sizeTwoLiteDoor() {
    const Decimal vent = setVentWidth(ventSize(basesOf(width_, 2), true));
    // Models beginning with 38 take their plain height adjustment even on a flush-fin frame.
    const bool finCounts = !beginsWith(model_, "38");
    unit_.set(fversash2, height_ + (finCounts ? doorVentHeightAdjustment() : adjust_.own(fsashadjv)));
    unit_.set(fhorsash1, width_ + adjust_.own(fsashadjh) - vent + adjust_.combined(fsashadjh2));
    unit_.set(fversash1, height_ - adjust_.combined(ffixedstpp));
  }

  void sizeThreeLiteDoor() {
    const bool centreVent = sameAsOneOf(unit_[fventopn], {"1", "2"});
    const bool seriesLosesAnInch = sameAsOneOf(unit_[fline], {"TEVR2", "TEVR4"}) || !beginsWith(model_, "68");
    const Decimal across = adjust_.own(fsashadjh) - (!centreVent && seriesLosesAnInch ? 1 : 0);

    const Decimal vent = setVentWidth(ventSize(basesOf(width_, 4), true));
    unit_.set(fversash2, height_ + doorVentHeightAdjustment());
    // A frame 108 wide with opening 3 has a vent of 36. With no other adjustment each fixed lite
    // is (108 - 36) / 2 = 36, or 35.5 where the inch is lost.
    unit_.set(fhorsash1, kes1j(width_ + across + adjust_.combined(fsashadjh2) - vent, 2));
    unit_.set(fversash1, height_ - adjust_.own(ffixedstpp));
  }

  // Two vents share the opening, so the bases are half of the usual ones and a special size covers
  // both vents. At 144 wide with opening 3 and no adjustments the vent is 144 / 3 / 2 = 24 and the
  // fixed lite (144 - 48) / 2 = 48.
  void sizeFourLiteDoor() {
    const VentBases bases{kes1j(width_, 4), kes1j(kes1j(width_, 3), 2), kes1j(unit_[fspcsize], 2)};
    const Decimal vent = setVentWidth(ventSize(bases, true));
    const Decimal across = adjust_.own(fsashadjh);
    const Decimal second = adjust_.combined(fsashadjh2);
    unit_.set(fversash2, height_ + doorVentHeightAdjustment());
    // Model 6843 takes three vents off the width and does not halve the rest: 144 - 72 = 72 for
    // the same door. It also subtracts the second adjustment, which the other case adds.
    unit_.set(fhorsash1, beginsWith(model_, "6843") ? width_ + 3 * across - 3 * vent - second
                                                    : (width_ + 2 * across - 2 * vent + 2 * second) / 2);
    unit_.set(fversash1, height_ - adjust_.own(ffixedstpp));
  }

  void sizeSingleLite() {
    const auto [across, down] = singleLiteAdjustments();
    unit_.set(fhorsash1, width_ + across);
    unit_.set(fversash1, height_ + down);
  }

  /// Across and down. Only the operating units of a casement or awning T-bar line take from the parent.
  std::pair<Decimal, Decimal> singleLiteAdjustments() const {
    if (!adjust_.model()) return {0, 0};
    // The line's model and the unit's number stand for the order's own rows also when the size checks pass
    // their copies: those are taken from the line and unit being checked, and the trials change only sizes
    // and the opening, never the model or the unit number.
    const std::string lineModel = line_[fmodelno];
    // The transom keeps its own adjustments. Units 2 and 3, when they operate, meet a neighbour
    // both above and beside them, so both directions are shared.
    if (isMultiDirectionTbar(lineModel)) {
      const bool shared = place_.number != 1 && adjust_.operates();
      return {adjust_.combinedIf(shared, fsashadjh), adjust_.combinedIf(shared, fsashadjv)};
    }

    const Decimal across = adjust_.own(fsashadjh);
    const Decimal down = adjust_.own(fsashadjv);
    const bool sharesFrame =
        place_.count > 0 && unit_[foperate] > 0 &&
        sameAsOneOf(lineModel, {"3421", "3422", "3432", "3433", "3521", "3522", "3532", "3533"});
    if (!sharesFrame) return {across, down};
    // An end unit meets its neighbour in one direction, so the parent counts across for units side
    // by side and down for stacked ones.
    if (!place_.isMiddle()) {
      return {adjust_.combinedIf(place_.sideBySide, fsashadjh),
              adjust_.combinedIf(!place_.sideBySide, fsashadjv)};
    }
    if (!place_.sideBySide) return {across, down};
    // Between two T-bars the width takes the model's height adjustment.
    return {lineModel == "3533" ? across + 2 * adjust_.parent(fsashadjh) : down, down};
  }

  void sizeSingleHung() {
    const bool stacked = place_.count > 0 && place_.overUnder;
    const Decimal tbarAllowance = contains(unit_[fline], "TEVR4") ? 0.375 : 0.25;
    // Both sash heights are worked out from the enlarged height: 60 becomes 60.375 in TEVR4 and
    // 60.25 elsewhere.
    const Decimal height = height_ + (stacked && line_[ftbar] ? tbarAllowance : 0);

    VentBases bases = basesOf(height, 2);
    if (contains(model_, "3221") && hasPackageCr()) bases.half -= 0.6875;
    // Without an opening the stored vent height stays, and the fixed lite is still worked out from
    // it.
    if (const auto vent = ventSize(bases, place_.overUnder)) unit_.set(fversash2, *vent);

    const bool widerVent = isFlushFin() && unit_[fline] == "TEVR4" && contains(model_, "4221");
    const Decimal across = adjust_.own(fsashadjh) + hungParentWidthShare();
    unit_.set(fhorsash2, width_ - across + (widerVent ? 0.25 : 0));
    unit_.set(fhorsash1, width_ - adjust_.own(ffixedstpp) - mulledSides() * adjust_.parent(ffixedstpp));
    unit_.set(fversash1,
              height + adjust_.own(fsashadjv) - unit_[fversash2] + adjust_.combinedIf(stacked, fsashadjv2));
  }

  /// How many of the unit's jambs stand against another unit.
  int mulledSides() const {
    if (place_.count <= 0 || !place_.sideBySide) return 0;
    return place_.isMiddle() ? 2 : 1;
  }

  // An end unit of the listed lines takes the parent's second adjustment once. Middle units, and
  // units of other lines, take the first one for each mulled side.
  Decimal hungParentWidthShare() const {
    const int sides = mulledSides();
    if (sides == 1 && sameAsOneOf(line_[fmodelno], {"6242", "6252", "6263"})) {
      return adjust_.parent(fsashadjh2);
    }
    return sides * adjust_.parent(fsashadjh);
  }

  void sizeDoubleHung() {
    shareBetweenTwoVents(height_, fversash2, fversash1, fsashadjv);
    unit_.set(fhorsash2, width_ - adjust_.combined(fsashadjh));
    unit_.set(fhorsash1, unit_[fhorsash2]);
  }

  void sizeDoubleSlider() {
    shareBetweenTwoVents(width_, fhorsash2, fhorsash1, fsashadjh);
    unit_.set(fversash2, height_ - adjust_.combined(fsashadjv));
    unit_.set(fversash1, unit_[fversash2]);
  }

  /// The two are equal, unless the second has a special size and the first takes the rest.
  void shareBetweenTwoVents(Decimal frame, const NumberField& second, const NumberField& first,
                            const NumberField& overlap) {
    const std::optional<Decimal> vent = ventSize(basesOf(frame, 2), true);
    // Without an opening neither size along the travel is written, though the callers still write
    // the sizes across it.
    if (!vent) return;
    unit_.set(second, *vent);
    // With a frame of 60, a stored second sash of 20 and an overlap of 1, the first sash is 60 -
    // 20 + 1 = 41.
    unit_.set(first, unit_[fopening] == "S" ? frame - unit_[second] + adjust_.combined(overlap) : *vent);
  }

  void sizeSingleSlider() {
    VentBases bases = basesOf(width_, 2);
    if (hasPackageCr() && beginsWith(model_, "3121")) bases.half -= 0.625;
    const Decimal vent = setVentWidth(ventSize(bases, place_.sideBySide));
    const Decimal across = adjust_.own(fsashadjh) + adjust_.combinedIf(place_.sideBySide, fsashadjh2);
    unit_.set(fhorsash1, width_ + across - vent);
    setSliderHeights();
  }

  // The centre lite takes what two equal vents leave: at 96 wide with no adjustments, opening 2
  // gives vents of 24 and a centre of 48, and opening 3 gives 32 for both.
  void sizeEndVentSlider() {
    const Decimal vent = setVentWidth(ventSize(basesOf(width_, 4), place_.sideBySide));
    const Decimal across = adjust_.own(fsashadjh) + adjust_.combinedIf(place_.sideBySide, fsashadjh2);
    unit_.set(fhorsash1, width_ + 2 * across - 2 * vent);
    setSliderHeights();
  }

  void setSliderHeights() {
    const std::optional<Decimal> fin = flushFinAdjustment(place_.overUnder);
    // The fin adjustment is subtracted here, but added by the three-sash slider and the doors.
    unit_.set(fversash2, height_ - fin.value_or(adjust_.combinedIf(place_.overUnder, fsashadjv)));
    unit_.set(fversash1, height_ - adjust_.combinedIf(place_.overUnder, ffixedstpp));
  }

  void sizeThreeSashSlider() {
    const Decimal vent = setVentWidth(ventSize(basesOf(width_, 4), true));
    const Decimal down = adjust_.combined(fsashadjv);
    const Decimal across = adjust_.own(fsashadjh) + adjust_.combined(fsashadjh2);
    unit_.set(fversash2, height_ + flushFinAdjustment(true).value_or(-down));
    unit_.set(fhorsash1, width_ + 2 * across - 2 * vent);
    unit_.set(fversash1, height_ - down);
  }

  /// The half opening is half the frame, or a quarter where it has three lites.
  VentBases basesOf(Decimal frame, int halfDivisor) const {
    return {kes1j(frame, halfDivisor), kes1j(frame, 3), unit_[fspcsize]};
  }

  /// Nothing for a row without an opening.
  std::optional<Decimal> ventSize(const VentBases& bases, bool withParent) const {
    const std::string opening = unit_[fopening];
    if (opening == "2") return bases.half + adjust_.combinedIf(withParent, fsashadj2);
    if (opening == "3") return bases.third + adjust_.combinedIf(withParent, fsashadj3);
    if (opening == "S") return bases.special + adjust_.combinedIf(withParent, fsashadjs);
    return std::nullopt;
  }

  /// Answers the width as it was stored.
  Decimal setVentWidth(std::optional<Decimal> vent) {
    // A row without an opening gets 0 here, so the fixed lite worked out from it spans the
    // adjusted frame.
    unit_.set(fhorsash2, vent.value_or(0));
    return unit_[fhorsash2];
  }

  /// The vent's height adjustment on a flush-fin frame, where the model has one.
  std::optional<Decimal> flushFinAdjustment(bool withParent) const {
    // A 0 in the model counts as no adjustment, so callers fall back to their plain one.
    const Decimal adjustment = adjust_.combinedIf(withParent, fsashadjv2);
    return isFlushFin() && adjustment != 0 ? std::optional(adjustment) : std::nullopt;
  }

  Decimal doorVentHeightAdjustment() const {
    return flushFinAdjustment(true).value_or(adjust_.own(fsashadjv));
  }
  bool isFlushFin() const { return sameAsOneOf(unit_[fsflange], {"S", "T"}); }
  bool hasPackageCr() const { return unit_[fpackname] == "CR"; }

  const Row& line_;
  // Declared before the members that are read from it, as members are initialised in the order of
  // declaration.
  Row unit_;
  const ModelAdjustments& adjust_;
  const UnitPlace place_;
  const std::string model_ = trim(unit_[fmodelno]);
  const Decimal width_ = unit_[fhormfsize];
  const Decimal height_ = unit_[fvermfsize];
};

}  // namespace

void comsashsizes(Session& session, LineUnit rows) {
  std::optional<ModelAdjustments> adjustments;
  comsashsizes(session, rows, adjustments);
}

void comsashsizes(Session& session, LineUnit rows, std::optional<ModelAdjustments>& kept) {
  if (!hasSizedLites(rows.line) || sizeExactSashOnlyScreen(rows.unit)) return;

  const ModelAdjustments& adjust = ModelAdjustments::kept(kept, session, sizingModelOf(rows.unit), rows);
  SashSizer sizer(rows, adjust);
  if (isExactSizeVent(rows)) {
    sizer.sizeExactVent();
  } else {
    sizer.sizeByLayout();
  }
}

}  // namespace rvde
