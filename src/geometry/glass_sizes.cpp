// As with the sashes, each layout has its own formula, and the deductions in the model table are tuned to it.

#include "geometry/glass_sizes.h"

#include "geometry/model_adjustments.h"
#include "geometry/stock_glass.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

using kxwin::fhoradj1;
using kxwin::fhoradj1a;
using kxwin::fhoradj2;
using kxwin::fvertadj1;
using kxwin::fvertadj2;
using kxwin::fvntl_adj;

/// What package CR takes off each side length of a picture lite.
constexpr Decimal kPackageCrDeduction = 2.5;

// Inches to take off a sash or frame size to arrive at the glass.
struct Deductions {
  Decimal width;
  Decimal height;
};

// Writes the glass sizes of one unit from its net frame and sash sizes, which must therefore be
// set before. The adjustments are held by reference and must outlive the sizer. For a row that is
// not a sub-unit parent_ is empty, so the tests for particular parent models fail.
class GlassSizer {
 public:
  GlassSizer(const LineUnit& rows, const ModelAdjustments& adjust)
      : unit_(rows.unit),
        adjust_(adjust),
        place_(UnitPlace::within(rows)),
        lineModel_(trim(rows.line[fmodelno])),
        parent_(rows.isSubUnit() ? lineModel_ : "") {}

  // One lite fills the frame, less the same deduction in both directions, and the other is set to
  // 0 by 0. A frame of 36 by 48 with a deduction of 2.5 gives 33.5 by 45.5.
  void sizeExactVent() {
    if (!adjust_.model()) return;
    const Decimal deduction = adjust_.own(unit_[forientn] == "O" ? fvertadj2 : fhoradj2);
    const bool first = adjust_.ventIsLiteOne();
    setLite(first ? Lite::Fixed : Lite::Vent, width_ - deduction, height_ - deduction);
    setLite(first ? Lite::Vent : Lite::Fixed, 0, 0);
  }

  // Picks the formula by lites, orientation and operation, and the first that fits ends the
  // search. Without a model row only the plain unit of kind 0 is sized, its glass equal to the net
  // frame. A layout that fits none of the tests keeps the glass sizes it had.
  void sizeByLayout() {
    const int lites = unit_[fglass];
    const int kind = unit_[fwindows];
    const std::string orientation = unit_[forientn];
    if (kind == 0 && lites == 0 && orientation.empty()) return setOnlyLite(width_, height_);
    if (!adjust_.model()) return;

    if (lites == 1) return sizeSingleLite();
    if (lites == 2 && orientation == "O" && unit_[foperate] == 1) return sizeSingleHung();
    if (lites == 2 && orientation == "O" && unit_[foperate] == 2) return sizeDoubleHung();
    if (orientation != "S") return;
    // With two lites side by side, any operation other than 2 is sized as a single slider.
    if (lites == 2) return unit_[foperate] == 2 ? sizeDoubleSlider() : sizeSingleSlider();
    if (kind == 0 && (lites == 3 || lites == 4)) return sizeWideDoor(lites);
    if (kind > 0 && lites == 3 && unit_[fsashes] == 2) return sizeEndVentSlider();
    if (kind > 0 && lites == 3 && unit_[fsashes] == 3) sizeSashLites(0, 0);
  }

 private:
  void sizeWideDoor(int lites) {
    const bool centreVent = sameAsOneOf(unit_[fventopn], {"1", "2"});
    // The extra half inch goes only to doors of three lites whose fventopn is neither 1 nor 2.
    // Among those, a model that begins with 68 gets it only in product lines TEVR2 and TEVR4.
    const bool seriesGainsHalf = sameAsOneOf(unit_[fline], {"TEVR2", "TEVR4"}) || !beginsWith(model_, "68");
    const Decimal gain = lites == 3 && !centreVent && seriesGainsHalf ? 0.5 : 0;
    const Decimal down = adjust_.combinedIf(!containsAnyCase(parent_, "T"), fvertadj1);
    // The parent's ventilator deduction counts even on a door that has no ventilator.
    const Decimal ventilator = ownVentilator() + adjust_.parent(fvntl_adj);

    setLite(Lite::Fixed, unit_[fhorsash1] - adjust_.combined(fhoradj1) + gain, height_ - down - ventilator);
    setVentLite({adjust_.combined(fhoradj2), adjust_.combined(fvertadj2)});
    unit_.set(fdivlite, lites);
  }

  void sizeSingleLite() {
    // The multi-direction T-bar test comes first, so in such a frame even a middle unit uses the
    // transom formula.
    const Deductions less = isMultiDirectionTbar(lineModel_) ? transomFrameDeductions()
                            : place_.isMiddle()              ? middleUnitDeductions()
                                                             : endUnitDeductions();
    // Applies only to a unit that is one of several in a frame; 2.5 comes off both the width and
    // the height.
    const Decimal package = place_.count > 0 && isPackageCrOn("3010") ? kPackageCrDeduction : 0;
    setOnlyLite(unit_[fhorsash1] - less.width - package,
                unit_[fversash1] - less.height - ownVentilator() - package);
    unit_.set(fdivlite, 0);
  }

  Deductions transomFrameDeductions() const {
    // Unit 1 takes only its own deduction in width, whether or not it operates. For the other
    // units, operating decides the deduction in both directions.
    if (place_.number == 1) return {adjust_.own(fhoradj1), adjust_.combined(fvertadj1)};
    const bool fixed = !adjust_.operates();
    return {adjust_.combinedIf(fixed, fhoradj1), adjust_.combinedIf(fixed, fvertadj1)};
  }

  // Adds the parent's deduction a number of times, and only along the direction of the split. With
  // 1 inch of its own and 0.25 from the parent, a unit normally loses 1.5. A 1010 in a 1030 loses
  // 1.75, and a 3310 in a 3330 loses just 1.
  Deductions middleUnitDeductions() const {
    int shares = 2;
    if (isPictureInItsTbarFrame("33") || isPictureInItsTbarFrame("63") || isPictureInItsTbarFrame("13")) {
      shares = 0;
    }
    if (isPictureInItsTbarFrame("10")) shares = 3;
    if (place_.sideBySide && parent_ == "3533") shares = 0;

    Deductions less{adjust_.own(fhoradj1), adjust_.own(fvertadj1)};
    if (place_.sideBySide) {
      less.width += shares * adjust_.parent(fhoradj1);
    } else {
      less.height += shares * adjust_.parent(fvertadj1);
    }
    return less;
  }

  /// Whether the unit is the family's picture, 3310 say, in one of its frames 3320 to 3350.
  bool isPictureInItsTbarFrame(const std::string& family) const {
    return model_ == family + "10" &&
           sameAsOneOf(parent_, {family + "20", family + "30", family + "40", family + "50"});
  }

  // Adds at most one share of the parent's deduction, where a middle unit normally takes two. The
  // operating unit of the listed pairs takes none, and the operating unit of the listed triples
  // takes its share from fhoradj1a.
  Deductions endUnitDeductions() const {
    const bool ventOfPair = adjust_.operates() && sameAsOneOf(parent_, {"3421", "3422", "3521", "3522"});
    const bool inTriple = sameAsOneOf(parent_, {"3432", "3433", "3532", "3533"});
    Deductions less{adjust_.own(fhoradj1), adjust_.own(fvertadj1)};
    if (ventOfPair) return less;

    if (place_.sideBySide) {
      const NumberField& share = inTriple && adjust_.operates() ? fhoradj1a : fhoradj1;
      if (inTriple || place_.count > 0) less.width += adjust_.parent(share);
    } else if (parent_ == "6231") {
      // Taking from the deduction makes the glass 1/8 inch taller. Parent 6142, by the test below,
      // changes nothing.
      less.height -= 0.125;
    } else if (parent_ != "6142") {
      less.height += adjust_.parent(fvertadj1);
    }
    return less;
  }

  void sizeSingleHung() {
    const bool stacked = place_.count > 0 && place_.overUnder;
    // Counts how often the parent's deduction is taken off the width: not at all for a single or
    // stacked unit, once at the end of a row, and twice in the middle. Under a 6263 parent the
    // middle unit stays at one. With 1 inch of its own and 0.5 from the parent, that makes 1, 1.5
    // or 2.
    int sides = place_.count > 0 && place_.sideBySide ? 1 : 0;
    if (sides == 1 && place_.isMiddle() && !beginsWith(parent_, "6263")) sides = 2;
    const auto across = [&](const NumberField& field) {
      return adjust_.own(field) + sides * adjust_.parent(field);
    };

    // The vent lite is sized first, because package CR copies the fixed lite from it and returns.
    setVentLite({across(fhoradj2), adjust_.combinedIf(stacked, fvertadj2)});
    unit_.set(fdivlite, 2);
    if (isPackageCrOn("3221")) return matchFixedLiteToVent();

    Decimal height = unit_[fversash1] - adjust_.combinedIf(stacked, fvertadj1);
    // Under a 6252 parent its vertical deduction takes the place of the ventilator's, with or
    // without a ventilator.
    height -= parent_ == "6252" ? adjust_.parent(fvertadj1) : ventilator();
    if (place_.overUnder && parent_ == "6231") height += adjust_.combinedIf(stacked, kxwin::fsashadjv);
    setLite(Lite::Fixed, width_ - across(fhoradj1), height);
  }

  void sizeDoubleHung() {
    // A ventilator shortens the first lite here, but the second one in the double slider.
    sizeSashLites(ventilator(), 0);
    unit_.set(fdivlite, 2);
  }

  void sizeDoubleSlider() {
    sizeSashLites(0, ventilator());
    unit_.set(fdivlite, 2);
  }

  /// For layouts in which every lite sits in a sash.
  void sizeSashLites(Decimal firstVentilator, Decimal secondVentilator) {
    setLite(Lite::Fixed, unit_[fhorsash1] - adjust_.combined(fhoradj1),
            unit_[fversash1] - adjust_.combined(fvertadj1) - firstVentilator);
    setVentLite({adjust_.combined(fhoradj2), adjust_.combined(fvertadj2) + secondVentilator});
  }

  void sizeSingleSlider() {
    const bool stacked = place_.overUnder;
    // Must precede the package CR test, which derives the fixed lite from the vent lite's stored
    // size.
    setVentLite({adjust_.combinedIf(!stacked, fhoradj2), adjust_.combined(fvertadj2)});
    unit_.set(fdivlite, 2);
    if (isPackageCrOn("3121")) return matchFixedLiteToVent();

    // A door in a parent whose model has a T is left out of the stacked case for the height of its
    // fixed lite.
    const bool doorUnderTransom = isDoorModel(model_) && contains(parent_, "T");
    setLite(Lite::Fixed, unit_[fhorsash1] - adjust_.combinedIf(!stacked, fhoradj1),
            height_ - adjust_.combinedIf(stacked && !doorUnderTransom, fvertadj1) - ventilator());
  }

  void sizeEndVentSlider() {
    const bool beside = place_.sideBySide;
    const Decimal package = isPackageCrOn("3132") ? kPackageCrDeduction : 0;
    // Two horizontal deductions come off the fixed lite, fhoradj1 and fhoradj1a. The package
    // deduction also touches only this lite.
    const Decimal across = adjust_.combinedIf(beside, fhoradj1) + adjust_.combinedIf(beside, fhoradj1a);
    setLite(Lite::Fixed, unit_[fhorsash1] - across - package,
            height_ - adjust_.combinedIf(!beside, fvertadj1) - ventilator() - package);
    setVentLite({adjust_.combinedIf(beside, fhoradj2), adjust_.combinedIf(!beside, fvertadj2)});
  }

  /// Package CR gives both lites the same sight lines.
  void matchFixedLiteToVent() { setLite(Lite::Fixed, unit_[fhorgl2], unit_[fvergl2] - ventilator()); }

  // The vent lite is measured from the second sash, so that sash must be sized before the glass.
  void setVentLite(const Deductions& less) {
    setLite(Lite::Vent, unit_[fhorsash2] - less.width, unit_[fversash2] - less.height);
  }

  // Also clears the area, type and description of a second lite, so that a unit which had two does
  // not keep them.
  void setOnlyLite(Decimal width, Decimal height) {
    setLite(Lite::Fixed, width, height);
    unit_.set(fglsqinch2, 0);
    unit_.set(fglassty2, "");
    unit_.set(fgldesc2, "");
  }

  void setLite(Lite lite, Decimal width, Decimal height) {
    const LiteFields& fields = fieldsOf(lite);
    unit_.set(fields.width, width);
    unit_.set(fields.height, height);
    // The area is computed from the fields as stored rather than from the arguments, so it agrees
    // with the width and height the unit now holds.
    unit_.set(fields.squareInches, unit_[fields.width] * unit_[fields.height]);
  }

  Decimal ownVentilator() const { return unit_[fvntl] ? adjust_.own(fvntl_adj) : 0; }
  Decimal ventilator() const { return unit_[fvntl] ? adjust_.combined(fvntl_adj) : 0; }
  bool isPackageCrOn(std::string_view model) const {
    return beginsWith(model_, model) && unit_[fpackname] == "CR";
  }

  Row unit_;
  const ModelAdjustments& adjust_;
  const UnitPlace place_;
  const std::string lineModel_;
  const std::string parent_;
  const std::string model_ = trim(unit_[fmodelno]);
  const Decimal width_ = unit_[fhormfsize];
  const Decimal height_ = unit_[fvermfsize];
};

// Without a matching part the flag is cleared and the part number blanked, so a match from an
// earlier size does not linger.
void markStockLite(Session& session, Row& unit, Lite lite) {
  const std::string part = checkforstockglass(session, StockLite::of(unit, lite)).value_or("");
  unit.set(fieldsOf(lite).isStock, !part.empty());
  unit.set(fieldsOf(lite).stockPart, part);
}

}  // namespace

// For sizing a single unit: the adjustments are dropped afterwards.
void comglassizes(Session& session, LineUnit rows) {
  std::optional<ModelAdjustments> adjustments;
  comglassizes(session, rows, adjustments);
}

// The caller owns `kept` and can pass it again for the next unit, so that the adjustments live on
// between calls. A line without sized lites returns before touching it.
void comglassizes(Session& session, LineUnit rows, std::optional<ModelAdjustments>& kept) {
  if (!hasSizedLites(rows.line)) return;

  const ModelAdjustments& adjust = ModelAdjustments::kept(kept, session, rows.unit[fmodelno], rows);
  GlassSizer sizer(rows, adjust);
  // An exact-size vent returns here, so its stock glass fields are not updated.
  if (isExactSizeVent(rows)) return sizer.sizeExactVent();

  sizer.sizeByLayout();
  // The stock lookup describes the lite from the unit's own fields, so it has to come after the
  // sizing. It is skipped for lites beyond the unit's count.
  if (rows.unit[fglass] > 0) markStockLite(session, rows.unit, Lite::Fixed);
  if (rows.unit[fglass] > 1) markStockLite(session, rows.unit, Lite::Vent);
}

}  // namespace rvde
