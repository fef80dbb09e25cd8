#include "option_text/document_glazing.h"

#include <fmt/core.h>

#include "option_text/coating_items.h"
#include "option_text/glass_items.h"
#include "option_text/package_items.h"

namespace rvde::option_text {
namespace {

enum class GlassPackage { None, Valtis, Solar, Best };

bool hasAnyValtis(const Row& unit) {
  return hasValtisGlass(unit, Lite::Fixed) || hasValtisGlass(unit, Lite::Vent);
}

GlassPackage glassPackageOf(const Row& line) {
  const std::string code = trim(line[fpackname]);
  if (hasAnyValtis(line)) {
    const bool both = hasValtisGlass(line, Lite::Fixed) && hasValtisGlass(line, Lite::Vent);
    return both && occursInAnyCase(code, "P1N") ? GlassPackage::Valtis : GlassPackage::None;
  }
  if (occursInAnyCase(code, "SS1")) return GlassPackage::Solar;
  return occursInAnyCase(code, "R4 BEST") ? GlassPackage::Best : GlassPackage::None;
}

/// A lite with a coating of its own has left the package, and is dual glazed.
bool hasOwnCoating(const Row& unit, Lite lite) {
  return !isBlank(unit[fieldsOf(lite).lowE]);
}

bool packageCallsOutTempering(const Row& line) {
  const GlassPackage package = glassPackageOf(line);
  if (package != GlassPackage::Valtis) return package != GlassPackage::None;
  return !hasOwnCoating(line, Lite::Fixed) && !hasOwnCoating(line, Lite::Vent);
}

Lites packageTempering(const Description& text) {
  if (!text.isLine() || !packageCallsOutTempering(text.line)) return {};
  return {LitePhrases{.tempering = temperedOnlyCallout(text, Lite::Fixed)},
          LitePhrases{.tempering = temperedOnlyCallout(text, Lite::Vent)}};
}

std::string gasAndSpacer(const Row& line, std::string_view separator = " / ") {
  const std::string gas = gasFilledWords(line);
  return fmt::format("{}{}Endur-IG Spacer )", gas, gas.empty() ? "" : separator);
}

void valtisPackageLites(Description& text) {
  const Row& line = text.line;
  const std::string which = litesInPackage(line);
  const std::string gas = gasAndSpacer(line, "  / ");
  if (!hasThreePanes(line)) return text.add(fmt::format("Dual Glaze{}: ( {}", which, gas));
  text.add(
      fmt::format("Valtis Glass Package{}: ( Neat / {} / Triple Glaze IGU's / LoE 366 / 180 / Valtis / {}",
                  which, preserveWords(line), gas));
}

/// "IGU's", "Top  IGU" or "Vent IGU"; nothing when no lite has left the package.
std::string litesOutsidePackage(const Row& line) {
  const bool fixed = hasOwnCoating(line, Lite::Fixed);
  const bool vent = hasOwnCoating(line, Lite::Vent);
  const bool overUnder = line[forientn] == "O";
  if (fixed && vent) return "IGU's";
  if (vent) return overUnder ? "Bottom  IGU" : "Vent IGU";
  if (!fixed) return "";
  if (line[fglass] == 1) return " IGU";
  return overUnder ? "Top  IGU" : "Fixed IGU";
}

void valtisGlazing(Description& text) {
  const Row& line = text.line;
  if (!hasOwnCoating(line, Lite::Fixed) || (hasLite(line, Lite::Vent) && !hasOwnCoating(line, Lite::Vent))) {
    valtisPackageLites(text);
  }
  const std::string outside = litesOutsidePackage(line);
  if (!outside.empty()) text.add(fmt::format("Dual Glaze {} ( {}", outside, gasAndSpacer(line)));
  temperingOfLites(text, packageTempering(text));
}

void dualGlazing(Description& text) {
  const Row& line = text.line;
  if (line[fglovride1] == "TS") {
    text.add("Sound Glass Package - " + soundPanes(line));
  } else if (sameAsOneOf(line[fglovride1], {"TE", "TZ"})) {
    glazingUpgrade(text);
  } else if (hasLite(line, Lite::Fixed)) {
    text.add("Dual Glaze IGU's ( " + gasAndSpacer(line));
  }
}

void namedPackage(Description& text, GlassPackage package) {
  const Row& line = text.line;
  const bool solar = package == GlassPackage::Solar;
  std::vector<std::string> pieces = {preserveWords(line)};
  if (solar) pieces.emplace_back("Foam Filled Frame");
  if (hasObscureLite(line)) {
    pieces.push_back(properCase(trim(line[fgldesc1])) + " / LoE i81");
  } else {
    pieces.emplace_back(solar ? "LoE 180 / LoE i89" : "LoE 366 / LoE i89");
  }
  const std::string gas = gasFilledWords(line);
  if (!gas.empty() && mayHoldGas(text)) pieces.push_back(gas);

  const std::string name = solar ? "Zadav Eruviv" : trim(line[fpackname]);
  text.add(fmt::format("{} Package: ( {} )", name, join(pieces, " / ")));
  temperingOfLites(text, packageTempering(text));
}

bool packageNamesAllGlass(const Row& unit) {
  const std::string code = trim(unit[fpackname]);
  if (!unit[fppackage] || !occursInAnyCase(code, "P1N SS1") || hasAnyValtis(unit)) return false;
  if (unit[fglassty1] != "CL" || hasObscureLite(unit)) return false;
  const bool ownCoating =
      hasOwnCoating(unit, Lite::Fixed) || (hasLite(unit, Lite::Vent) && hasOwnCoating(unit, Lite::Vent));
  return !(beginsWith(code, "P1N") && ownCoating);
}

}  // namespace

void documentGlazing(Description& text) {
  const Row& line = text.line;
  const GlassPackage package = glassPackageOf(line);
  if (package == GlassPackage::Valtis) {
    valtisGlazing(text);
  } else if (hasThreePanes(line)) {
    tripleGlazing(text);
    gasFill(text);
  } else {
    dualGlazing(text);
  }

  if (package == GlassPackage::Solar || package == GlassPackage::Best) {
    namedPackage(text, package);
  } else if (!hasSoundPanes(line, Lite::Fixed) && !beginsWith(line[fpackname], "P1N")) {
    if (hasThreePanes(line)) text.add("Triple Glaze IGU's");
    gasFill(text);
  }
}

void documentGlass(Description& text) {
  if (packageNamesAllGlass(text.unit)) return;
  coating(text);

  const Lites lites = text.isOneUnit() && !text.isTBarLine() ? litesOf(text) : packageTempering(text);
  if (!hasSoundPanes(text.unit, Lite::Fixed)) {
    const bool oneWindow = !text.isLine() || text.line[fwindows] <= 1;
    glassOfLites(text, lites, oneWindow ? Thickness::Shown : Thickness::LeftOut);
  }
  temperingOfLites(text, lites);
  frost(text);
  preserve(text);
}

}  // namespace rvde::option_text
