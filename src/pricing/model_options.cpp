/*
 * Charges the catalogue options of one unit, such as fin removal, keyed locks, door handles and
 * gas fills. applywinpriceadjustments finds the unit's model and hands that row's prices to a
 * series of steps, each of which tests the unit's own fields and adds its charge or does nothing.
 * Vent stops and door handles are priced from the fixed net tables here instead. Net amounts pass
 * through the unit's factor to become list amounts, and the charge text records that arithmetic
 * for the breakdown.
 */
#include "pricing/model_options.h"

#include "platform/base/format.h"
#include "platform/base/number_text.h"
#include "pricing/book_lookup.h"
#include "pricing/option_codes.h"
#include "schema/kxwin.h"

namespace rvde::pricing {
namespace {

// Used only under terms that take fin removal at net; otherwise the catalogue's amount applies.
constexpr Decimal kFinRemovalNet = 2.10;

// The name goes into the charge text as it stands, so rewording one changes the breakdowns stored
// from then on.
struct NamedNet {
  std::string_view code;
  std::string_view name;
  Decimal net;
};

/// For each operating sash.
constexpr NamedNet kVentStops[] = {
    {"T", "Vent Stops", 4.00}, {"H", "Plunge Locks", 7.00}, {"S", "WOCD Locks", 18.00}};

/// For any door handle that is not in the frame's colour.
constexpr Decimal kOtherHandleNet = 25.00;
// A colour missing here still costs kOtherHandleNet, but its charge text then has no colour name.
constexpr NamedNet kHandleColours[] = {
    {"BN", "Chrome", 25.00},      {"BD", "Bronze", 25.00},      {"BK", "Black", 25.00},
    {"BW", "Black-White", 25.00}, {"BA", "Black-Adobe", 37.00},
};

/// On top of that.
constexpr NamedNet kContemporaryHandles[] = {
    {"CA", "Contemporary Adobe", 20.00},          {"CW", "Contemporary White", 20.00},
    {"CB", "Contemporary Black", 20.00},          {"CR", "Contemporary Oil Rubbed Bronze", 50.00},
    {"CN", "Contemporary Brushed Nickel", 50.00},
};

// The match is exact, including case and blanks. The result points into the table, which must
// outlive it, and is null when the code is not listed.
const NamedNet* lookUp(std::span<const NamedNet> table, std::string_view code) {
  for (const NamedNet& entry : table) {
    if (entry.code == code) return &entry;
  }
  return nullptr;
}

void addFinRemoval(WorkingUnit& unit, const Row& model) {
  // A sub-unit of a T-bar line is never charged for fin removal.
  const bool isPanel = unit.isSubUnit() && unit.run.line[ftbar];
  if (!sameAsOneOf(unit[frfin], {"T", "S"}) || isPanel) return;

  const std::string text = unit[frfin] == "T" ? "Remove Nailing Fin" : "Remove Flush Fin";
  // The net price needs an "F" flange without a J-channel. Any other unit falls through to the
  // catalogue price, even under these terms.
  if (unit.run.terms.finRemovalAtNet && unit[fsflange] == "F" && !unit[fjchannel]) {
    return unit.charge(text, unit.factor().exactList(kFinRemovalNet));
  }
  unit.chargeOption(text, "frfin", model[kxwin::frfin.pamt]);
}

void addVentStops(WorkingUnit& unit) {
  const NamedNet* stop = lookUp(kVentStops, unit[fvstop]);
  if (!stop) return;
  const OnFactor factor = unit.factor();
  unit.charge(
      fmt::format("{} ( {} / {} x {} )", stop->name, stop->net.text(2), factor.text(), unit[foperate]),
      factor.list(stop->net) * unit[foperate]);
}

// The charge covers every lite, so three lites at a net of 2.00 are listed from 6.00. The
// adjustment is added to the price separately and is not multiplied by the lites.
void addBreatherTubes(WorkingUnit& unit, Decimal net) {
  if (!unit[fbreather] || unit[fwindows] == kCombination) return;
  const OnFactor factor = unit.factor();
  const int lites = unit[fglass];
  unit.charge(fmt::format("Breather Tubes ( {} / {} x {} IGU{} )", net.text(2), factor.text(), lites,
                          lites > 1 ? "s" : ""),
              factor.list(net * lites));
  unit.run.price += unit.priceadjustment("fbreather", net);
}

void chargeNetOption(WorkingUnit& unit, std::string_view label, Decimal net) {
  const OnFactor factor = unit.factor();
  unit.charge(fmt::format("{} ( {} / {} )", label, net.text(2), factor.text()), factor.list(net));
}

void addKeyedLock(WorkingUnit& unit, Decimal net) {
  if (!unit[fkeylock] || unit.run.terms.freeKeyedLock) return;
  // The adjustment joins the net before the factor is applied. One that cancels the net, such as
  // -10.00 on 10.00, leaves no charge at all.
  const Decimal adjustment = unit.priceadjustment("fkeylock", net);
  if (net + adjustment == 0) return;
  chargeNetOption(unit, adjustment == 0 ? "Keyed Lock" : "Keyed Lock - Dealer Adjustment", net + adjustment);
}

void addDoorHandleColour(WorkingUnit& unit) {
  if (unit[fwindows] != kPatioDoor) return;
  const std::string colour = trim(unit[flckclr]);
  NamedNet handle;
  // A 6800 door and the "CO" colour start from 0, so they pay only for a contemporary handle, if
  // that.
  if (!is6800Door(unit[fmodelno]) && !codeIn(colour, "CO")) {
    const NamedNet* named = lookUp(kHandleColours, colour);
    handle = named ? *named : NamedNet{.net = kOtherHandleNet};
  }
  // Contemporary codes are not in kHandleColours, so "CA" first takes 25.00 and then adds 20.00,
  // for 45.00 net. On a 6800 door it is 20.00 alone.
  if (const NamedNet* contemporary = lookUp(kContemporaryHandles, colour)) {
    handle.name = contemporary->name;
    handle.net += contemporary->net;
  }
  if (handle.net <= 0) return;
  const OnFactor factor = unit.factor();
  unit.charge(fmt::format("{} lock({} Net / {} )", handle.name, handle.net.text(2), factor.text()),
              factor.list(handle.net));
}

// Kinds other than these three get no argon charge, even with the flag set.
void addArgon(WorkingUnit& unit, Decimal price) {
  const int kind = unit[fwindows];
  const bool charged = kind == kPatioDoor || kind == kSingleWindow || kind == kCombination;
  if (unit[fargon] && charged && !unit.run.terms.noArgonCharge) unit.addOption("fargon", price);
}

void addKrypton(WorkingUnit& unit, Decimal netPerSquareFoot) {
  if (!unit[fkargon]) return;
  const Decimal area = squareFeet(glassArea(unit.copy));
  // Rounded to cents before the factor is applied, so that the net in the text is the one charged:
  // 10.25 square feet at 3.33 is 34.1325, taken as 34.13.
  const Decimal net = roundToCents(area * netPerSquareFoot);
  const OnFactor factor = unit.factor();
  const std::string arithmetic = fmt::format(" ( {} IGU SF x {}) = {} / {} )", area.text(2),
                                             netPerSquareFoot.text(2), net.text(2), factor.text());
  // "Kyrpton" is how stored breakdowns spell it.
  unit.charge("Kyrpton" + arithmetic, factor.list(net));
  // This series pays the same amount a second time, as a charge of its own.
  if (unit[fline] == "QARN6") unit.charge("Krypton 6000 Series Adder" + arithmetic, factor.list(net));
}

// Separate from the "Plunge Locks" of kVentStops, which go by fvstop. A unit with both set is
// charged for both.
void addPlungeLocks(WorkingUnit& unit, Decimal net) {
  if (!unit[fplunglock]) return;
  const OnFactor factor = unit.factor();
  unit.charge(fmt::format("Plunge Lock ( {} / {} )", net.text(2), trimmedStr(factor.value(), 3, 2)),
              factor.list(net) * unit[foperate]);
}

}  // namespace

void applywinpriceadjustments(WorkingUnit& unit) {
  const std::optional<Row> found = unit.run.findModel(unit.stored[fmodelno]);
  if (!found) {
    // Without the model's row there are no prices to work from, so the run is marked and none of
    // the steps below is taken.
    unit.run.modelMissing = true;
    return reportModelNotInBook(unit.run);
  }
  const Row& model = *found;

  addFinRemoval(unit, model);
  if (unit[fcables]) unit.chargeOption("Cable Supports", "fcables", model[kxwin::fcbls.pamt]);
  addVentStops(unit);
  addBreatherTubes(unit, model[kxwin::fbtub.pamt]);
  addKeyedLock(unit, model[kxwin::fklck.pamt]);
  addDoorHandleColour(unit);
  if (unit[fhardware]) unit.chargeOption("Hardware", "fhardware", model[kxwin::fhdwr.pamt]);
  if (unit[fhandles]) unit.addOption("fhandles", model[kxwin::fhndl.pamt]);
  addArgon(unit, model[kxwin::farg.pamt]);
  addKrypton(unit, model[kxwin::fkar.pamt]);
  if (unit[fvntl]) chargeNetOption(unit, "Ventilator", model[kxwin::fvntl.pamt]);
  addPlungeLocks(unit, model[kxwin::fpllk.pamt]);
}

}  // namespace rvde::pricing
