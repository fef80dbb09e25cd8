#include "pricing/substitutions.h"

#include <optional>

#include "geometry/lites.h"
#include "platform/base/format.h"
#include "pricing/option_codes.h"
#include "schema/order_fields.h"

namespace rvde::pricing {
namespace {

struct Substitution {
  /// Empty for a unit that qualifies but is a 4000 or 5000 already. As the field holds it, trailing blanks
  /// and all.
  std::string model;

  /// What stands between the two model numbers in the note.
  std::string reason;
  std::string productLine = "TEVR4";

  /// Only Ashmeadow's note names the unit's model without the trailing blanks of its field.
  bool namesTrimmedModel = false;
};

bool anyLoweCode(const WorkingUnit& unit, bool (*test)(std::string_view)) {
  return test(unit[flowe]) || test(unit[flowe1]) || test(unit[flowe2]);
}

bool isLowe270(std::string_view code) {
  return codeIn(code, "270N");
}

/// An upgrade is a coating whose first three characters are no part of the list, read in any case: a coating
/// typed "no" is no upgrade either.
bool isLoweUpgrade(std::string_view code) {
  return !occursInAnyCase(firstChars(code, 3), "   180 270 NO ");
}

bool hasValtisGlass(const WorkingUnit& unit) {
  return isValtisGlass(unit[fglassty1]) || isValtisGlass(unit[fglassty2]);
}

bool keepsItsModel(const WorkingUnit& unit) {
  const std::string model = trim(unit[fmodelno]);
  if (model == "3310T" || beginsWithOneOf(model, {"34", "35"})) return true;
  const bool upgradedDoor =
      beginsWith(model, "38") && (hasDecor(unit[faccy]) || codeIn(unit[fglassty1], "81,87,89"));
  return anyLoweCode(unit, isLowe270) && hasValtisGlass(unit) && !upgradedDoor;
}

/// The 4000 series has one picture window for the two of the other series.
std::string as4000Series(const std::string& model) {
  return charAt(model, 2) == '3' ? "40" + restFrom(model, 3) : "4" + restFrom(model, 2);
}

std::string asSolarModel(const std::string& model) {
  const std::string style = charsAt(model, 2, 3);
  if (style == "221") return "4622" + restFrom(model, 5);
  if (style == "121") return "4722" + restFrom(model, 5);
  if (style == "132") return "4732" + restFrom(model, 5);
  return "4" + restFrom(model, 2);
}

std::optional<Substitution> substitutionFor(const WorkingUnit& unit) {
  const PricingRun& run = unit.run;
  const std::string model = unit.copy.padded(fmodelno);
  const std::string family = unit[fline];
  const std::string package = trim(unit[fpackname]);
  const bool premium = beginsWithOneOf(model, {"4", "5"});

  if (codeIn(run.terms.dealer, "ASHMEDOW") && contains(model, "2310")) {
    return {{replaceAll(model, "2310", "2010"), "for Ashmeadow will convert and", family, true}};
  }
  if (!beginsWith(run.line[fmodelno], "6") && (codeIn(package, "R4,BEST") || hasValtisGlass(unit))) {
    if (premium) return Substitution();
    return {{as4000Series(model), fmt::format("with {} package or Valtis glass will convert and", package)}};
  }
  if (package == "SS1" && !premium) {
    return {{asSolarModel(model), "(SH or SL) with Solar package will convert and"}};
  }
  if (codeIn(family, "QARN1 TEVR2 QARN3") && anyLoweCode(unit, isLoweUpgrade)) {
    return {{as4000Series(model), "with Low-e upgrade - will"}};
  }
  if (codeIn(family, "QARN3") && beginsWith(model, "38") && hasDecor(unit[faccy]) && !run.terms.preferred) {
    return {{"4" + restFrom(model, 2), "being painted - will"}};
  }
  return {};
}

}  // namespace

void priceAs3000Series(WorkingUnit& unit) {
  const std::string model = unit[fmodelno];
  if (beginsWith(model, "6")) unit.copy.set(fmodelno, "3" + restFrom(model, 2));
}

void checkforloweglazingsubstitution(WorkingUnit& unit) {
  const Row& line = unit.run.line;
  if (line[fig_lites] != 3) return;
  if (!occursIn(charsAt(unit[fmodelno], 2, 1), "3,4,6,7") && line[fline] != "QARN6") return;

  const std::string strength =
      beginsWith(trim(unit[fglstr1]), "3S") ? "30" : strengthOf(unit.copy, Lite::Fixed);
  unit.copy.set(flowe, dualGlazedLowe(unit[flowe]));
  unit.copy.set(fig_lites, 0);
  unit.copy.set(fglstr1, sameText(unit[fglstr], strength) ? "" : strength);
}

void checkformodelsubstitution(WorkingUnit& unit) {
  if (keepsItsModel(unit)) return;

  PricingRun& run = unit.run;
  const std::optional<Substitution> substitution = substitutionFor(unit);
  run.lineBeforeSubstitution = substitution ? unit[fline] : "";
  if (!substitution || substitution->model.empty()) return;

  const std::string model = unit.copy.padded(fmodelno);
  run.note(fmt::format("Model Substitution ( {} {} price as model {} )",
                       substitution->namesTrimmedModel ? trim(model) : model, substitution->reason,
                       substitution->model));
  unit.copy.set(fmodelno, substitution->model);
  unit.copy.set(fline, substitution->productLine);
}

}  // namespace rvde::pricing
