/*
 * Adds the screen charges of one unit, first panel by panel and then once for the whole unit. A
 * door's screen code picks mesh and frame together from one table, or a retractable screen on a
 * 6800 door, while a window's code picks a mesh alone. After the panels comes either the solar
 * package's mesh or the pull rails, not both. Amounts named net become list through the unit's
 * factor before they are charged; the others are charged as they stand.
 */
#include "pricing/screen_adders.h"

#include "platform/base/format.h"
#include "pricing/option_codes.h"
#include "schema/price_book.h"

namespace rvde::pricing {
namespace {

constexpr Decimal kPaintedDoorScreenList = 40.00;
constexpr Decimal kFourPanelDoorScreenList = 25.00;
constexpr Decimal kHeavyDutyMarkup = 1.20;
constexpr Decimal kUpgradedRollersNet = 10.00;
// The charge text of addPullRails spells out .70 itself, so constant and text must change
// together.
constexpr Decimal kPullRailPerInch = 0.70;
constexpr Decimal kSolarPackageMeshShare = 0.70;

// The order matters: addDoorScreen casts a letter's position in DoorScreenFrame::codes to this
// type, so in "GMQ" G is regular, M ultra-view and Q pet.
enum class Mesh { Regular, UltraView, Pet };

struct DoorScreenFrame {
  enum Kind { RolledSteel, MidExtruded, Extruded, HeavyDuty } kind;

  /// With regular, ultra-view and pet mesh.
  std::string_view codes;
  std::string_view name;
  Decimal netPerUnitedInch;
};

constexpr DoorScreenFrame kDoorScreenFrames[] = {
    {DoorScreenFrame::MidExtruded, "GMQ", "Mid-Extruded Frame", 0.4650},
    {DoorScreenFrame::Extruded, "EWB", "Extruded Frame", 0.5500},
    {DoorScreenFrame::HeavyDuty, "XHC", "Heavy Duty Frame", 0.6000},
    {DoorScreenFrame::RolledSteel, "RYP", "Rolled Steel Frame", 0.0871},
};

/// Such a door has two vents, and so two screens.
bool isFourPanelDoor(std::string_view model) {
  return charsAt(model, 2, 3) == "842";
}

void addMesh(WorkingUnit& unit, const BookEntry& entry, Mesh mesh) {
  const PricingRun& run = unit.run;
  if (mesh == Mesh::Regular) return;
  // These dealers pay nothing for ultra-view mesh off T-bar lines; pet mesh is still charged.
  if (mesh == Mesh::UltraView && !run.isTbarLine() && codeIn(run.terms.dealer, "NORTHLUX,NORTHLUXTAC"))
    return;

  const Decimal net = entry.prices[pricebook::fpruvscr] * (mesh == Mesh::Pet ? 2 : 1);
  if (net <= 0) return;
  const OnFactor factor = unit.factor();
  unit.charge(fmt::format("{} Screen ( {} / {} )", mesh == Mesh::Pet ? "Pet" : "Rudud Ivov", net.text(2),
                          factor.text()),
              factor.list(net));
}

/// Answers whether there was anything to charge.
bool chargeFrame(WorkingUnit& unit, const Row& panel, std::string_view label, Decimal rate, int screens) {
  // Each side is rounded up before the sum, and one screen is rounded to cents before it is
  // multiplied. 40.25 by 59.5 gives 41 + 60 = 101 U/I; at 0.0871 that is 8.80 a screen and 17.60
  // for two, where rounding last would give 17.59.
  const Decimal unitedInches = ceiling(panel[fhorscrn]) + ceiling(panel[fverscrn]);
  const Decimal net = roundToCents(unitedInches * rate) * screens;
  if (net == 0) return false;
  const OnFactor factor = unit.factor();
  unit.charge(fmt::format("{} ( {} U/I x {} = {} ) / {}", label, unitedInches, rate.text(4), net.text(2),
                          factor.text()),
              factor.list(net));
  return true;
}

void addHeavyDutyFrame(WorkingUnit& unit, const Row& panel, const DoorScreenFrame& frame) {
  const std::string model = panel[fmodelno];
  std::string label(frame.name);
  if (!unit.run.isTbarLine()) {
    if (isFourPanelDoor(model)) label = "(2) " + label;
    if (beginsWith(model, "4842")) label += " - Nov 15 2021 Includes 20% HD Screen markup for 3842";
  }
  // The markup goes by the panel's model, on T-bar lines too. A 4842 of 100 U/I costs 0.6000 x
  // 1.20 = 0.7200 an inch, 72.00 a screen and 144.00 for its two.
  const Decimal markup = beginsWithOneOf(model, {"3842", "4842"}) ? kHeavyDutyMarkup : 1;
  chargeFrame(unit, panel, label, frame.netPerUnitedInch * markup, isFourPanelDoor(model) ? 2 : 1);
}

void addExtrudedFrame(WorkingUnit& unit, const Row& panel, const DoorScreenFrame& frame) {
  const std::string model = panel[fmodelno];
  // A 6800 door pays for neither extruded frame; a model beginning with 58 is spared only the full
  // extruded one. Leaving here also skips the painted and four-panel extras.
  const bool included =
      is6800Door(model) || (frame.kind == DoorScreenFrame::Extruded && beginsWith(model, "58"));
  if (included) return;

  const bool painted = !isBlank(unit[fscreenclr]) && !codeIn(unit[fscreenclr], "KS,ZS,NO");
  const std::string door = unit.run.isTbarLine() ? unit.run.line[fmodelno] : model;
  // The extras do not add up: a painted four-panel door pays 40.00, not 65.00. Both are list
  // amounts and bypass the factor. A second screen is not counted in the frame charge below, which
  // passes 1 for every door.
  const Decimal extra = painted                 ? kPaintedDoorScreenList
                        : isFourPanelDoor(door) ? kFourPanelDoorScreenList
                                                : 0;
  if (chargeFrame(unit, panel, frame.name, frame.netPerUnitedInch, 1) && extra > 0) {
    unit.show("OXXO or Painted Door Screen Add", extra);
  }
  unit.run.price += extra;
}

void addRetractableScreen(WorkingUnit& unit, const Row& panel) {
  const Decimal area = round(panel[fhormfsize] * panel[fvermfsize] / kSquareInchesInFoot, 4);
  // Both limits are inclusive, and 6831 and 6842 doors take the higher rate at any size. Another
  // door of 72 by 80 has 40.0000 SF at 41.00, so 1640.00.
  const bool single = panel[fhormfsize] <= 144 && panel[fvermfsize] <= 96 &&
                      !beginsWithOneOf(panel[fmodelno], {"6831", "6842"});
  const Decimal rate = single ? 41.00 : 56.00;
  unit.charge(fmt::format("{} Screen ( {} SF x {} = {} )", single ? "DozOzu1" : "ZigZag2", area.text(4),
                          rate.text(2), (area * rate).text(2)),
              area * rate);
}

void addDoorScreen(WorkingUnit& unit, const BookEntry& entry, const Row& panel) {
  const char code = upper(charAt(panel[fscreen], 1));
  if (is6800Door(panel[fmodelno]) && code == 'Z') return addRetractableScreen(unit, panel);

  // The loop does not stop at a match, so a letter may stand in one row only, or the door would
  // pay for two frames. A letter in no row adds neither mesh nor frame.
  for (const DoorScreenFrame& frame : kDoorScreenFrames) {
    const size_t mesh = frame.codes.find(code);
    if (mesh == std::string_view::npos) continue;
    addMesh(unit, entry, static_cast<Mesh>(mesh));
    if (frame.kind == DoorScreenFrame::HeavyDuty) {
      addHeavyDutyFrame(unit, panel, frame);
    } else if (frame.kind == DoorScreenFrame::RolledSteel) {
      chargeFrame(unit, panel, frame.name, frame.netPerUnitedInch, isFourPanelDoor(panel[fmodelno]) ? 2 : 1);
    } else {
      addExtrudedFrame(unit, panel, frame);
    }
  }
}

Mesh windowMesh(const PricingRun& run, const Row& panel) {
  if (codeIn(panel[fscreen], run.isTbarLine() ? "VY29ML" : "VY29L")) return Mesh::UltraView;
  return codeIn(panel[fscreen], "PQBC") ? Mesh::Pet : Mesh::Regular;
}

void priceupgradedscreenrollers(WorkingUnit& unit) {
  if (!unit[fuscrnroll]) return;
  const OnFactor factor = unit.factor();
  unit.charge(fmt::format("Upgraded Patio Door Screen Rollers ( 10.00 Net  / {} )", factor.text()),
              factor.list(kUpgradedRollersNet));
}

void addPullRails(PricingRun& run) {
  if (run.line[foperate] <= 0) return;
  Decimal length;
  Decimal cost;
  for (const Row& panel : run.orderedPanels()) {
    if (panel[foperate] <= 0 || !codeIn(panel[fscreen], "S,L")) continue;
    // The rail follows the width where the orientation is O and the height otherwise. A height of
    // 58.5 with foperate 2 makes 117 inches and 81.90; cents are rounded per panel, before the
    // sum.
    const Decimal rails = panel[panel[forientn] == "O" ? fhorscrn : fverscrn] * panel[foperate];
    length += rails;
    cost += roundToCents(rails * kPullRailPerInch);
  }
  if (cost > 0) run.charge(fmt::format("Screen Pull Rail ( Rail Length {} * .70 )  )", length.text(2)), cost);
}

/// The solar package comes with pull rails, and pays for the ultra-view mesh that goes with them.
void addSolarPackageMesh(WorkingUnit& unit, const BookEntry& entry) {
  // On other product lines an SS1 package adds nothing here and no pull rails either, since
  // addScreens takes one branch or the other.
  if (!codeIn(unit.run.line[fline], "QARN1 QARN3 QARN5 QARN6")) return;
  const Decimal mesh = entry.prices[pricebook::fpruvscr];
  Decimal net;
  for (const Row& panel : unit.panels()) {
    if (containsAnyCase(panel[fscreen], "S")) net += roundToCents(mesh * kSolarPackageMeshShare);
  }
  if (net <= 0) return;
  const OnFactor factor = unit.factor();
  unit.charge(
      fmt::format("Rudud Ivov Screen with Pull Rail ( ( {} * .70 ) / {} )", mesh.text(2), factor.text()),
      factor.list(net));
}

}  // namespace

void addScreens(WorkingUnit& unit, const BookEntry& entry) {
  for (const Row& panel : unit.panels()) {
    if (isDoorModel(panel[fmodelno])) {
      addDoorScreen(unit, entry, panel);
    } else {
      addMesh(unit, entry, windowMesh(unit.run, panel));
    }
    // The flag is read from the unit but the call is made per panel, so the 10.00 net is charged
    // once for each panel.
    priceupgradedscreenrollers(unit);
  }
  if (beginsWith(trim(unit.run.line[fpackname]), "SS1")) {
    addSolarPackageMesh(unit, entry);
  } else {
    addPullRails(unit.run);
  }
}

}  // namespace rvde::pricing
