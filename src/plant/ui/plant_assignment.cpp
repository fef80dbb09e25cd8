/*
 * Lets a user give work orders, singly or as a list, to another manufacturing plant, save that
 * choice and post the orders there. A typed number or an edited list fills rows_, the working copy
 * of the line items, and header_, the row that the bound boxes edit. After a change, showRows and
 * showHeader carry these to the screen. A new plant stays in the working rows until save stores
 * it, and post refuses to transfer while gIsDirty_ is set. The entry function at the end admits
 * one such screen at a time.
 */
#include "plant/ui/plant_assignment.h"

#include <algorithm>

#include "documents/ui/confirmation_runs.h"
#include "orders/interplant_transfer.h"
#include "plant/batched_order.h"
#include "plant/plant_assignment.h"
#include "plant/ui/assignment_grid.h"
#include "plant/ui/batch_cancelling.h"
#include "plant/ui/work_order_listing.h"
#include "platform/base/number_text.h"
#include "platform/base/on_leaving.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "purchasing/ui/paint_order.h"
#include "schema/header_lookups.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/order_tables.h"
#include "session/session.h"
#include "session/work_in_hand.h"

namespace rvde {
namespace {

using namespace forms;

std::string addressOf(const Row& row, const TextField& name, const TextField& first, const TextField& second,
                      const TextField& city, const TextField& state, const TextField& zip) {
  // A carriage return ends each line of the label. A blank second address line is left out whole,
  // so the address takes three lines instead of showing a gap in four.
  std::string text = trim(row[name]) + "\r" + trim(row[first]) + "\r";
  if (!isBlank(row[second])) text += trim(row[second]) + "\r";
  return text + trim(row[city]) + " " + trim(row[state]) + " " + trim(row[zip]);
}

TextRows openRoutes(const Session& session) {
  TextRows routes;
  for (const Row& route : session.table(rvroutes::table).rows(rvroutes::FDISTRIB)) {
    // Suspended routes cannot be picked.
    if (!route[rvroutes::fsuspend]) routes.push_back({route[rvroutes::fdistrib], route[rvroutes::fdesc]});
  }
  // With no open route the drop-down still gets one blank row of two columns.
  return routes.empty() ? TextRows{{"", ""}} : routes;
}

bool sameOrder(std::string_view a, std::string_view b) {
  // Padding does not count, so "1001  " and "1001" are one order. This still compares text:
  // "01001" is another order here, although findInList, which compares by value, would match it.
  return trim(a) == trim(b);
}

// Three members describe the order on display and change together: gAssignWkorderno_, header_ and
// dealer_. rows_ is wider and may hold the items of many orders, of which gridOrder_ picks those
// the grid shows.
class PlantAssignmentForm : public Form {
 public:
  explicit PlantAssignmentForm(const OrderTables& tables)
      : Form(tables.session().database().gplantcity + "Assign Work Orders to a Different Manufacturing Plant",
             Placement::Screen),
        tables_(tables),
        session_(tables.session()) {
    // The controls are set up and laid out first; clearScreen comes last because it writes to them
    // and fills the grid.
    setUpOrderFields();
    setUpHeaderFields();
    setUpGrid();
    setUpList();
    setUpCommands();
    arrange();
    clearScreen();
  }

 private:
  // Layout.

  void arrange() {
    layOut(Column{
        Across{
            Group{"Work Order",
                  Fields{
                      {"Work Order #", number_}, {"Dealer #", dealerNumber_}, {"Work Order Count:", count_}}},
            Group{"Company Name & Address", Width{230, company_}},
            Group{"Ship To Name & Address", Width{230, shipTo_}},
            Group{"Delivery", Fields{{"Territory Code", territory_},
                                     {"Dist. Code:", route_},
                                     {"Route #", routeNumber_},
                                     {"Service Order", service_},
                                     {"Shipper", shipper_}}},
            Group{"Plant and Dates", Fields{{plantCaption_, plant_},
                                            {squareCaption_, squarePaint_},
                                            {linealCaption_, linealPaint_},
                                            {requiredCaption_, required_},
                                            {deliveryCaption_, delivery_}}},
        },
        Across{commentsCaption_, Grow{comments_}},
        grid_,
        Across{createList_, first_, previous_, next_, last_, Space{16}, "Find W/O # in List", find_,
               Space{16}, showAll_, Space{}, clear_},
        Buttons{save_, post_, quit_},
    });
  }

  void setUpOrderFields() {
    number_.maxLength(fwkorderno.width).width(12).selectsOnClick();
    // The order is loaded on leaving the box, not while typing, so a half-typed number is never
    // looked up.
    number_.onFocusLost([this] { leaveNumber(); });
    dealerNumber_.readOnly().tabStop(false).width(12);
    count_.readOnly().tabStop(false).width(6);
    comments_.readOnly().tabStop(false);
    for (Label* address : {&company_, &shipTo_}) address->wraps();
  }

  void setUpHeaderFields() {
    // The bound boxes work on the row that header() returns, so showHeader does not set them
    // itself. The handlers here only note that there is something to save.
    territory_.upperCase().bind(header(), fterr).width(5).onChange([this] { markChanged(); });
    route_.setRows(openRoutes(session_)).bind(header(), fdistrib).width(8);
    route_.onPick([this] { markChanged(); }).onFocusLost([this] { passRouteToScreens(); });
    routeNumber_.bind(header(), fdistseq).width(12).onChange([this] { markChanged(); });
    service_.setRows({{"N", "None"}, {"S", "Standard Service Order"}}).bind(header(), fservorder);
    service_.readOnly().width(8);
    shipper_.bind(header(), fshipper).maxLength(35).width(20).onChange([this] { markChanged(); });
    // Unlike the route, the plant is not bound to the header. choosePlant writes it there only
    // after the user agrees, and until then the header still holds the old code to put back.
    plant_.shownColumns(2).setRows({{"CRV", "Corvane AZ"}, {"VLM", "Velmora WA"}}).width(8);
    plant_.onPick([this] { choosePlant(); });
    for (DateBox* date : {&squarePaint_, &linealPaint_, &required_, &delivery_})
      date->readOnly().tabStop(false);
    squarePaint_.bind(header(), fpaintdate);
    linealPaint_.bind(header(), flpntdate);
    required_.bind(header(), fcompldate);
    delivery_.bind(header(), feshpdate);
    // These captions double as shortcuts: a double click on one of them opens the paint order, and
    // on the two date captions below, the acknowledgements.
    for (Label* caption : {&squareCaption_, &linealCaption_, &plantCaption_, &commentsCaption_}) {
      caption->onDoubleClick([this] { orderPaint(); });
    }
    for (Label* caption : {&requiredCaption_, &deliveryCaption_}) {
      caption->onDoubleClick([this] { showAcknowledgements(); });
    }
  }

  void setUpGrid() {
    grid_.named("Lines").readOnly().rowPixels(24).scrollBars(ScrollBars::DownOnly);
    // The grid asks for the header through a function, so it gets the order on display at that
    // moment and not the one from set-up, when there was none.
    mfggrid(grid_, session_.prompts(),
            {.currentHeader = [this] { return header_; },
             .editBatches = [this](const std::string& order) { comeditbatch(tables_, order); }},
            false);
  }

  void setUpList() {
    createList_.onRun([this] { editList(); });
    first_.onRun([this] { move(Step::First); });
    previous_.onRun([this] { move(Step::Previous); });
    next_.onRun([this] { move(Step::Next); });
    last_.onRun([this] { move(Step::Last); });
    // The search has no button of its own; it runs when the box is left.
    find_.named("Find W/O # in List").maxLength(fwkorderno.width).width(12).onFocusLost([this] {
      findInList();
    });
    showAll_.onChange([this] { showAllOrders(showAll_.isChecked()); });
    clear_.onRun([this] { askToClear(); });
  }

  void setUpCommands() {
    save_.key(Key::F5).primary().onRun([this] { save(); });
    post_.key(Key::F7).onRun([this] { post(); });
    quit_.key(Key::F12).cancels().onRun([this] { quit(); });
  }

  CurrentRow header() {
    // Reads header_ anew at each call, so a box bound once follows every later change of order.
    return [this] { return header_; };
  }

  // The order on display.

  void clearScreen() {
    // Puts the form back to having no order, without asking; askToClear does the asking. The data
    // is emptied before showRows and showHeader, since both draw from it. This is also the one
    // place that enables the number box again after a list has locked it.
    gIsDirty_ = false;
    number_.setText("");
    number_.enabled(true);
    gAssignWkorderno_.clear();
    rows_.clear();
    list_ = {};
    woStrLine_ = 0;
    header_.reset();
    dealer_.reset();
    gridOrder_.reset();
    showRows();
    showHeader();
  }

  void leaveNumber() {
    const std::string typed = trim(number_.text());
    if (typed.empty()) {
      // Emptying the box forgets the number but leaves the rows and the header on display as they
      // are.
      gAssignWkorderno_.clear();
      return;
    }
    if (!list_.isEmpty()) return refuseSingleOrder();
    // Leaving the box with the same number must not load the order again, as that would replace
    // plants chosen but not yet saved.
    if (typed == trim(gAssignWkorderno_)) return;
    gAssignWkorderno_ = typed;
    // An unknown number leaves header_ empty, and showHeader then blanks the fields. The number
    // still goes on the list, where post passes over it for want of a header.
    header_ = tables_.header(typed);
    if (header_ && isBatched(*header_)) warnOfBatchedItems(typed);
    // A single order becomes a list of one, so that post and the step buttons need no separate
    // case for it.
    list_.wkoArray = {typed};
    rows_ = assignmentRowsOf(tables_, typed);
    dealer_ = header_ ? dealerOf(*header_) : std::nullopt;
    gridOrder_.reset();
    showRows();
    showHeader();
  }

  void refuseSingleOrder() {
    // Locked until clearScreen, so that no single number is typed in beside a list.
    number_.enabled(false);
    session_.prompts().tell(
        "Single Work Order",
        "There is an active work order list. Searching for an individual work order cannot be completed.\r\r"
        "Click on \"Create/Edit Work Order List\" to add a new work order to the list, or click on \"Clear "
        "Work "
        "Order List\" and then enter a single Work Order Nuumber.");
  }

  bool isBatched(const Row& header) const {
    // Asked in Quiet mode, because warnOfBatchedItems words the message for this screen.
    return somearebatched(OpenOrder(tables_, header), kByCountersWithAddMulls, BatchWarning::Quiet);
  }

  void warnOfBatchedItems(const std::string& number) const {
    const std::string& plant = session_.database().gplantcode;
    session_.prompts().tell(
        "Work Order List",
        "One or more items on this order, " + number + ", are batched at " + plant +
            ". \r\rThese batched items will need to be cancelled if transfering to another "
            "plant.\r\rThis order will be placed on the Work Order List, but transfering "
            "items to another plant will not occur for any item has been batched at " +
            plant + ".");
  }

  /// Among the active accounts, as the lookup has them.
  std::optional<Row> dealerOf(const Row& header) const {
    const std::optional<Row> dealer =
        tables_.companion(kxdlr::table).find(kxdlr::FDEALERNO, header[fdealerno]);
    // An inactive account counts as none: the company label stays blank, while the dealer number,
    // which comes from the header, still shows.
    return dealer && dealer.value()[kxdlr::factive] ? dealer : std::nullopt;
  }

  /// The fields of the header and the dealer on display, blank without them.
  void showHeader() {
    dealerNumber_.setText(header_ ? trim((*header_)[fdealerno]) : "");
    company_.setText(dealer_ ? addressOf(*dealer_, kxdlr::fcompany, kxdlr::faddr1, kxdlr::faddr2,
                                         kxdlr::fcity, kxdlr::fstate, kxdlr::fzip)
                             : "");
    shipTo_.setText(header_ ? addressOf(*header_, fcompany, fsaddr1, fsaddr2, fscity, fsstate, fszip) : "");
    plant_.setText(header_ ? trim((*header_)[fplantcode]) : "");
    comments_.setText(header_ ? trim((*header_)[fprodrmks]) : "");
    // Counts the orders on the list, not the rows in the grid.
    count_.setText(list_.isEmpty() ? "" : std::to_string(list_.wkoArray.size()));
    refresh();
  }

  /// The rows of the order that the grid is restricted to, or all of them, by order and item.
  void showRows() {
    // Sorts the working rows themselves and not just the copy, so the rows of one order stand
    // together.
    sortForDisplay(rows_);
    shown_.clear();
    for (const PlantAssignmentRow& row : rows_) {
      // The grid gets copies. A change to rows_, such as a new plant, is not seen until showRows
      // runs again.
      if (!gridOrder_ || sameOrder(row.fwkorderno, *gridOrder_)) shown_.push_back(row);
    }
    shownTable_ = assignmentTable(shown_);
    grid_.setRows(shownTable_, shownTable_.rows());
  }

  // The list.

  void markChanged() { gIsDirty_ = true; }

  void editList() {
    markChanged();
    // Kept to tell whether the dialog, which edits list_ in place, changed anything. If not, the
    // order on display and its position stay as they were.
    const std::string before = list_.gWorkOrderList;
    workorderlisting(tables_, list_);
    if (list_.isEmpty()) return clearScreen();
    if (list_.gWorkOrderList == before) return;
    number_.enabled(false);
    // Rows of orders that stay on the list are kept, with any plant chosen but not saved, and only
    // new orders are read. If the list goes from 101, 102 to 102, 103, the rows of 101 are
    // dropped, those of 102 stay untouched and those of 103 are loaded.
    std::erase_if(rows_, [this](const PlantAssignmentRow& row) { return !isListed(row.fwkorderno); });
    for (const std::string& number : list_.wkoArray) {
      if (!hasRows(number)) std::ranges::move(assignmentRowsOf(tables_, number), std::back_inserter(rows_));
    }
    // Position 1 matches the front of the list, which is shown next.
    woStrLine_ = 1;
    showListed(list_.wkoArray.front());
  }

  bool isListed(std::string_view number) const {
    return std::ranges::any_of(list_.wkoArray,
                               [&](const std::string& listed) { return sameOrder(listed, number); });
  }

  bool hasRows(std::string_view number) const {
    return std::ranges::any_of(
        rows_, [&](const PlantAssignmentRow& row) { return sameOrder(row.fwkorderno, number); });
  }

  void showListed(const std::string& number) {
    gAssignWkorderno_ = number;
    // Looked up into a local first, so that when the order is not found the header and the dealer
    // on display are not lost.
    const std::optional<Row> header = tables_.header(number);
    if (!header) {
      return session_.prompts().tell("Work Order Number", "Could not find Work Order " + number, Icon::None);
    }
    header_ = header;
    dealer_ = dealerOf(*header_);
    // Also in show-all mode, where a plant change still goes to the rows of every order.
    if (hasRows(number)) {
      gridOrder_ = number;
      number_.setText(number);
    }
    showRows();
    showHeader();
  }

  enum class Step { First, Previous, Next, Last };

  void move(Step step) {
    // Stepping also counts as a change, so post asks for a save after it.
    markChanged();
    gShowAll_ ? moveInGrid(step) : moveInList(step);
  }

  void moveInList(Step step) {
    // Positions run from 1 to the size of the list, with 0 before the first step. In a list of
    // three, Next from 0 gives 1 and from 2 gives 3, and at 3 it only tells the user. Elements
    // count from 0, hence the minus 1 when the order is fetched.
    const int last = static_cast<int>(list_.wkoArray.size());
    // Mends: before the first press the position stands ahead of the list, where one step back would name an
    // element that the list does not have.
    if (step == Step::Previous && woStrLine_ <= 1) {
      return session_.prompts().tell("", "You have reached the frist Work Order in the list.", Icon::None);
    }
    if (step == Step::Next && woStrLine_ >= last) {
      return session_.prompts().tell("", "You have reached the last Work Order in the list.", Icon::None);
    }
    woStrLine_ = step == Step::First  ? 1
                 : step == Step::Last ? last
                                      : woStrLine_ + (step == Step::Next ? 1 : -1);
    showListed(list_.wkoArray.at(woStrLine_ - 1));
  }

  void moveInGrid(Step step) {
    const int count = grid_.rowCount();
    if (count == 0) return;
    // A negative index, with no row current, is taken as the first row, so Next then goes to the
    // second.
    const int at = std::max(grid_.index(), 0);
    if (step == Step::Previous && at == 0) {
      return session_.prompts().tell("", "You have reached the frist Work Order in the grid.", Icon::None);
    }
    if (step == Step::Next && at == count - 1) {
      return session_.prompts().tell("", "You have reached the last Work Order in the grid.", Icon::None);
    }
    // Here positions count from 0 and a step goes by row, not by order. From one item to the next
    // of the same order, the header fields stay the same.
    const int to = step == Step::First  ? 0
                   : step == Step::Last ? count - 1
                                        : at + (step == Step::Next ? 1 : -1);
    grid_.setIndex(to);
    const std::string number = trim(grid_.rowAt(to)[fwkorderno]);
    gAssignWkorderno_ = number;
    header_ = tables_.header(number);
    dealer_ = header_ ? dealerOf(*header_) : std::nullopt;
    number_.setText(number);
    showHeader();
  }

  void showAllOrders(bool on) {
    gShowAll_ = on;
    // Switching off narrows the grid to the order last shown, which moveInGrid keeps up to date,
    // so the user stays on the order reached by stepping.
    gridOrder_ = on ? std::nullopt : std::optional(gAssignWkorderno_);
    showRows();
    if (on && grid_.rowCount() > 0) grid_.setIndex(0);
  }

  void findInList() {
    const std::string typed = trim(find_.text());
    // Beyond this point rows_ has at least one row, which rows_.back() below relies on.
    if (typed.empty() || rows_.empty()) return;
    sortForDisplay(rows_);
    // Compared as numbers, so leading zeros do not matter: 00105 finds 105.
    const Decimal wanted = val(typed);
    const auto found = std::ranges::find_if(
        rows_, [&](const PlantAssignmentRow& row) { return val(row.fwkorderno) == wanted; });
    std::string number;
    if (found != rows_.end()) {
      number = trim(found->fwkorderno);
    } else {
      // Without a match, the first higher order in the sorted rows is taken, or the last row if
      // none is higher. With orders 100, 105 and 110, a search for 103 shows 105 and a search for
      // 200 shows 110.
      const auto higher = std::ranges::find_if(
          rows_, [&](const PlantAssignmentRow& row) { return val(row.fwkorderno) > wanted; });
      number = trim((higher != rows_.end() ? *higher : rows_.back()).fwkorderno);
      session_.prompts().tell("Find Work Order", "Could not find Work Order " + typed + "\r\rWork Order " +
                                                     number + " will be shown as the closet found order.");
    }
    const auto place = std::ranges::find_if(
        list_.wkoArray, [&](const std::string& listed) { return sameOrder(listed, number); });
    // Moves the list position along, so the step buttons go on from the order found. An order at
    // index 2 of the list gives position 3.
    if (place != list_.wkoArray.end()) woStrLine_ = static_cast<int>(place - list_.wkoArray.begin()) + 1;
    showListed(list_.wkoArray.at(woStrLine_ - 1));
    // Once emptied, the box can be left again without repeating the search.
    find_.setText("");
  }

  void askToClear() {
    const bool sure = session_.prompts().confirm(
        "Clear Work Order List",
        "This will clear your Work Order List. if you have not saved your changes then they will all be lost "
        "if you "
        "continue with this action.\r\rAre you sure you want to clear the Work Order List?");
    if (sure) clearScreen();
  }

  // The plant and the route of the header.

  void choosePlant() {
    if (!header_) return;
    const std::string chosen = plant_.text();
    // An order that has already gone to its plant keeps it. The box shows the new pick by now, so
    // the header's code is put back, as it is when the user declines below.
    if (isTransferred(*header_)) {
      plant_.setText(trim((*header_)[fplantcode]));
      session_.prompts().tell(
          "Interplant Transfer",
          "Work Order " + gAssignWkorderno_ +
              " has already been transfered. The manufacturing plant assignment cannot be "
              "modified.");
      return;
    }
    if (!session_.prompts().confirm("Plant Assignment", plantQuestion(), Answer::Yes, Icon::None)) {
      plant_.setText(trim((*header_)[fplantcode]));
      return;
    }
    markChanged();
    // The three plant fields of the header are kept equal, and in step with the rows that
    // assignPlant changes next.
    for (const TextField& plant : {fmfgplant, finvplant, fplantcode}) header_->set(plant, chosen);
    // gShowAll_ decides how far the change reaches, and plantQuestion reads the same flag, so the
    // question asked fits the rows that change.
    assignPlant(rows_, gAssignWkorderno_, gShowAll_, chosen);
    showRows();
  }

  std::string plantQuestion() const {
    if (gShowAll_) {
      return "You are about to change the Manufacturing Plant for all Work Orders in the Work Order List.\r\r"
             "Doing this will change ALL LINE ITEMS for ALL ORDERS to the new Manufacturing Plant.\r\r"
             "Are you sure you want to continue?";
    }
    return "You are about to change the Manufacturing Plant for the entire Work Order.\r\r"
           "Doing this will change ALL LINE ITEMS to the new Manufacturing Plant.\r\r"
           "Are you sure you want to continue?";
  }

  /// A box-and-ship order's screens go on the same route, and a deferred order's until they have one.
  void passRouteToScreens() {
    if (!header_) return;
    const std::string handling = upper(trim((*header_)[fspecscrn]));
    // For B the screen route follows the order's route each time the box is left. For D it is
    // filled only while blank, so a screen route set earlier survives a later change of route.
    // With any other handling it is left alone.
    if (handling == "B" || (handling == "D" && isBlank((*header_)[fscdistrib]))) {
      header_->set(fscdistrib, (*header_)[fdistrib]);
    }
  }

  // Shortcuts.

  void orderPaint() {
    // Paint is ordered only from a plant's own database and for an order on display; otherwise the
    // double click does nothing.
    if (!header_ || !session_.database().gplantdatabase) return;
    comcomputeprintpaintpo(session_, trim((*header_)[fwkorderno]), trim((*header_)[fdealerno]));
  }

  void showAcknowledgements() {
    if (!header_) return;
    processpendingconfirmations(tables_, trim((*header_)[fdealerno]), trim((*header_)[fwkorderno]));
  }

  // Saving, posting and leaving.

  // Mends: a failed commit that cleared the changed flag would let Post send the other plant orders whose
  // new plant codes were never stored here, so that this plant's stored lines would not say that they went.
  void save() {
    // On failure the rows, with the plants chosen, stay as they are, and the user can try again.
    if (!savePlantAssignment(tables_, rows_)) return;
    gIsDirty_ = false;
    std::vector<std::string> numbers;
    for (const PlantAssignmentRow& row : rows_) {
      // There is a row for each item, so one order number can come up many times. Rows of 101, 101
      // and 102 give the numbers 101 and 102; without this test the rows of 101 would be loaded
      // twice.
      if (std::ranges::find(numbers, trim(row.fwkorderno)) == numbers.end())
        numbers.push_back(trim(row.fwkorderno));
    }
    // Cleared only after the numbers are collected from it. Reading the orders back then shows
    // what was stored.
    rows_.clear();
    for (const std::string& number : numbers)
      std::ranges::move(assignmentRowsOf(tables_, number), std::back_inserter(rows_));
    gridOrder_.reset();
    showRows();
    showHeader();
  }

  void post() {
    gShowAll_ = false;
    // The transfer is given just the order number and not the rows on the screen, so the changes
    // have to be stored first.
    if (gIsDirty_) {
      return session_.prompts().tell("Post Work Orders",
                                     "Please save your changes before attempting to post Work Orders.");
    }
    // Taken once, before the question, so that every order of this run is posted with the same
    // time.
    const DateTime started = session_.clock().now();
    const bool wanted =
        session_.prompts().confirm("Post Selected Work Orders",
                                   "This will process all orders entered in the Work Order Selection Box or "
                                   "the Work Order List and post them "
                                   "to the Selected Manufacturing Plant.\r\rDo you want to continue?");
    if (!wanted) return;
    for (const std::string& number : list_.wkoArray) {
      // Blank entries and numbers without a header are passed over silently.
      if (!isBlank(number) && tables_.header(number)) interplanttransfer(tables_, number, started);
    }
    session_.prompts().tell("Post Interplant Work Orders", "Posting InterPlant Transfers is complete.\r\r");
    // Read again after the transfers, so that choosePlant tests the header as it now stands.
    if (header_) header_ = tables_.header(gAssignWkorderno_);
    showHeader();
  }

  void quit() {
    // Declining leaves the screen open with its changes in place.
    if (gIsDirty_ && !session_.prompts().confirm("Exit without Saving",
                                                 "You have un-saved changes, are you sure you want to exit?",
                                                 Answer::Yes, Icon::Stop)) {
      return;
    }
    // The boxes edit buffered header rows that other screens may also use, so whatever was not
    // saved is dropped before the form closes.
    tables_.headers().revert();
    close();
  }

  // Held by reference and not owned: the caller's tables and their session must outlive the form.
  const OrderTables& tables_;
  Session& session_;

  // Cleared by a successful save and by clearScreen; post and quit look at it.
  bool gIsDirty_ = false;
  // Turns the step buttons from the list to the grid rows, and widens a plant change from one
  // order to all.
  bool gShowAll_ = false;
  std::string gAssignWkorderno_;
  WorkOrderList list_;
  // Position in list_.wkoArray, counted from 1; 0 while no order has been reached through the
  // list.
  int woStrLine_ = 0;
  // The items of every loaded order, including plants not yet saved. This is what save stores,
  // whatever the grid happens to show.
  std::vector<PlantAssignmentRow> rows_;

  /// The order whose rows the grid shows; none while it shows every row.
  std::optional<std::string> gridOrder_;
  // The part of rows_ that the grid shows, rebuilt by each showRows, so a change made here would
  // be lost.
  std::vector<PlantAssignmentRow> shown_;
  Table shownTable_ = assignmentTable({});
  // Empty when no order is on display or its number was not found; the methods that need it return
  // early then.
  std::optional<Row> header_;
  std::optional<Row> dealer_;

  TextBox number_;
  TextBox dealerNumber_;
  TextBox count_;
  Label company_;
  Label shipTo_;
  TextBox territory_;
  DropDown route_;
  TextBox routeNumber_;
  DropDown service_;
  TextBox shipper_;
  Label plantCaption_{"Manufacturing Plant"};
  DropDown plant_;
  Label squareCaption_{"Square Paint:"};
  DateBox squarePaint_;
  Label linealCaption_{"Lineal Paint:"};
  DateBox linealPaint_;
  Label requiredCaption_{"Reqrd Date:"};
  DateBox required_;
  Label deliveryCaption_{"Est Del. Dt:"};
  DateBox delivery_;
  Label commentsCaption_{"Work Order Comments"};
  TextBox comments_;
  DataGrid grid_;
  Button createList_{"Create/Edit W/O List"};
  Button first_{"<<"};
  Button previous_{"<"};
  Button next_{">"};
  Button last_{">>"};
  TextBox find_;
  CheckBox showAll_{"Show ALL Work Orders in the Work Order List"};
  Button clear_{"Clear"};
  Button save_{"[F5]  Save Changes"};
  Button post_{"[F7]  Post Work Orders to the Manufacturing Plant"};
  Button quit_{"[F12]  Quit & Exit"};
};

}  // namespace

void assignmanufacturing(const OrderTables& tables) {
  const Session& session = tables.session();
  // The screen does not open, and gives no message, outside a plant database, without SUPER
  // authority or over quotes.
  if (!session.database().gplantdatabase || session.login().gauthority != "SUPER" || tables.isQuotes())
    return;
  WorkInHand& work = session.work();
  // Mends: the screen leaves the lookup behind it working, and a second screen over the same buffered header
  // rows would discard the first one's unsaved plant, route and shipping changes when it quits.
  if (work.assigningPlants) return;
  work.assigningPlants = true;
  // Declared before the form runs, so the flag is dropped however this function is left. Otherwise
  // the screen could not be opened again in this session.
  const OnLeaving closed([&work] { work.assigningPlants = false; });
  // The form is a temporary that ends with this statement, so it lives just as long as runBeside
  // runs.
  PlantAssignmentForm(tables).runBeside();
}

}  // namespace rvde
