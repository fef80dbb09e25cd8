#include "line_form/line_editor.h"

#include <fmt/core.h>

#include <algorithm>

#include "line_form/entry_fields.h"
#include "line_form/frame_colour_field.h"
#include "line_form/line_saving.h"
#include "line_form/measure_type_field.h"
#include "line_form/quantity_field.h"
#include "line_form/size_readouts.h"
#include "option_controls/entry_controls.h"
#include "orders/line_changes.h"
#include "orders/order_habits.h"
#include "orders/recalculation.h"
#include "packages/package_entitlement.h"
#include "plant/order_standing.h"
#include "platform/base/text.h"
#include "pricing/net_price.h"
#include "ratings/weighted_ratings.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/commit.h"
#include "session/current_line.h"
#include "session/database.h"
#include "session/last_chosen.h"
#include "session/login.h"
#include "session/one_time_alerts.h"
#include "session/order_state.h"
#include "session/settings.h"
#include "session/transaction_log.h"
#include "session/work_in_hand.h"

namespace rvde {
namespace {

constexpr AccountList kHiddenPricingAccounts{"ghiddenpricingaccounts"};

bool isInModelTable(const Session& session, const Row& line) {
  return session.reference(kxwin::table).find(kxwin::FMODELNO, line[fmodelno]).has_value();
}

}  // namespace

LineEditor::LineEditor(OpenOrder& order) : OptionWorkspace(order) {
  addEntryFields(entries());
}

void LineEditor::open() {
  OrderState& state = order().state();
  if (isReadOnlyOrder()) state.geditmode = false;
  const bool isNewOrder = state.ginputaction == InputAction::New;
  order().currentLine() = {};
  order().alerts().gfirstpricingalert = true;
  armAlerts();

  if (const std::optional<Row> window = order().lines().first()) {
    openOnWindow(*window);
  } else if (const std::optional<Row> accessory = order().accessories().first()) {
    makeCurrent(*accessory, PackageStep::None);
  } else {
    dropLine();
    order().currentLine().gpriced = !isNewOrder || !isEditing();
  }
  openEntryFields(*this);
  interplantrecordlock();
  if (isEditing()) {
    focusOnField(entry::kModel);
  } else {
    focusOnLineList();
  }
}

void LineEditor::openOnWindow(Row first) {
  postwomtranlog(order(), first,
                 fmt::format("Begin Work Order Detail session. Edit Mode is {}. Serial # {}.",
                             isEditing() ? "on" : "off", first[fserialno]));
  fillEmptyAccessoryCodes(order());
  // A line whose model has left the model table has no packages to offer; its list stays as it is.
  if (isInModelTable(session(), first)) {
    makeCurrent(first, PackageStep::EntitleAndOffer);
  } else {
    determinepackageentitlement(order(), first);
    makeCurrent(first, PackageStep::None);
  }
  if (session().work().gviewedt) recalculateReceivedOrder();
  setgcurrentvalues(order());
}

void LineEditor::recalculateReceivedOrder() {
  Prompts& prompts = session().prompts();
  prompts.notice("Re-calculating entire window production values...");
  // What it could not store is tried again below, where the user hears of a failure.
  // The log names the program that runs the recalculation: the line form, by its form set.
  static_cast<void>(validatecalcs(order(), {.caller = "DEFORMSET"}));
  prompts.clearNotice();
  const OrderTables& tables = order().tables();
  // The lines are stored even when a unit could not be: the two commits do not hang on each other.
  const bool unitsStored = postbuffereddata(session(), tables.units());
  const bool linesStored = postbuffereddata(session(), tables.lines());
  if (!unitsStored || !linesStored) order().state().gdirtydata = true;
  makeCurrent(line(), PackageStep::None);
}

void LineEditor::finish() {
  // The delivery charge is the header's to settle, and closing the lines changes nothing there.
  if (!isPriced() && newLine_ && *newLine_ == line()) removeLine(order(), line());
  order().currentLine().gcurrentlineitem.clear();
  order().currentLine().windowLineItem.clear();
}

bool LineEditor::isPriced() const {
  return order().currentLine().gpriced;
}

void LineEditor::makeCurrent(Row line, PackageStep packageStep) {
  setLine(line);
  if (onWindow()) lineTableRow_ = line;
  newLine_.reset();
  order().state().ginputaction = InputAction::View;
  CurrentLine& current = order().currentLine();
  current.gpriced = true;
  current.gfirstpass = false;
  current.ginitialappend = false;
  loadLineFigures(order(), line);
  refreshdetailindex();

  if (onWindow()) {
    if (packageStep == PackageStep::EntitleAndOffer) determinepackageentitlement(order(), line);
    if (packageStep != PackageStep::None) whatsavailable(*this);
  }
  rebuildPages();
  setframecolors();
  refreshmainwindow();
  refreshPricing();
}

void LineEditor::takeNewLine(const Row& line) {
  // A line that replaces a finished one leaves the commands open, so it must not vanish on closing.
  const bool replacesFinishedLine = hasLine() && isPriced();
  setLine(line);
  if (onWindow()) lineTableRow_ = line;
  newLine_ = line;
  order().state().ginputaction = InputAction::View;
  CurrentLine& current = order().currentLine();
  current.gpriced = replacesFinishedLine;
  current.gfirstpass = true;
  current.ginitialappend = onWindow();
  loadLineFigures(order(), line);
  refreshdetailindex();
}

void LineEditor::dropLine() {
  setLine(Row(order().tables().lines().layout()));
  if (isEditing()) order().state().ginputaction = InputAction::New;
  loadLineFigures(order(), line());
  refreshdetailindex();
  refreshmainwindow();
}

void LineEditor::armAlerts() const {
  order().alerts().armSizeAlerts();
}

void LineEditor::log(std::string_view text) const {
  postwomtranlog(order(), line(), text);
}

std::vector<ListedLine> LineEditor::listedLines() const {
  std::vector<ListedLine> listed;
  for (const Row& row : lines_) listed.push_back(assigndetaildata(row));

  // The row in hand lists the size that the read-outs show: a vent sold alone by its sash, and a unit's own
  // size while its page is shown.
  if (onWindow() && !isSizeless(line()) && currentRow()) {
    const SizeReadout frame = sizeReadouts(session(), activePage().lineUnit()).frame;
    const bool sized = !frame.width.empty() && !frame.height.empty();
    listed[currentRow_].sizeOrDescription = sized ? frame.width + " x " + frame.height : "";
  }
  return listed;
}

std::optional<int> LineEditor::currentRow() const {
  if (lines_.empty()) return std::nullopt;
  return currentRow_;
}

void LineEditor::selectRow(int row) {
  const Row picked = lines_.at(row);
  const bool isAnother = picked != line();
  if (isAnother) {
    armAlerts();
    order().alerts().gfirstpricingalert = true;
  }
  if (isOnlooker() && !isAnother) return;

  order().alerts().gpatiodoorpricingalert = true;
  renumber();
  if (!isAccessoryLine(picked)) {
    postwomtranlog(order(), picked, fmt::format("Changed to new line item. Serial # {}.", picked[fserialno]));
  }
  screenPageFor_ = isOnlooker() ? ScreenPageFor::Nothing : ScreenPageFor::ScreenRowOrScreenOrder;
  makeCurrent(picked, PackageStep::EntitleAndOffer);
  screenPageFor_ = ScreenPageFor::ScreenRow;
  // A click on the list takes up no material cost for an accessory, where the opening and a deletion take up
  // the accessory's own cost.
  if (onAccessory()) order().currentLine().gmat_cost = 0;
  if (onWindow() && !isOnlooker()) fillBlankPackage();
  interplantrecordlock();
}

void LineEditor::fillBlankPackage() {
  if (!isBlank(line()[fpackname])) return;
  const std::string last = order().lastChosen().text("fpackname");
  line().set(fpackname, isBlank(last) ? field(entry::kPackage).value() : last);
  field(entry::kPackage).select(line()[fpackname]);
}

bool LineEditor::moveRow(int from, int to) {
  if (!isEditing()) return false;
  if ((isPlantWorkOrder(order()) && isBatched()) || !mayRenumber(order())) {
    session().prompts().tell("Batching",
                             "Some or all of the items on this order have been batched. Once batched a line "
                             "item can no longer be moved");
    return false;
  }
  const Row moved = lines_.at(from);
  lines_.erase(lines_.begin() + from);
  lines_.insert(lines_.begin() + to, moved);
  return true;
}

void LineEditor::renumber() {
  // Mends: a click would renumber the lines of a batched plant order too, after a deletion that kept its
  // numbers, and the batches made at the plant, which name their lines by item number, would then name
  // others.
  if (!isOnlooker() && mayRenumber(order())) refreshitemnumbers(order(), lines_);
}

bool LineEditor::isEditing() const {
  return OptionWorkspace::isEditing() && !showsOtherPlantsLine_;
}

bool LineEditor::isOnlooker() const {
  return session().login().authorityIn("PLANT VIEW");
}

bool LineEditor::isReadOnlyOrder() const {
  if (!isPlantWorkOrder(order())) return false;
  const bool scheduled = order().header()[fpriority] <= priority::kScheduled;
  return order().state().gackreq || (scheduled && session().login().authorityIn("STAFF"));
}

bool LineEditor::answersToPlantLock() const {
  return isPlantWorkOrder(order()) && session().login().authorityIn("SUPER STAFF");
}

bool LineEditor::isLockedToOtherPlant() const {
  const OrderState& state = order().state();
  return answersToPlantLock() && (state.ginterplantlockheader || state.ginterplantlockdetail);
}

void LineEditor::interplantrecordlock() {
  OrderState& state = order().state();
  if (!answersToPlantLock() || state.ginterplantlockheader) return;

  const std::string plant = line()[fmfgplant];
  const bool isOthers = !isBlank(plant) && plant != session().database().gplantcode;
  if (isOthers && isEditing()) {
    saveAndGoOnEditing(*this);
    focusOnLineList();
  }
  state.ginterplantlockdetail = isOthers;
  showsOtherPlantsLine_ = isOthers;
}

void LineEditor::rvwindetailreadedit() {
  followEditMode();
  refreshmainwindow();
}

std::string lineTableSerialOf(const LineEditor& editor) {
  const Row& row = editor.lineTableRow();
  return isAccessoryLine(row) ? std::string() : std::string(row[fserialno]);
}

std::string LineEditor::endOfEditLine() const {
  return fmt::format("End Window Detail editing session. Edit Mode is now Off. Serial # {}.",
                     trim(lineTableSerialOf(*this)));
}

bool LineEditor::hidesPricing() const {
  return isOnlooker() || session().settings().lists(kHiddenPricingAccounts, session().login().gaccountname);
}

void LineEditor::refreshPricing() {
  if (hasLine()) updateLineFigures(order(), line());
}

void LineEditor::refreshmainwindow() {
  showEntryFields(*this);
  refreshmfsizesonly();
}

void LineEditor::refreshdetailindex() {
  lines_ = linesByItemNumber(order());
  const auto inHand = std::ranges::find(lines_, line());
  if (inHand != lines_.end()) currentRow_ = static_cast<int>(inHand - lines_.begin());
  currentRow_ = std::clamp(currentRow_, 0, std::max(lineCount() - 1, 0));
  order().state().gtotalwindows = totalwindows(lines_);
}

void LineEditor::justrebuilddetailindex() {
  // Mends: a line that sorts to another place by its item number would leave its old position highlighted
  // over another line, while the calculator or the print works on the line in hand; so the highlight follows
  // the line, not the position.
  refreshdetailindex();
  renumber();
}

void LineEditor::reselectLine() {
  refreshdetailindex();
  if (currentRow()) selectRow(currentRow_);
}

void LineEditor::updateqty() {
  if (hasLine()) applyQuantity(*this);
}

void LineEditor::updatemeasurety() {
  if (onWindow()) applyMeasureType(*this);
}

void LineEditor::setframecolors() {
  if (onWindow()) offerFrameColours(*this);
}

void LineEditor::offerStockDoorSizes() {
  if (onWindow()) pickStockSize(*this);
}

void LineEditor::refreshRatings() {
  // Worked out with a screen accessory in hand too (see the ratings).
  weightednfrc(order());
}

void LineEditor::focusOn(Prompt& prompt) {
  const bool onOtherPage = &prompt.page() != &entries() && &prompt.page() != &activePage();
  if (onOtherPage) showPage(prompt.page().number());
  requests_.focus = ScreenRequests::Focus::Prompt;
  requests_.promptName = prompt.name();
}

LineEditor& editorOf(const Prompt& field) {
  return dynamic_cast<LineEditor&>(field.form());
}

}  // namespace rvde
