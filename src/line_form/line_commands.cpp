// The commands that add lines, take them away and leave the form.

#include "line_form/line_commands.h"

#include <fmt/core.h>

#include <algorithm>

#include "costing/order_costing.h"
#include "line_form/line_editor.h"
#include "line_form/line_saving.h"
#include "orders/line_changes.h"
#include "orders/please_wait.h"
#include "packages/push_down.h"
#include "plant/order_standing.h"
#include "plant/reporting_mirror.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/lock_down.h"
#include "session/login.h"
#include "session/one_time_alerts.h"
#include "session/order_state.h"
#include "session/plant_switches.h"

namespace rvde {
namespace {

constexpr std::string_view kNoNewLines = "New line items are not available for";

/// The lines of an order of deferred screens are made by the screen tracking.
bool refusesScreenOrder(const LineEditor& editor, std::string_view refusal) {
  if (!isPlantScreenOrder(editor.order())) return false;
  editor.session().prompts().tell(
      "Edit Action",
      fmt::format("{} a Deferred Screen Order. Please contact the IT department for help.", refusal));
  return true;
}

bool isScreen(const LineEditor& editor) {
  return editor.onAccessory() && editor.line()[fpartno] == "SCRN";
}

bool refusesUnfinishedScreen(const LineEditor& editor) {
  if (!isScreen(editor) || isScreenOrder(editor.order().header())) return false;
  const TextField needed[] = {fscreenclr, fscreentyp, fscreensiz, fmeshtype, fscreenbar};
  if (std::ranges::none_of(needed, [&](const TextField& field) { return isBlank(editor.line()[field]); }))
    return false;
  editor.session().prompts().tell(
      "Model Edit",
      "You must complete all option fields for the model \"SCRN\" before you create a new line item, save an "
      "existing line item or exit the Detail Screen\r\rComplete all empty option fields or delete this line "
      "item.\r");
  return true;
}

void pushOptionsDown(LineEditor& editor) {
  if (editor.onWindow()) comupdateedit(editor.order(), editor.line());
}

bool releasesMaterials(const LineEditor& editor) {
  if (!isAtPlant(editor.order()) || !editor.session().plantSwitches().gdocostinginorderentry) return true;
  if (comcalccost(editor.order(), CostAction::DeleteLine, editor.line()[fserialno])) return true;
  editor.session().prompts().tell(" Sorry!", "This item has been batched\rand cannot be deleted.\r\r",
                                  Icon::Warning);
  return false;
}

bool removeLineInHand(LineEditor& editor) {
  if (editor.onWindow() ? !releasesMaterials(editor) : refusesShippedAccessory(editor)) return false;
  Row& line = editor.line();
  // The T-bar rows of its units stay: no later row takes their serial numbers, so nothing reads them again.
  removeLine(editor.order(), line);
  editor.log(fmt::format("Deleted Line Item {}.{}.", editor.order().number(), line[fitemno]));
  if (editor.onWindow()) ReportingMirror(editor.order()).deleteRecord(line[fserialno]);
  return true;
}

void closeTheGap(LineEditor& editor) {
  editor.justrebuilddetailindex();
  if (const std::optional<int> row = editor.currentRow()) {
    // The pricing is refreshed from the line taken up, an accessory's net add-on with it.
    editor.makeCurrent(editor.lineAt(*row), PackageStep::Offer);
    editor.interplantrecordlock();
    editor.focusOnLineList();
  } else {
    editor.dropLine();
    editor.order().currentLine().gpriced = true;
    editor.focusOnField(entry::kModel);
  }
}

}  // namespace

void startNewLine(LineEditor& editor) {
  if (refusesScreenOrder(editor, kNoNewLines)) return;
  if (checklockdownstatus(editor.order(), editor.line())) return;
  if (refusesUnfinishedScreen(editor) || lacksGlassThickness(editor, "adding a new line item")) return;
  if (!editor.isPriced()) return;
  // Mends: a line added from view mode without the order's lock, as for [F5], could be lost to another
  // workstation's save, so the lock is taken first.
  if (!editor.isEditing() && !(isAtPlant(editor.order()) && enterEditMode(editor))) return;

  editor.armAlerts();
  pushOptionsDown(editor);
  editor.dropLine();
  editor.order().currentLine().gpriced = false;
  editor.requests().showPricing = editor.session().login().isDealerSide() && !editor.hidesPricing();
  editor.focusOnField(entry::kModel);
}

void abandonNewLine(LineEditor& editor) {
  if (editor.currentRow()) {
    editor.reselectLine();
    editor.focusOnLineList();
  } else {
    editor.requests().close = true;
  }
}

void duplicateLineInHand(LineEditor& editor) {
  if (!editor.isEditing() || !editor.hasLine() || refusesScreenOrder(editor, kNoNewLines)) return;
  if (editor.onAccessory() && !isScreen(editor)) return;
  if (checklockdownstatus(editor.order(), editor.line())) return;
  if (lacksGlassThickness(editor, "duplicating")) return;

  if (editor.isPriced()) pushOptionsDown(editor);
  editor.order().alerts().gpatiodoorpricingalert = true;
  // Mends: with a net add-on of 0 taken up, a copied screen's price would be shown and worked out without
  // the add-on it carries; the copy's figures are taken up as a click on the list takes them.
  editor.makeCurrent(duplicateLine(editor.order(), editor.line()), PackageStep::None);
  // Mends: on a batched order the cascade refuses, so the copy would keep the original's batch counts and be
  // taken for batched, and the log would name a change of quantity that no one asked for; the counts are set
  // with the copy.
  if (editor.onWindow() && !editor.isBatched()) editor.updateqty();
  logCreation(editor, "Created Dupe");
  editor.focusOnField(entry::kLocation);
}

void deleteLineInHand(LineEditor& editor) {
  if (!editor.isEditing() || refusesScreenOrder(editor, "Line items cannot be deleteed on")) return;
  if (!editor.hasLine()) return;
  if (checklockdownstatus(editor.order(), editor.line())) return;
  const bool sure = editor.session().prompts().confirm(" Are you sure?", "Delete this item?\r\r", Answer::No);
  if (sure && removeLineInHand(editor)) closeTheGap(editor);
}

void exitLineForm(LineEditor& editor) {
  // Mends: in view mode the thickness cannot be chosen, so insisting on it would leave the user no way out of
  // the form.
  if (editor.isEditing() && lacksGlassThickness(editor, "exiting")) return;
  if (!editor.isPriced()) return;
  if (editor.isEditing() || editor.order().state().gnotaudited) {
    const PleaseWait wait(editor.session().prompts(), PleaseWait::InWindow{});
    pushOptionsDown(editor);
  }
  editor.requests().close = true;
}

bool refusesShippedAccessory(const LineEditor& editor) {
  if (!editor.onAccessory() || !hasShipped(editor.line())) return false;
  editor.session().prompts().tell(" Sorry!", "This item has already shipped\rand cannot be deleted.\r\r",
                                  Icon::Warning);
  return true;
}

void logCreation(const LineEditor& editor, std::string_view verb) {
  const Row& line = editor.line();
  editor.log(fmt::format("{} {} Record: {{ {} Item {} - {} - {}}}", verb,
                         editor.onAccessory() ? "KXWAC" : "KXWOT", editor.order().isQuote() ? 'Q' : 'W',
                         line[fitemno], line[fserialno], modelOrPart(line)));
}

}  // namespace rvde
