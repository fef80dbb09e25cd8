// The whole-order update of gas, breather tubes, hinges, spacers, locks, foam, ventilators, film, coastal
// hardware and vent stops.

#include "geometry/size_chain.h"
#include "packages/global_update_rules.h"
#include "packages/global_walk.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/open_order.h"

namespace rvde::global {
namespace {

// Gas and breather tubes, which exclude each other.

bool asksForGas(Run& run, const Row& record, Place) {
  return run.prompts(record, kxwin::farg.emsk) || run.prompts(record, kxwin::fkar.emsk);
}

/// The gas is the line's, which the push-down gives its units; a unit that takes gas has its line take it.
// Mends: a line with breather tubes would be ordered, and charged, with a gas fill that its tubes let out;
// the breather case and the gas list each keep the two apart, so it is never filled.
Written fillLine(Run& run, LineUnit rows, Place) {
  Row& line = rows.line;
  const bool breathes = line[fbreather];
  line.set(fargon, run.source.unit[fargon] && !breathes);
  line.set(fkargon, run.source.unit[fkargon] && !breathes);
  return {};
}

Written copyBreather(Run& run, LineUnit rows, Place) {
  const bool breathes = run.source.unit[fbreather];
  rows.unit.set(fbreather, breathes);
  rows.unit.set(fargon, !breathes);
  rows.unit.set(fkargon, false);
  return {};
}

// Foam.

constexpr std::string_view kFoamNote =
    // "avaiable" as dealers have always read it.
    "The new Foam selection has been applied to all products where the new Foam selection is avaiable.";

/// The foam codes of the models of a line, by its family.
std::string_view foamsOf(const Row& line) {
  const std::string family = upper(firstChars(line[fmodelno], 2));
  if (sameAsOneOf(family, {"46", "47"})) return "TM";
  if (sameAsOneOf(family, {"11", "12", "31", "32", "OM", "NM"})) return "TMF";
  if (sameAsOneOf(family, {"10", "30", "33", "34", "35", "38", "60", "61", "62", "63"})) return "MF";
  return "F";
}

/// The nearest foam to `wanted` that the line's models have: T gives way to M, and M to F.
std::string nearestFoam(std::string_view wanted, std::string_view available) {
  if (wanted == "T" && contains(available, "T")) return "T";
  if (sameAsOneOf(wanted, {"T", "M"}) && contains(available, "M")) return "M";
  return "F";
}

/// Only T, M and F are foams. A door of 46 or 47 always has some.
std::optional<std::string> foamOfSingle(const Row& line, const std::string& wanted) {
  if (sameAsOneOf(wanted, {"T", "M"})) return nearestFoam(wanted, foamsOf(line));
  if (wanted == "F" && !beginsWithOneOf(line[fmodelno], {"46", "47"})) return "F";
  return std::nullopt;
}

/// Units whose second figure is 0 or 3, such as pictures and fixed lites, have no sash to fill.
std::string foamOfUnit(const Row& line, const Row& unit, const std::string& wanted) {
  if (wanted == "T" && sameAsOneOf(std::string(1, charAt(unit[fmodelno], 2)), {"0", "3"})) return "F";
  return nearestFoam(wanted, foamsOf(line));
}

/// The foam that a record takes for `wanted`: the nearest that its line's models have. Nothing where it
/// keeps its own, as a line of the 46 or 47 models, which always has some, does for "F".
std::optional<std::string> foamFor(const LineUnit& rows, Place place, const std::string& wanted) {
  if (place == Place::Single) return foamOfSingle(rows.line, wanted);
  if (place == Place::Line) return nearestFoam(wanted, foamsOf(rows.line));
  return foamOfUnit(rows.line, rows.unit, wanted);
}

Written copyFoam(Run& run, LineUnit rows, Place place) {
  const std::optional<std::string> foam = foamFor(rows, place, trim(run.source.unit[ffoam]));
  if (foam) rows.unit.set(ffoam, *foam);
  return {};
}

void updateFoam(Run& run, const Case& option) {
  run.warning = kFoamNote;
  walk(run, option);
}

// Ventilator bars, which take glass height.

Written fitVentilator(Run& run, LineUnit rows, Place place) {
  if (!BarFits(run.session, rows.unit)) {
    ++run.barsNotFitting;
    return {.done = place == Place::Single, .followed = false};
  }
  rows.unit.copyField(fvntl, run.source.unit);
  // Mends: the bar's deduction comes off the glass height; repriced alone, the record would keep glass sized
  // without it and its glass would be ordered too tall.
  sizeUnit(run.session, run.order.header(), rows);
  return {};
}

// Tests that go by the model number alone, or by a dealer's own rule.

Test promptsOrOverridden(const TextField& mask, std::string_view option) {
  return [&mask, option](Run& run, const Row& record, Place) {
    return run.promptsOrOverridden(record, mask, option);
  };
}

bool takesCoastalHardware(Run&, const Row& record, Place place) {
  const std::string model = record[fmodelno];
  const bool isMull = place != Place::Unit && beginsWithOneOf(upper(model), {"RMULL", "SMULL"});
  return (occursIn(std::string(1, charAt(model, 2)), "458") || isMull) && record[fsashes] > 0;
}

bool takesVentStop(Run& run, const Row& record, Place) {
  return run.promptsOrOverridden(record, kxwin::fvstp.emsk, "FVSTOP") && record[foperate] > 0 &&
         !beginsWithOneOf(record[fmodelno], {"38", "46", "47", "58"});
}

const Case kCases[] = {
    {.key = "FARGON",
     .tag = "Argon / Krypton",
     .logged = fargon,
     .test = asksForGas,
     .write = fillLine,
     .followUps = {.single = P | R, .line = P | R}},
    {.key = "FBREATHER",
     .tag = "Breather Tubes",
     .logged = fbreather,
     .test = promptTest(kxwin::fbtub.emsk),
     .write = copyBreather,
     .followUps = {.single = R, .line = R}},
    {.key = "FHARDWARE",
     .tag = "Casement Egress Hinge",
     .logged = fhardware,
     .test = promptTest(kxwin::fhdwr.emsk),
     .write = copies({fhardware}),
     .followUps = {.single = R, .line = R}},
    {.key = "FGLSPACER",
     .tag = "Spacer Color",
     .logged = fglspacer,
     .test = promptTest(kxwin::fgspc.emsk),
     .write = copies({fglspacer}),
     .followUps = {.single = R, .line = R}},
    {.key = "FPLUNGLOCK",
     .tag = "Plunge Locks",
     .logged = fplunglock,
     .test = promptTest(kxwin::fpllk.emsk),
     .write = copies({fplunglock}),
     .followUps = {.single = R, .line = R}},
    {.key = "FFOAM",
     .tag = "Foam Fill",
     .logged = ffoam,
     .test = promptsOrOverridden(kxwin::ffoam.emsk, "FFOAM"),
     .write = copyFoam,
     .followUps = {.single = R, .line = R},
     .own = updateFoam},
    {.key = "FVNTL",
     .tag = "Ventilator Bar",
     .logged = fvntl,
     .test = promptsOrOverridden(kxwin::fvntl.emsk, "FVNTL"),
     .write = fitVentilator,
     .followUps = {.single = R, .line = R}},
    {.key = "FPRESERVE",
     .tag = "Preserve",
     .logged = fpreserve,
     .test = promptTest(kxwin::fpsv.emsk),
     .write = copies({fpreserve}),
     .followUps = {.single = R, .line = R}},
    {.key = "FCOASTAL",
     .tag = "Coastal Hardware",
     .logged = fcoastal,
     .test = takesCoastalHardware,
     .write = copies({fcoastal}),
     .followUps = {.single = R, .line = R}},
    {.key = "FVSTOP",
     .tag = "Vent Stops",
     .logged = fvstop,
     .test = takesVentStop,
     .write = copies({fvstop}),
     .followUps = {.single = R, .line = R}},
};

}  // namespace

std::span<const Case> optionCases() {
  return kCases;
}

}  // namespace rvde::global
