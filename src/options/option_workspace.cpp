/*
 * Chooses and builds the option page for a line or for one of its units. displayoptions sends
 * accessories, hinged doors and windows their separate ways, and displayWindow then tries a page
 * fixed by the model, next the package's page, and last the standard list. The current line's
 * ginitialpackageselection steers both the choice of page and the posting of package glass, so it
 * is cleared only after the page that reads it has run.
 */
#include "options/option_workspace.h"

#include <fmt/core.h>

#include <algorithm>

#include "options/special_pages.h"
#include "options/window_pages.h"
#include "platform/base/text.h"
#include "schema/finish_codes.h"
#include "schema/kxwin.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/database.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

constexpr int kMulled = 9;
constexpr int kWarrantyPriority = 77;

using PageBuilder = void (*)(PageBuild&);

/// CPLUS starts in black.
void presetCplusColour(PageBuild& build) {
  // A colour already chosen holds back only the "BC" branch; a model that begins with "38" gets
  // "bk" and "NONO" on each build. The form's colour list, if it has one, is then set to whatever
  // the record holds.
  const std::string model = build.row[fmodelno];
  const bool colourChosen = !isBlank(build.order.lastChosen().text("fcolor"));
  if (!colourChosen && beginsWithOneOf(model, {"30", "31", "32", "33", "34", "35", "WM"})) {
    build.row.set(fcolor, "BC");
  } else if (beginsWith(model, "38")) {
    build.row.set(fcolor, "bk");
    setDecor(build.row, "NONO");
  }
  if (Prompt* colour = build.form.entries().find(entry::kColour)) colour->select(build.row[fcolor]);
}

PageBuilder pageOfPackage(std::string_view code) {
  return packagePageOf(code);
}

bool lineModelHas(const PageBuild& build, std::string_view piece) {
  return containsAnyCase(build.line[fmodelno], piece);
}

bool goesByPackage(const PageBuild& build) {
  // ADDMULL is ruled out first, because a package mark on the record or a fresh package choice
  // would otherwise keep such a line from its own page.
  if (lineModelHas(build, "ADDMULL")) return false;
  if (build.row[fppackage] || build.order.currentLine().ginitialpackageselection) return true;
  return lineModelHas(build, "LITE") || lineModelHas(build, "IGU");
}

/// The page that a model has whatever its options are, if it has one.
PageBuilder pageOfModel(const PageBuild& build) {
  const std::string model = trim(build.line[fmodelno]);
  // A null result here means that the model alone decides nothing, and the package's code is tried
  // next. "IG" is tested before "LITE", so a model that contains both gets the glass unit's page.
  if (goesByPackage(build)) {
    if (lineModelHas(build, "IG")) return display_igu_options;
    return lineModelHas(build, "LITE") ? display_lite_options : nullptr;
  }
  if (lineModelHas(build, "ADDMULL")) return display_add_mull;
  if (codeIn(model, "JAMBEXT FLATTRIM")) return display_add_accy;
  return codeIn(model, "BX/HOLD BX/SHIP") ? display_add_misc : nullptr;
}

/// The units of a line still have to get its package, so there the choice stays fresh.
void endPackageChoice(const PageBuild& build) {
  if (build.line[fnumunits] <= 0) build.order.currentLine().ginitialpackageselection = false;
}

/// False when the standard list is still to follow.
bool displayPackage(PageBuild& build) {
  const std::string code = upper(trim(build.row[fpackname]));
  if (const PageBuilder page = pageOfPackage(code)) {
    // The colour goes in before the page runs, so that its steps and the posting of the package
    // find it in the record.
    if (code == "CPLUS") presetCplusColour(build);
    page(build);
    endPackageChoice(build);
  }
  if (code == "SD") return false;
  if (!codeIn(build.row[fline], "GRDN")) return true;
  // After its package's page a GRDN line takes the standard list too. With the code now "SD",
  // which has no page, the next build shows the standard list alone.
  build.row.set(fpackname, "SD");
  return false;
}

/// A line that has left the package P1N gives up that package's glass.
void dropP1nGlass(Row& line) {
  // Blanking flowe below makes this test fail on the next build, so glass chosen after the line
  // left the package is not reset again.
  if (!codeIn(line[flowe], "P1N")) return;
  for (const FieldName field : std::initializer_list<FieldName>{
           flowe, flowe1, flowe2, fglstr1, fglstr2, fglovride1, fglovride2, fubrace, fppackage, fpackname}) {
    line.setBlank(field);
  }
  line.set(fig_lites, 0);
  line.set(fglstr, isDoorModel(line[fmodelno]) ? "31" : "22");
  line.set(fglassty1, "CL");
  line.set(fgldesc1, "CLEAR");
  // With one lite only the first glass type is reset to clear; with two or more the second is
  // reset as well.
  if (line[fglass] <= 1) return;
  line.set(fglassty2, "CL");
  line.set(fgldesc2, "CLEAR");
}

/// Older orders mark a mull's custom unit on the line, as a special opening.
void moveCustomMarkToUnit(const OpenOrder& order, Row& line) {
  // Clearing the opening also makes a second run do nothing.
  if (line[fwindows] != kMulled || line[fopening] != "S") return;
  line.setBlank(fopening);
  if (std::optional<Row> unit = unitNumbered(order, line, line[fliteno])) unit->set(fbasecal, "C");
}

void captionUnit(const PageBuild& build) {
  // The line's own page is number 1, so page 2 stands for unit 1 and its list entry is
  // "lblFmodelno1".
  const int number = build.page.number() - 1;
  const bool isTransom =
      number == 1 && beginsWithOneOf(build.line[fmodelno], {"3421T", "3422T", "3521T", "3522T"});
  const std::string caption = isTransom ? "(1) Transom Unit" : unitCaption(build.page);
  if (Prompt* listed = build.form.linePage().find(fmt::format("lblFmodelno{}", number)))
    listed->look.caption = caption;

  if (!between(build.line[fwindows], 3, kMulled)) return;
  const bool hasUnits = !build.order.unitsOf(build.line).empty();
  // A line without unit records has nothing to describe yet, so its tab shows just a number, such
  // as "#2".
  build.page.caption = hasUnits ? caption : fmt::format("#{}", build.form.activePage().number());
}

bool isScreenOrderAtPlant(const PageBuild& build) {
  return build.session.database().gplantdatabase && build.order.header()[fordercat] == "D";
}

void startPage(PageBuild& build) {
  if (!build.page.isLinePage()) captionUnit(build);
  if (build.order.header()[fpriority] == kWarrantyPriority) addWarrantyButton(build);
}

void displayWindow(PageBuild& build) {
  if (const PageBuilder page = pageOfModel(build)) {
    page(build);
    // Cleared whatever the count of units is, unlike endPackageChoice, since a page fixed by the
    // model has no package to hand on to units.
    build.order.currentLine().ginitialpackageselection = false;
    return;
  }
  if (goesByPackage(build) && displayPackage(build)) return;
  // The old package's glass must go before the standard steps run, or they would find those fields
  // filled and keep them. On a unit's page the line is left alone.
  if (build.page.isLinePage()) dropP1nGlass(build.line);
  displayStandardOptions(build);
  endPackageChoice(build);
}

}  // namespace

bool OptionWorkspace::showsScreenPage(const PageBuild& build) const {
  switch (screenPageFor_) {
    case ScreenPageFor::ScreenRow:
      return build.line[fpartno] == "SCRN";
    case ScreenPageFor::ScreenRowOrScreenOrder:
      return build.line[fpartno] == "SCRN" || isScreenOrderAtPlant(build);
    case ScreenPageFor::Nothing:
      return false;
  }
  return false;
}

void OptionWorkspace::displayoptions(int number) {
  // A number below 1 opens the first page.
  OptionPage* page = findPage(std::max(number, 1));
  // An old mull's mark is moved only on a first page still to build: a built one has moved it already, and
  // the first page is built again only after its pages were cleared.
  if (page == nullptr || page->isBuilt()) return;

  PageBuild build(*page);
  // Leaves before startPage, so a screen page gets neither a unit caption nor the warranty button.
  if (onAccessory() && showsScreenPage(build)) return displayds(build);

  startPage(build);
  if (onAccessory()) {
    displaymisc(build);
  } else if (beginsWith(linePage().win()[kxwin::fline], "DR")) {
    displaydooroptions(build);
  } else {
    // Done before the page's steps, so that they read the opening without the old mark.
    if (page->isLinePage()) moveCustomMarkToUnit(order(), line());
    displayWindow(build);
  }
}

}  // namespace rvde
