/*
 * Builds the rows of the low-E coating prompt for dual, triple and garden glass, and picks the row
 * to show. The dual path runs the glass grid through a test chosen by model, package and series,
 * sorts what is left, and shows the stored code or else a fallback for the package. The triple
 * path expands a string of pane codes into captions. Only the triple path changes the order: where
 * the stored code is not offered, it puts the row shown on the line and among the last-chosen
 * values.
 */
#include "option_controls/glass/coating_choices.h"

#include <algorithm>
#include <functional>

#include "option_controls/glass/glass_rules.h"
#include "packages/valtis.h"
#include "platform/base/text.h"
#include "schema/glass_tables.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"
#include "session/open_order.h"

namespace rvde::glass {
namespace {

// Finding a row.

template <class Test>
std::optional<int> firstRow(const ChoiceList& choices, Test test) {
  const auto found = std::ranges::find_if(choices, test);
  if (found == choices.end()) return std::nullopt;
  return static_cast<int>(found - choices.begin());
}

std::optional<int> rowOfCode(const ChoiceList& choices, std::string_view code) {
  return firstRow(choices, [code](const Choice& row) { return sameTextAnyCase(row.code, code); });
}

/// The first row whose caption or code begins so, or else the first of all.
int rowBeginning(const ChoiceList& choices, std::string_view start) {
  // The first match in list order wins. The dual list is sorted downwards, so a start of "366"
  // meets "366N" before "366".
  const auto begins = [start](const Choice& row) {
    return beginsWith(row.caption, start) || beginsWith(row.code, start);
  };
  return firstRow(choices, begins).value_or(0);
}

// Two panes.

struct PackageCoating {
  std::string_view package;
  std::string_view coating;
};

constexpr PackageCoating kDualFallbacks[] = {
    {"STRIP", "366"}, {"CPLUS", "366"}, {"QM", "366N"},   {"MR", "270N"},
    {"NP", "270"},    {"R4", "366N"},   {"BEST", "366N"}, {"BETTR", "270"},
    {"GOOD", "270"},  {"TORVA", "180"}, {"ZELKA", "366"}, {"PAVEN", "3C1N"},
};

using CoatingTest = std::function<bool(const std::string& code)>;

// A part of a listed code is admitted too: a list that holds "366N" also lets "366" through.
CoatingTest codesWithin(std::string list) {
  return [list = std::move(list)](const std::string& code) { return codeIn(code, list); };
}

/// Empty where the line may have every coating.
CoatingTest admittedCoatings(const Row& line) {
  const std::string model = trim(line[fmodelno]);
  const std::string package = line[fpackname];
  // The leading blank keeps the added codes apart from the code before them: for QARN6, ofQm
  // becomes "366N 452N i81N i85N 31N". ofDoors takes the same ending, and ofWindows is ofDoors
  // with 180N in front.
  const std::string ofSeries = trim(line[fline]) == "QARN6" ? " i85N 31N" : "";
  const std::string ofQm = "366N 452N i81N" + ofSeries;
  const std::string ofDoors = "240N 340N 270N 366N 452N i81N i84N i87N" + ofSeries;
  const std::string ofWindows = "180N " + ofDoors;

  // The order of the tests matters from here on, since the first that fits decides. A patio door
  // in QM gets the short list before the wider package tests are reached.
  if (isPatioDoor(line) && codeIn(package, "QM")) return codesWithin(ofQm);
  if (model == "3310T") {
    // Whole codes are compared here, unlike in codesWithin, so "270N" and a plain "366" stay out.
    return [](const std::string& code) { return sameAsOneOf(code, {"270", "340N", "366N", "452N"}); };
  }
  if (codeIn(package, "NP") && beginsWith(model, "38")) return codesWithin("270N");
  // From here on a package no longer narrows the list of such a line. The null test is what
  // dualCoatings reads as no limit.
  if (isIgu(line)) return nullptr;
  if (codeIn(package, "MR SD")) return codesWithin(isPatioDoor(line) ? ofDoors : ofWindows);
  if (codeIn(package, "STRIP,CPLUS")) return codesWithin(charsAt(model, 2, 2) == "38" ? ofDoors : ofWindows);
  if (codeIn(package, "QM SD")) {
    // "i81" would pass as a part of "i81N", so it is turned away by name.
    return [ofQm](const std::string& code) { return codeIn(code, ofQm) && code != "i81"; };
  }
  if (isDoorLite(line)) return [](const std::string& code) { return !codeIn(code, "i81N"); };
  return nullptr;
}

ChoiceList dualCoatings(const Session& session, const Row& line) {
  const CoatingTest admits = admittedCoatings(line);
  ChoiceList coatings;
  for (const Row& row : session.reference(igagrid::table).rows()) {
    if (!beginsWithAnyCase(row[igagrid::fprompt], "L")) continue;
    const std::string code = trim(row[igagrid::flowe]);
    if (!admits || admits(code)) coatings.push_back({row[igagrid::flowenm], code});
  }
  // Only the caption changes. The code under it stays, so rowOfCode still finds the row.
  if (!admits && isIgu(line)) {
    const auto isR4 = [](const Choice& row) { return beginsWith(row.caption, "i89 / LoE3 366 NEAT"); };
    if (const std::optional<int> row = firstRow(coatings, isR4))
      coatings[*row].caption = "(R4) i89/LoE3-366N";
  }
  // Codes are compared in upper case, which puts the "i" codes ahead of those that begin with a
  // digit. "None" is added after the sort so that it stays last, where offerDualCoatings expects
  // it for a door lite with no coating stored.
  std::ranges::stable_sort(coatings, std::greater{}, [](const Choice& row) { return upper(row.code); });
  if (trim(line[fmodelno]) != "3310T" && !isPatioDoor(line)) coatings.push_back({"None", "NO"});
  return coatings;
}

// While the line has no first glass type, the type last chosen on the order can answer for it. The
// line's own two types count in any case.
bool hasPerformanceGlass(const OpenOrder& order, const Row& line) {
  constexpr std::string_view kTypes = "81 84 85 87 P1 S1";
  if (isBlank(line[fglassty1]) && codeIn(order.lastChosen().text("fglassty"), kTypes)) return true;
  return codeIn(line[fglassty1], kTypes) || codeIn(line[fglassty2], kTypes);
}

/// The code under which a coating on Valtis glass is listed. Empty for a coating that Valtis does not take.
std::string listedValtisCode(const std::string& coating) {
  // The first family whose base coating or glass type occurs in the stored text decides. The N is
  // kept only where the whole text is one of the two neat forms: for glass type 81, "i81N" stays
  // "i81N" and "i81" stays "i81".
  for (const ValtisFamily& family : kValtisFamilies) {
    const std::string listed = "i" + std::string(family.glassType);
    if (!contains(coating, family.coating) && !contains(coating, family.glassType)) continue;
    const bool neat = coating == std::string(family.coating) + "N" || coating == listed + "N";
    return neat ? listed + "N" : listed;
  }
  return "";
}

// The trimmed package has to equal a table entry; a part of one is not enough here. A patio door
// gets 366N whatever its package.
std::string_view dualFallback(const Row& line) {
  if (isPatioDoor(line)) return "366N";
  const auto* row = std::ranges::find(kDualFallbacks, trim(line[fpackname]), &PackageCoating::package);
  return row == std::end(kDualFallbacks) ? "" : row->coating;
}

// Three panes. A code names the outer, middle and inner pane, and ends in N for a Neat outer one.

constexpr std::string_view kCombinations = "1CC 2CC 2CCN 2C1 2C1N 2C2 2C2N BC1 3CC 3CCN 3C1 3C1N 3C2 3C2N";
// Appended to another string as it stands, so it needs the leading blank.
constexpr std::string_view kCombinationsWithoutSound = " 2CP 2CL DCC DC1 DC2";

struct PaneName {
  char code;
  std::string_view name;
};

// combinationName uses the entry it finds without a test, so each pane character in the
// combination strings must have one here.
constexpr PaneName kPaneNames[] = {{'1', "180"}, {'2', "270"}, {'3', "366"},  {'B', "340"}, {'D', "452"},
                                   {'C', "No"},  {'I', "i89"}, {'P', "P516"}, {'L', "LAM"}};

/// "270 Neat - No - 180" for "2C1N".
std::string combinationName(std::string_view code) {
  std::vector<std::string> panes;
  // The cut keeps a closing N from being looked up as a pane.
  for (const char pane : code.substr(0, kTriplePanes)) {
    panes.emplace_back(std::ranges::find(kPaneNames, pane, &PaneName::code)->name);
  }
  if (code.ends_with('N')) panes.front() += " Neat";
  return join(panes, " - ");
}

// The first case that fits wins. A QM package gets a short list unless the model begins with IGU.
// The other lines start from kCombinations, and a line marked "3S" stops there, while the rest
// gain five codes more, and QARN6 gains 1CP as well.
std::string combinationsOf(const Row& line) {
  const bool isQarn6 = beginsWith(line[fline], "QARN6");
  if (isQarn6 && beginsWith(line[fmodelno], "68")) return "31I 31IN 2C1 DCCN";
  if (codeIn(line[fpackname], "QM") && !beginsWith(line[fmodelno], "IGU")) {
    return isQarn6 ? "3C1 3C1N 3C2 3C2N 3CC" : "3C1 3C1N 32C 32CN";
  }
  std::string codes(kCombinations);
  if (line[fglovride1] == "3S") return codes;
  return codes.append(isQarn6 ? " 1CP" : "").append(kCombinationsWithoutSound);
}

/// For a line without a coating.
std::string_view firstCombination(const Row& line) {
  const std::string package = trim(line[fpackname]);
  if (package == "QM" && isPatioDoor(line)) return "31IN";
  return sameAsOneOf(package, {"QM", "R4", "BEST", "PAVEN"}) ? "3C1N" : "2C1N";
}

/// For a line whose coating is not offered.
std::string_view tripleFallback(const Row& line) {
  const std::string package = line[fpackname];
  if (codeIn(package, "QM,R4,BEST")) return "3C1N";
  if (codeIn(package, "MR,SD")) return "2C1N";
  if (codeIn(package, "BETTR,GOOD ZELKA,TORVA")) return "2C1";
  return codeIn(package, "PAVEN") ? "3C1N" : "";
}

}  // namespace

bool isGardenLine(const Row& line) {
  return beginsWith(line[fline], "GRDN");
}

bool isDoorLite(const Row& line) {
  // The model is looked up within "LITE", not the other way round, so a longer model that merely
  // contains the word does not count.
  return codeIn(line[fmodelno], "LITE");
}

void offerDualCoatings(Prompt& list) {
  const Row& line = list.line();
  const std::string stored = trim(line[flowe]);
  list.choices = dualCoatings(list.session(), line);
  if (isDoorLite(line) && stored.empty()) return list.selectAt(static_cast<int>(list.choices.size()) - 1);

  const std::string listed = hasPerformanceGlass(list.order(), line) ? listedValtisCode(stored) : stored;
  list.selectAt(rowOfCode(list.choices, listed).value_or(rowBeginning(list.choices, dualFallback(line))));
}

void offerTripleCoatings(Prompt& list) {
  Row& line = list.line();
  list.choices.clear();
  for (const std::string& code : words(combinationsOf(line))) {
    list.choices.push_back({combinationName(code), code});
  }

  const std::string stored = trim(line[flowe]);
  const std::optional<int> row = rowOfCode(list.choices, stored.empty() ? firstCombination(line) : stored);
  // A row found is only selected: a line without a coating keeps its field blank until the prompt
  // is updated.
  if (row) return list.selectAt(*row);

  // "2C1" stands ahead of "2C1N" in kCombinations, so a fallback of "2C1" lands on the plain
  // combination there.
  list.selectAt(rowBeginning(list.choices, tripleFallback(line)));
  line.set(flowe, list.value());
  list.order().lastChosen().set("flowe", list.value());
}

void offerGardenCoatings(Prompt& list) {
  list.choices = {{"Dual Low-E", "DLE"}, {"Triple Low-E", "TLE"}};
  // A stored "TLE" selects the second row. A coating that begins neither row shows Dual Low-E, and
  // the line keeps what it had.
  list.selectAt(rowBeginning(list.choices, trim(list.line()[flowe])));
}

}  // namespace rvde::glass
