/*
 * Runs the low-E coating prompt. Building it chooses the list to offer, or locks it at "NO"; a
 * pick is stored and carried through to glass types, gas, glass sizes and price. Picks part into
 * garden, triple and dual, and the last two treat a line with several units apart from a single
 * one. A Valtis pick is stored as a base coating plus a glass type, not as the code listed. Rows
 * are written before the dependent lists are built again, and followUp comes after both, so that
 * it works from the new values.
 */
#include "geometry/glass_sizes.h"
#include "option_controls/entry_controls.h"
#include "option_controls/glass/coating_choices.h"
#include "option_controls/glass/glass_controls.h"
#include "option_controls/glass/glass_rules.h"
#include "option_controls/line_workspace.h"
#include "packages/offered_packages.h"
#include "packages/package_posting.h"
#include "packages/valtis.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"
#include "session/login.h"
#include "session/one_time_alerts.h"

namespace rvde {
namespace {

using namespace glass;

constexpr std::string_view kPerformanceTypes = "81 84, 85 87 P1 S1";
constexpr std::string_view kValtisTypes = "81,84,85,87";
constexpr std::string_view kFixedGlassPackages = "P1N XV4 SS1 R4 BEST";

// Both counts must agree: a line with units but a single window is treated as a single line.
bool isCombination(const Row& line) {
  return line[fnumunits] > 0 && line[fwindows] > 1;
}

void rememberCoating(const Prompt& list, std::string_view coating) {
  list.order().lastChosen().set("flowe", trim(coating));
}

void setClear(Row& row, Lite lite) {
  setGlass(row, lite, "CL", "CLEAR");
}

/// The upgrade, strength and gas follow the coating, and a package that fixes the glass takes two of them
/// over.
void rebuildDependentLists(LineWorkspace& form) {
  OptionPage& page = form.linePage();
  page.init({kUpgrade, kStrength, kGas});
  const bool isFixed = codeIn(form.line()[fpackname], kFixedGlassPackages);
  Prompt* upgrade = page.find(kUpgrade);
  // Only glass sold alone has its upgrade suspended or released here, while the gas follows the
  // package on every line. Both outcomes are assigned, so leaving a fixed package opens the
  // prompts again.
  if (upgrade != nullptr && isSoldAlone(form.line())) upgrade->suspended = isFixed;
  if (Prompt* gas = page.find(kGas)) gas->suspended = isFixed;
}

// Two panes.

/// Null for a code that does not stand for Valtis glass.
const ValtisFamily* valtisListedAs(std::string_view code) {
  // This gate has to come first, since the loop alone would take any code with a family's glass
  // type somewhere in it.
  if (!codeIn(code, "i81 i81N, i84, i84N, i85, i85N, i87, i87N")) return nullptr;
  for (const ValtisFamily& family : kValtisFamilies) {
    if (contains(code, family.glassType)) return &family;
  }
  return nullptr;
}

void takeValtis(Row& row, const ValtisFamily& family, std::string_view code) {
  // For the family of glass type 84, "i84N" stores the base coating with an N and puts type 84 on
  // the glass; "i84" stores the base coating alone. A strength already set is kept, and only a
  // blank one becomes 30.
  const bool neat = code == "i" + std::string(family.glassType) + "N";
  row.set(flowe, std::string(family.coating) + (neat ? "N" : ""));
  setGlass(row, Lite::Fixed, family.glassType, "VALTIS");
  if (row[fglass] > 1) setGlass(row, Lite::Vent, family.glassType, "VALTIS");
  if (isBlank(row[fglstr])) row.set(fglstr, "30");
}

/// Glass of `unfitTypes` does not go with a plain coating, and becomes clear.
void takePlainCoating(Row& row, std::string_view code, std::string_view unfitTypes) {
  row.set(flowe, code);
  // Off triple glass, 31N goes with clear glass alone, so both lites turn clear whatever they
  // held. With other coatings only a lite of an unfit type does.
  const bool onlyOnClear = row[fig_lites] != kTriplePanes && codeIn(code, "31N");
  for (const Lite lite : {Lite::Fixed, Lite::Vent}) {
    if (onlyOnClear || codeIn(row[fieldsOf(lite).glassType], unfitTypes)) setClear(row, lite);
  }
}

void takeCoating(Row& row, std::string_view code, std::string_view unfitTypes) {
  if (const ValtisFamily* family = valtisListedAs(code)) return takeValtis(row, *family, code);
  takePlainCoating(row, code, unfitTypes);
}

void resizeGlass(const Prompt& list, const Row& row) {
  comglassizes(list.session(), {list.line(), row});
  configurePanes(list, row);
}

void coatCombination(const Prompt& list, const std::string& code) {
  Row& line = list.line();
  // Worked out before takeCoating overwrites the coating and glass type that it compares.
  const bool isNew = !sameTextAnyCase(trim(line[flowe]), code) || codeIn(line[fglassty1], "81N,84N,85N,87N");
  for (Row& unit : list.order().unitsOf(line)) {
    takeCoating(unit, code, kPerformanceTypes);
    // Each unit replaces the coating remembered by the one before, so the last unit's stands
    // unless the line's own is remembered below.
    rememberCoating(list, unit[flowe]);
    resizeGlass(list, unit);
  }
  // The line is tested against the shorter list, so a P1 or S1 type on it outlasts a plain coating
  // that does not itself require clear glass, while the same type on a unit turns clear.
  takeCoating(line, code, kValtisTypes);
  if (isNew || valtisListedAs(code) != nullptr) rememberCoating(list, line[flowe]);
}

/// The order's dealer or the login account counts wherever it stands in the list's text, so a part of a
/// listed account counts too, as it does for every code list of the glass prompts.
bool sellsXvPackages(const OpenOrder& order) {
  const Session& session = order.session();
  return session.settings().occursInList(kXvPackageDealers, order.dealerNumber()) ||
         session.settings().occursInList(kXvPackageDealers, session.login().gaccountname);
}

void validateglassoa(const Prompt& list) {
  Prompt* thickness = list.page().find(kThickness);
  if (thickness == nullptr) return;
  Row& line = list.line();
  // Reads the package, which takeGlassPackage must therefore have set already. "P1N" holds the
  // thickness to the Valtis minimum; "XV4" only gets the list built again.
  if (contains(line[fpackname], "P1N"))
    line.set(fgloa1, heldToValtisMinimum(list.session(), line, line[fgloa1]));
  thickness->init();
}

void takeGlassPackage(const Prompt& list, std::string_view coating, const std::string& package) {
  Row& line = list.line();
  line.set(flowe, coating);
  line.set(fppackage, true);
  line.set(fpackname, package);
  setClear(line, Lite::Fixed);
  if (coating == "P1N") validateglassoa(list);
  // Comes last, once the coating, the package and the clear glass are on the line. Package "XV4"
  // is posted as "XV4_PACKAGE".
  postspecialglasspackage(list.order(), line, package + "_PACKAGE");
}

/// Glass that is sold alone has no package list: its coating says which package it has.
void coatLooseGlass(const Prompt& list, const std::string& code) {
  Row& line = list.line();
  // Both codes are stored as P1N; the dealer or login account decides only which package goes with
  // it.
  if (codeIn(code, "P1 P1N"))
    return takeGlassPackage(list, "P1N", sellsXvPackages(list.order()) ? "XV4" : "P1N");
  if (codeIn(code, "SS1")) return takeGlassPackage(list, "SS1", "SS1");

  const ValtisFamily* family = valtisListedAs(code);
  line.set(fppackage, family != nullptr);
  // Unlike takeValtis, this sets the fixed lite alone, leaves the strength as it is and remembers
  // no coating for the next line.
  if (family != nullptr) {
    line.set(flowe, std::string(family->coating) + (containsAnyCase(code, "N") ? "N" : ""));
    setGlass(line, Lite::Fixed, family->glassType, "VALTIS");
    return;
  }
  // A plain coating ends any package: the flag was cleared above, and the name goes with it.
  line.setBlank(fpackname);
  takePlainCoating(line, code, kPerformanceTypes);
  rememberCoating(list, code);
}

void coatSingleLine(const Prompt& list, const std::string& code) {
  Row& line = list.line();
  const ValtisFamily* family = valtisListedAs(code);
  // A model that begins with IG passes on to the tests below even with a Valtis code. Where it is
  // sold alone, coatLooseGlass settles its package flag as well.
  if (family != nullptr && !beginsWith(line[fmodelno], "IG")) {
    takeValtis(line, *family, code);
    line.setBlank(flowe1);
    line.setBlank(flowe2);
    rememberCoating(list, line[flowe]);
  } else if (isSoldAlone(line)) {
    coatLooseGlass(list, code);
  } else {
    takePlainCoating(line, code, kPerformanceTypes);
    rememberCoating(list, code);
  }
  resizeGlass(list, line);
}

// The first lite's Valtis type is passed on as it is, but one on the second lite alone gives "81",
// whichever it was. hasPerformanceGlass reads the result for a line whose first glass type is
// still blank.
std::string glassTypeForNextLine(const Row& line) {
  if (isValtis(line[fglassty1])) return line[fglassty1];
  if (isValtis(line[fglassty2])) return "81";
  for (const std::string type : {"P1", "S1"}) {
    if (line[fglassty1] == type || line[fglassty2] == type) return type;
  }
  return "CL";
}

void changeDualCoating(Prompt& list, const std::string& code) {
  LineWorkspace& form = list.form();
  (isCombination(list.line()) ? coatCombination : coatSingleLine)(list, code);
  // Read only after the coating is taken, because that step may have turned the glass to Valtis or
  // to clear.
  list.order().lastChosen().set("fglassty", glassTypeForNextLine(list.line()));

  for (int page = 1; page <= form.pageCount(); ++page) form.findPage(page)->init({kType1, kType2});
  rebuildDependentLists(form);
  checkandupdateblindcontrols(form);
  followUp(list, Then::Reprice | Then::Reword);
}

// Three panes.

void setAllGlass(Row& row, std::string_view glassType, std::string_view description) {
  setGlass(row, Lite::Fixed, glassType, description);
  if (row[fglass] > 1) return setGlass(row, Lite::Vent, glassType, description);
  // Without a second lite its type is blanked, so that no earlier glass lingers there.
  row.setBlank(fglassty2);
}

void takeCombination(const Prompt& list, Row& row, const std::string& code) {
  row.set(flowe, code);
  if (beginsWithOneOf(code, {"2CP", "1CP"})) setAllGlass(row, "P5", "P516 OBSCURE");
  if (codeIn(code, "31IN")) setAllGlass(row, "81", "VALTIS");

  // These combinations bring or allow glass other than clear. "2CP" has just set P5, which must
  // survive the loop; a later change to "2C1N" finds P5 there and turns it clear.
  const bool onlyOnClear = !codeIn(code, "1CP,2CP,31IN,32C,32CN");
  for (const Lite lite : {Lite::Fixed, Lite::Vent}) {
    if (lite == Lite::Vent && row[fglass] <= 1) continue;
    const std::string type = row[fieldsOf(lite).glassType];
    if (isBlank(type) || (onlyOnClear && type != "CL")) setClear(row, lite);
  }
  // A unit's gas goes by the breather and coating of the whole line, not by its own row.
  const Row& line = list.line();
  refillGas(row, line[fbreather] || list.order().lastChosen().isOn("fbreather") || line[flowe] == "NO");
}

void updaterefresh_tg(Prompt& list, const std::string& code) {
  LineWorkspace& form = list.form();
  Row& line = list.line();
  rememberCoating(list, code);
  if (isCombination(line)) {
    // Set ahead of the loop, because takeCombination reads the line's coating when it refills the
    // gas of each unit.
    line.set(flowe, code);
    for (Row& unit : list.order().unitsOf(line)) {
      takeCombination(list, unit, code);
      // Settles: a glass type list sets its own lock each time it is built, and a triple build that leaves
      // one glass locks it until a later build opens it again; the combination does not open it in edit mode.
      if (OptionPage* page = form.findPage(unit[funitno] + 1)) page->init({kType1, kType2});
      configurePanes(list, unit);
    }
  } else {
    takeCombination(list, line, code);
  }

  list.page().init({kType1, kType2});
  rebuildDependentLists(form);
  configurePanes(list, line);
  followUp(list, Then::Reprice | Then::Reword);
  if (isIgu(line)) recheckIguThickness(form);
}

// The list.

void initCoatings(Prompt& list) {
  Row& line = list.line();
  list.locked = isDoorLite(line) && line[fglassty1] != "CL";
  if (list.locked) {
    // Building the prompt writes here: a door lite whose glass is not "CL" has its coating
    // replaced by "NO" without any pick.
    line.set(flowe, "NO");
    list.choices.clear();
    list.setValue("NO");
  } else if (isGardenLine(line)) {
    // Garden is tested before triple, as in updaterefresh, so that a pick is taken by the branch
    // whose list it came from.
    offerGardenCoatings(list);
  } else if (isTripleGlazed(line)) {
    offerTripleCoatings(list);
  } else {
    offerDualCoatings(list);
  }
}

/// It also acts on the row that was shown already, which need not be the stored coating.
void updaterefresh(Prompt& list) {
  const std::string code = list.value();
  list.order().alerts().gfirstpricingalert = true;
  if (isGardenLine(list.line())) {
    list.line().set(flowe, code);
    followUp(list, Then::Reprice | Then::Reword);
  } else if (isTripleGlazed(list.line())) {
    updaterefresh_tg(list, code);
  } else {
    changeDualCoating(list, code);
  }
}

}  // namespace

// No field or follow-up is named here, because the stored form can differ from the code listed.
// updaterefresh writes the rows and calls followUp itself.
const OptionControl lstflowe{
    .whenBatched = WhenBatched::ShowAsAtFocus,
    .init = initCoatings,
    .update = updaterefresh,
    .dropsOnFocus = false,
    .scroll = PageScroll::Never,
};

}  // namespace rvde
