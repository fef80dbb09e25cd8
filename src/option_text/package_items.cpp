/*
 * Writes the glass packages as a heading item followed by items indented with three blanks. The
 * summary goes through `summaryGlazing` and `summaryPackages`, the sentence through
 * `sentencePackages`, and they share the wording helpers at the end. Nothing is kept between
 * calls: the functions read the row's codes and add to the text they are given, so the order of
 * the `add` calls is the order the reader sees.
 */
#include "option_text/package_items.h"

#include <algorithm>

#include "option_text/coating_items.h"
#include "option_text/glass_items.h"

namespace rvde::option_text {
namespace {

/// These keep their three blanks even after a comma.
void addIndented(Description& text, std::initializer_list<std::string> items) {
  for (const std::string& item : items) text.add("   " + item);
}

// The trimmed name is looked for inside `list`, in any letter case, so one call can cover several
// packages: "best" is found in "R4 BEST".
bool hasPackage(const Row& unit, std::string_view list) {
  return occursInAnyCase(trim(unit[fpackname]), list);
}

enum class Glass { Valtis, Other };

// A lite that the row does not have counts for neither kind, so a row without lites gives false
// for both.
bool hasLiteOf(const Row& unit, Glass glass) {
  return std::ranges::any_of(kBothLites, [&](Lite lite) {
    return hasLite(unit, lite) && hasValtisGlass(unit, lite) == (glass == Glass::Valtis);
  });
}

void valtisSummary(Description& text) {
  const Row& line = text.line;
  // A lite with a code in `flowe1` or `flowe2` has glass of its own; a blank one goes with the
  // package.
  const bool fixedIsOwn = !isBlank(line[flowe1]);
  const bool ventIsOwn = !isBlank(line[flowe2]);
  const bool packageGlass =
      (beginsWith(trim(line[flowe]), "P1N") && !fixedIsOwn) || (hasLite(line, Lite::Vent) && !ventIsOwn);
  if (packageGlass) {
    text.add("Valtis Glass Package" + litesInPackage(line) + ":");
    addIndented(text, {line[fpreserve] ? "Neat /  Preserve" : "Neat / NO Preserve"});
  }

  if (hasLiteOf(line, Glass::Valtis) || !hasThreePanes(line)) {
    addIndented(text, {"Dual Glaze IGU's"});
  } else if (packageGlass) {
    addIndented(text, {"Triple Glaze IGU's", "LoE 366 / 180 / Valtis"});
    // At most one lite can have its own glass here, because `packageGlass` is false when both do.
    // Testing `fixedIsOwn` alone therefore tells top from bottom.
    if (fixedIsOwn || ventIsOwn) text.add(fixedIsOwn ? "Dual Glaze Top IGU " : "Dual Glaze Bottom IGU ");
  } else {
    text.add("Dual Glaze IGU's");
  }
  addIndented(text, {gasFilledWords(line), "Endur-IG Spacer"});
}

void solarSummary(Description& text) {
  const Row& line = text.line;
  text.add("Zadav Eruviv Package:");
  addIndented(text, {preserveWords(line), "Foam Filled Frame",
                     hasObscureLite(line) ? "Obscure / LoE i89" : "LoE 180 / LoE i89",
                     line[fkargon] && !line[fargon] ? "Kryton Gas Filled" : gasFilledWords(line)});
}

void bestSummary(Description& text) {
  const Row& line = text.line;
  text.add(trim(line[fpackname]) + " Package:");
  addIndented(text,
              {preserveWords(line), hasLiteOf(line, Glass::Other) ? "Obscure / LoE i89" : "LoE 366 / LoE i89",
               gasFilledWords(line)});
}

}  // namespace

void summaryGlazing(Description& text) {
  // Rows with one of these packages get their glass from `summaryPackages`, so naming the panes
  // here too would say it twice.
  if (hasPackage(text.unit, "P1N SS1 XV4 R4")) return;
  if (text.unit[fglovride1] == "TS") {
    text.add("Sound Glass Package");
    addIndented(text, {soundPanes(text.unit)});
  } else if (hasThreePanes(text.unit)) {
    tripleGlazing(text);
  }
}

void summaryPackages(Description& text) {
  if (hasPackage(text.line, "P1N XV4")) valtisSummary(text);
  // The solar package is recognised by the glass code in `flowe`, the other two by the package
  // name.
  if (occursInAnyCase(trim(text.line[flowe]), "SS1")) solarSummary(text);
  if (hasPackage(text.line, "R4")) bestSummary(text);
}

void sentencePackages(Description& text) {
  const Row& line = text.line;
  const std::string film = preserveWords(line);
  const std::string gas = gasFilledWords(line);
  if (hasPackage(line, "P1N")) {
    text.add("Valtis Performance Package");
    addIndented(
        text, {"Neat / " + film, "Triple Glaze IGU's", "LoE 366 / LoE 180 / Valtis", gas, "Endur-IG Spacer"});
  }
  if (hasPackage(line, "SS1")) {
    text.add("Zadav Eruviv Package");
    addIndented(text, {film, "Foam Filled Frame", "LoE 180 / LoE i89", gas});
  }
  if (hasPackage(line, "R4 BEST")) {
    text.add(trim(line[fpackname]) + " Package");
    addIndented(text, {film, "LoE 366 / LoE i89", gas});
  }
}

std::string gasFilledWords(const Row& unit) {
  // Argon wins when both flags are set.
  if (unit[fargon]) return "Argon Gas Filled";
  return unit[fkargon] ? "Krypton Gas Filled" : "";
}

std::string soundPanes(const Row& unit) {
  // The heavier pane needs both a foam code of M or T and Valtis glass in the fixed lite.
  const bool heavy = occursInAnyCase(unit[ffoam], "M T") && hasValtisGlass(unit, Lite::Fixed);
  return heavy ? "5/32\" over 3/16\" IGU's" : "5/32\" over 1/8\" IGU's";
}

std::string litesInPackage(const Row& unit) {
  const bool overUnder = unit[forientn] == "O";
  // A code in `flowe1` takes the fixed lite out of the package, so the words name the other one:
  // with orientation "O" and `flowe1` filled, the result is " Bottom IGU".
  if (!isBlank(unit[flowe1])) return overUnder ? " Bottom IGU" : " Vent IGU";
  if (!isBlank(unit[flowe2])) return overUnder ? " Top IGU" : " Fixed IGU";
  return "";
}

}  // namespace rvde::option_text
