/*
 * Runs the calculator dialog over one order: the grid and the total boxes take entries, and
 * PricingCalculator does the arithmetic. An edit to a cell goes through afterCell(), which lets
 * the calculator work, then refreshes the grid and rewrites the totals. A new order total, gross
 * profit or percentage takes the same path and is spread over the order. Values noted on entering
 * a cell or the order total are handed over on leaving it, so the calculator gets both old and
 * new. Post stores the work through the calculator, and Exit reverts it.
 */
#include "price_books/ui/pricing_calculator.h"

#include <fmt/core.h>

#include <vector>

#include "dealers/ui/order_formulas.h"
#include "orders/acknowledgement_fields.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "price_books/desktop_calculator.h"
#include "price_books/pricing_calculator.h"
#include "price_books/ui/calculator_printing.h"
#include "pricing/ui/assigned_discounts.h"
#include "session/key_code.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/order_state.h"
#include "session/preferences.h"
#include "session/program_version.h"
#include "widgets/small_dialogs.h"

namespace rvde {
namespace {

using namespace forms;
namespace c = calculator;

constexpr int kAmountWidth = 12;
constexpr std::string_view kLocked = "Pricing is LOCKED - Click here to unlock";
constexpr std::string_view kUnlocked = "Pricing is NOT LOCKED - Click here to lock";

class PricingCalculatorForm : public Form {
 public:
  // The form keeps a reference to the order, so the order must outlive it. The set-up steps run
  // before initialise(), which fills the grid and boxes they configure, and applySituation() comes
  // last because it enables or disables controls that are by then complete.
  explicit PricingCalculatorForm(const OpenOrder& order)
      : Form(order.session().caption("Pricing Calculator")), order_(order), calculator_(order) {
    setSize(1400, 760);
    layOut(Column{
        Across{formula_, Space{}, versionLabel_, version_},
        Grow{grid_},
        Across{hide_, Space{}, Element("Quantity Total:"), quantity_},
        Across{Element("Profit Summary:  "),
               Fields{{"[F9]  Order Total", orderTotal_}, {"Purchase Total", purchaseTotal_}},
               Fields{{"[F10]  Gross Profit $", grossProfit_}, {"[F11]  Gross Profit %", grossPercent_}},
               Space{}},
        Across{lock_, Space{}, discounts_, formulas_},
        Buttons{desktop_, post_, reset_, print_, exit_},
    });
    setUpControls();
    setUpKeys();
    setUpGrid();
    initialise();
    applySituation();
  }

 private:
  void setUpControls() {
    for (NumberBox* box : {&orderTotal_, &purchaseTotal_, &grossProfit_, &grossPercent_}) {
      box->mask("9,999,999.99").width(kAmountWidth);
    }
    orderTotal_.named("Order Total");
    // The purchase total is a result and not an entry, so it has no focus handlers and the Tab key
    // skips it. The other three amounts each spread their new value when the focus leaves them.
    purchaseTotal_.named("Purchase Total").readOnly().tabStop(false);
    grossProfit_.named("Gross Profit $");
    grossPercent_.named("Gross Profit %");
    quantity_.named("Quantity Total").width(6).readOnly().tabStop(false);
    // The total shown on arrival is kept because spreadTotal() needs the old figure beside the new
    // one. By the time the focus leaves, the box holds only what was typed.
    orderTotal_.onFocusGained([this] { priorTotal_ = orderTotal_.number(); });
    orderTotal_.onFocusLost([this] { spreadTotal(); });
    grossProfit_.onFocusLost([this] { spreadProfit(); });
    grossPercent_.onFocusLost([this] { spreadPercent(); });
    hide_.named("Hide").onChange([this] { hideAccessories(); });
    version_.named("Use Price Table")
        .setRows({{"Ashmeadow Current Version", std::string(gpricetablestartversion)},
                  {"Ashmeadow Prior Version", std::string(gpricetablepriorversion)}});
    version_.boundColumn(1).width(28).onPick([this] { choosePriceTable(); });
  }

  void setUpKeys() {
    post_.named("Post").key(Key::F5).accessKey('P').primary().onRun([this] { post(); });
    exit_.named("Exit").key(Key::F12).accessKey('I').cancels().onRun([this] { leave(); });
    reset_.named("Reset Entire").key(Key::F6).accessKey('E').onRun([this] { resetEntire(); });
    print_.named("Print").key(Key::F8).accessKey('R').onRun([this] { print(); });
    desktop_.named("Desktop Calculator").key(Key::F2).accessKey('C').tabStop(false).onRun([this] {
      showdesktopcalculator(order_.session());
    });
    discounts_.named("Assigned Discounts").accessKey('D').onRun([this] { editDiscounts(); });
    formulas_.named("Markup Formulas").accessKey('M').onRun([this] { editFormulas(); });
    lock_.named("Price Lock").onRun([this] { toggleLock(); });
    key(Key::F1, [this] {
      grid_.setCurrentColumn(0);
      grid_.focus();
    });
    // The prior total is noted before the focus moves, as the focus handler of the box does too,
    // so the spreading has its starting figure on this path as well.
    key(Key::F9, [this] {
      priorTotal_ = orderTotal_.number();
      orderTotal_.focus();
    });
    key(Key::F10, [this] { grossProfit_.focus(); });
    key(Key::F11, [this] { grossPercent_.focus(); });
    // It closes only through Post or Exit.
    onCloseRequest([] {});
    withoutControlBox();
  }

  // The grid.

  void setUpGrid() {
    // The preference decides only the order of two columns: with it on, "Net Add $" stands before
    // "Markup $"; with it off, the two change places. The swap goes by position, 5 and 6 counted
    // from zero, so a column added or removed to the left of them must change these indexes too.
    const bool inBase = order_.session().preferences().gincludenetaddoninmarkup;
    std::vector<DataColumn> columns = {
        {.heading = "[F1] #", .field = c::fitemno, .width = 6},
        {.heading = "Model", .field = c::fmodelno, .width = 15},
        {.heading = "List $", .field = c::fretail, .width = 10},
        editable("List Add $", c::fupchgamt, [this](Row& row) { calculator_.leaveListAddOn(row); }),
        editable("Disc %", c::fdiscadj, [this](Row& row) { calculator_.leaveDiscount(row); }),
        netAddOnColumn(),
        {.heading = "Markup $", .field = c::fmarkup, .width = 10},
        entered("Sell $", c::fnetprice, [this](Row& row) { calculator_.leaveSellPrice(row, entered_); }),
        {.heading = "Purch $", .field = c::fwhoprice, .width = 10},
        entered("Gross $", c::fgrosspro, [this](Row& row) { calculator_.leaveGrossProfit(row, entered_); }),
        entered("Gross %", c::fgrossprop, [this](Row& row) { leaveGrossPercent(row); }),
        {.heading = "    ",
         .width = 7,
         .kind = CellKind::Button,
         .caption = "Reset",
         .onPress = [this](Row& row) { afterCell([&] { calculator_.resetRow(row); }); }},
        {.heading = "Qty", .field = c::fqty, .width = 5},
        {.heading = "Sell Extend", .field = c::fextended, .width = 12},
        {.heading = "Purch Extend", .field = c::fwhoextend, .width = 12},
    };
    if (!inBase) std::swap(columns[5], columns[6]);
    // Numeric columns show two decimals if their field has any, and none otherwise: a field with
    // four decimals shows two, a whole number shows none. The Reset button column has no field and
    // is passed over.
    for (DataColumn& column : columns) {
      if (column.field && column.field->type == FieldType::Number)
        column.decimals = column.field->decimals > 0 ? 2 : 0;
    }
    grid_.named("grdCalculator").scrollBars(ScrollBars::DownOnly).columns(std::move(columns));
    // The calculator is told the sell price, gross profit and gross percentage of the row at every
    // change of cell. With no current row, as in an empty grid, the earlier values stay.
    grid_.onCellChange([this] {
      if (const std::optional<Row> row = grid_.currentRow()) {
        calculator_.gActiveNetPrice = (*row)[c::fnetprice];
        calculator_.gActiveGrossPro = (*row)[c::fgrosspro];
        calculator_.gActiveGrossProP = (*row)[c::fgrossprop];
      }
    });
    // The space bar is taken over only in the two columns that isDiscountColumn() names; elsewhere
    // false is returned and the key is not used up, so a space can still be typed.
    grid_.onKey([this](KeyStroke stroke) {
      if (stroke != Key::Space || !isDiscountColumn()) return false;
      showDealerDiscounts();
      return true;
    });
    grid_.onRightClick([this] {
      if (isDiscountColumn()) showDealerDiscounts();
    });
  }

  // The validation keeps a pointer to the field and not a copy, so pass only fields that outlive
  // the grid, never a temporary. The calculator judges each entry before the leave handler runs
  // its recalculation.
  DataColumn editable(std::string heading, const NumberField& field, std::function<void(Row&)> leave) {
    return {
        .heading = std::move(heading),
        .field = field,
        .width = 10,
        .editable = true,
        .validate = [this, cell = &field](
                        Row&, const Value& value) { return calculator_.takesEntry(*cell, value.number()); },
        .onLeave = [this, leave](Row& row) { afterCell([&] { leave(row); }); }};
  }

  /// A cell that acts only on a value other than the one it showed when it was entered.
  DataColumn entered(std::string heading, const NumberField& field, std::function<void(Row&)> leave) {
    // The columns made here share the one entered_ value. That works because a cell is left before
    // the next is entered; each entry overwrites what the last cell noted.
    DataColumn column = editable(std::move(heading), field, std::move(leave));
    column.onEnter = [this, field](Row& row) { entered_ = row[field]; };
    return column;
  }

  DataColumn netAddOnColumn() {
    DataColumn column =
        editable("Net Add $", c::fnetaddon, [this](Row& row) { calculator_.leaveNetAddOn(row); });
    // A right click on the heading zeroes the amounts without asking, while a double click asks
    // first, with No as the default answer, and then returns to the first row. The row count is
    // checked because an empty grid has no row 0 to go to. Other clicks do nothing.
    column.onHeadingClick = [this](Click click) {
      // The rows are worked out at once, so that what a right click leaves is what posting stores.
      if (click == Click::Right) return afterCell([this] { calculator_.zeroNetAddOns(); });
      if (click != Click::Double) return;
      const bool reset = order_.session().prompts().confirm(
          "Reset Net Addon Amounts", "Reset all \"Net Add $\" amounts to Zero?", Answer::No);
      if (!reset) return;
      afterCell([this] { calculator_.zeroNetAddOns(); });
      if (grid_.rowCount() > 0) grid_.setCurrentRow(grid_.rowAt(0));
    };
    return column;
  }

  // When the calculator refuses the percentage, the cell gets back the value it had on entry. This
  // happens inside afterCell(), so the refresh that follows already shows the restored figure.
  void leaveGrossPercent(Row& row) {
    if (!calculator_.leaveGrossProfitPercent(row, entered_)) row.set(c::fgrossprop, entered_);
  }

  // Columns are recognised by heading text, so renaming "Disc %" or "Purch $" in setUpGrid()
  // without changing it here would silently switch off the discount display.
  bool isDiscountColumn() const {
    const std::string heading = grid_.headings().at(grid_.currentColumn()).text;
    return heading == "Disc %" || heading == "Purch $";
  }

  void showDealerDiscounts() {
    const std::optional<std::string> text = calculator_.dealerDiscounts();
    if (!text) return;
    order_.session().prompts().show(
        {trim(order_.session().login().gaccountname), *text, Icon::None, Choices::Ok, Answer::Ok});
  }

  // The order matters: the work changes rows and totals first, and only then are the grid and
  // boxes redrawn from them. Any new action that changes prices should go through here, or the
  // screen keeps the old figures.
  void afterCell(const std::function<void()>& work) {
    work();
    grid_.refresh();
    showTotals();
  }

  // Totals.

  void showTotals() {
    const CalculatorTotals& totals = calculator_.totals();
    orderTotal_.setNumber(totals.gTotalOrder);
    purchaseTotal_.setNumber(totals.gTotalWho);
    grossProfit_.setNumber(totals.gTotalGrossPro);
    grossPercent_.setNumber(totals.gTotalGrossProP);
    quantity_.setNumber(calculator_.quantityTotal());
  }

  // Merely passing through the box changes nothing, because an unchanged total returns at once. If
  // the box showed 1,000.00 on entry and 900.00 is typed, the calculator gets 900.00 as the new
  // total and 1,000.00 as the prior one.
  void spreadTotal() {
    if (orderTotal_.number() == calculator_.totals().gTotalOrder) return;
    afterCell([this] { calculator_.basedOnTotalOrder(orderTotal_.number(), priorTotal_); });
  }

  void spreadProfit() {
    if (grossProfit_.number() == calculator_.totals().gTotalGrossPro) return;
    afterCell([this] { calculator_.basedOnTotalPro(grossProfit_.number()); });
  }

  void spreadPercent() {
    if (grossPercent_.number() == calculator_.totals().gTotalGrossProP) return;
    afterCell([this] { calculator_.basedOnTotalProP(grossPercent_.number()); });
  }

  // The grid is handed the rows again, since the calculator decides which of them are shown, and
  // the totals are redrawn to agree with it.
  void hideAccessories() {
    calculator_.hideAccessories(hide_.isChecked());
    grid_.setRows(calculator_.rows());
    showTotals();
  }

  // Opening and the situation.

  void initialise() {
    setCaption(calculator_.caption());
    calculator_.createCursor();
    grid_.setRows(calculator_.rows());
    formula_.setText(calculator_.formulaLine());
    version_.setText(calculator_.priceTableVersion());
    reset_.setCaption("[F6]  Reset Entire " + properCase(order_.gdoctype()));
    showTotals();
  }

  bool isEditable() const { return order_.state().geditmode; }

  // The calculator decides what the order's situation allows, and this only carries it over to the
  // controls. The lock comes last on purpose: keepPrices() must overrule what was enabled above
  // it, or a locked order would open with its prices editable.
  void applySituation() {
    const CalculatorAccess access = calculator_.access();
    for (NumberBox* box : {&orderTotal_, &grossProfit_, &grossPercent_}) {
      box->readOnly(!access.totalsEditable).enabled(!access.totalsDisabled);
    }
    hide_.enabled(access.hideEnabled);
    post_.enabled(access.postEnabled);
    reset_.enabled(access.resetEnabled);
    discounts_.enabled(access.discountsEnabled);
    formulas_.visible(access.showsFormulas).enabled(access.formulasEnabled);
    versionLabel_.visible(access.showsVersion);
    version_.visible(access.showsVersion).enabled(access.showsVersion);
    lock_.visible(access.showsLock).enabled(access.lockEnabled);
    if (access.readsLock) calculator_.setLocked(calculator_.isLocked());
    showLockCaption();
    if (access.showsLock && calculator_.isLocked()) keepPrices(true);
  }

  void showLockCaption() { lock_.setCaption(std::string(calculator_.isLocked() ? kLocked : kUnlocked)); }

  /// A locked order offers nothing that changes a price, however it was opened.
  // Mends: a locked order opened with its grid, totals, resets and discounts enabled would let its prices be
  // changed without the unlock pass code; it opens as the lock button leaves it.
  void keepPrices(bool locked) {
    for (Control* control :
         std::initializer_list<Control*>{&grid_, &orderTotal_, &grossProfit_, &grossPercent_, &reset_,
                                         &discounts_, &formulas_, &version_}) {
      control->setEnabled(!locked);
    }
  }

  // applyLock() reaches only the controls listed here, so a control added to the form must be
  // added here too if it is to follow the lock.
  std::vector<Control*> everyControl() {
    return {&formula_,    &versionLabel_,  &version_,     &grid_,         &hide_,  &quantity_,
            &orderTotal_, &purchaseTotal_, &grossProfit_, &grossPercent_, &lock_,  &discounts_,
            &formulas_,   &desktop_,       &post_,        &reset_,        &print_, &exit_};
  }

  /// Every control follows the lock, the boxes that only show totals too; then the six that change no price
  /// are enabled again.
  void applyLock(bool locked) {
    for (Control* control : everyControl()) control->setEnabled(!locked);
    for (Control* control :
         std::initializer_list<Control*>{&hide_, &post_, &exit_, &lock_, &print_, &desktop_}) {
      control->setEnabled(true);
    }
  }

  // The pass code is asked only for unlocking; locking needs none, and a wrong code leaves
  // everything as it was. The new state is the opposite of the current one, is given to the
  // calculator, then written to the order's tables. The caption is refreshed after that because it
  // reads the state back from the calculator.
  void toggleLock() {
    const Session& session = order_.session();
    // Mends: the header form takes its lock flag when the order opens, and another workstation may lock the
    // prices after that; asked by that flag, an order stored locked would be unlocked without the pass code.
    // The lock stored with the order decides whether the code is asked.
    // The whole code must be typed, not a beginning of it: the code is kept hashed, and an empty beginning
    // would open the prices to anyone.
    if (calculator_.isLocked() && !isPriceUnlockPassCode(session, qpass(session))) return;
    const bool locked = !calculator_.isLocked();
    calculator_.setLocked(locked);
    updatewomfackreq(order_.tables(), order_.number(), locked);
    showLockCaption();
    applyLock(locked);
  }

  void choosePriceTable() {
    calculator_.choosePriceTable(version_.text());
    initialise();
  }

  // If the formula dialog reports no change, nothing is recalculated. Otherwise the markups are
  // reloaded before initialise(), so that the rebuilt rows use the new ones.
  void editFormulas() {
    if (!comwoformulas(order_)) return;
    calculator_.gDirtyCalculator = true;
    calculator_.reloadMarkups();
    initialise();
  }

  void editDiscounts() {
    if (!showdiscountsonly(order_)) return;
    calculator_.gDirtyCalculator = true;
    initialise();
  }

  void resetEntire() {
    const std::string kind = properCase(order_.gdoctype());
    const bool reset = order_.session().prompts().confirm(
        "Reset",
        "Reset the entire " + kind + " to the same state it was in when the Pricing Calculator was started?");
    if (!reset) return;
    calculator_.resetEntireOrder();
    grid_.setRows(calculator_.rows());
    showTotals();
  }

  // An empty destination means that nothing is printed. The form is hidden while printing runs and
  // comes back afterwards with its pending changes intact.
  void print() {
    const CalculatorDestination destination = comprintcalculator(calculator_);
    if (destination.empty()) return;
    hide();
    printcalculator(calculator_, destination);
    show();
  }

  // Closing.

  void post() {
    Prompts& prompts = order_.session().prompts();
    const std::string question = fmt::format("Post all changes, update {} {} and then exit?",
                                             properCase(order_.gdoctype()), order_.number());
    if (!prompts.confirm("Update", question)) return;
    const std::optional<PostFailure> failed = calculator_.postChanges();
    if (!failed) return close();
    prompts.tell(
        "Update",
        fmt::format("The changes could not be saved to {}.\r\r{}\r\rWhat was not saved is still pending. "
                    "Post again, or leave without saving.",
                    failed->file, failed->reason),
        Icon::Stop);
    grid_.refresh();
  }

  // Outside edit mode there is nothing to lose, so no question is asked. The calculator is
  // reverted before the form closes, on either path.
  void leave() {
    if (isEditable() && !order_.session().prompts().confirm("Exit", "Ignore all changes and exit?")) return;
    calculator_.revert();
    close();
  }

  const OpenOrder& order_;
  PricingCalculator calculator_;
  // The order total before the current entry, which basedOnTotalOrder() takes as its starting
  // point.
  Decimal priorTotal_;
  Decimal entered_;

  Label formula_;
  Label versionLabel_{"Use Price Table:"};
  DropDown version_;
  DataGrid grid_;
  CheckBox hide_{"Hide all non-window & non-igu Items"};
  NumberBox quantity_{0};
  NumberBox orderTotal_{2};
  NumberBox purchaseTotal_{2};
  NumberBox grossProfit_{2};
  NumberBox grossPercent_{2};
  Button lock_{std::string(kUnlocked)};
  Button discounts_{"[F8]  Quote Assigned Discounts"};
  Button formulas_{"[F7]  Quote Markup Formulas"};
  Button desktop_{"[F2]  Display Windows Calculator"};
  Button post_{"[F5]  Post All Changes Then Update & Exit"};
  Button reset_{"[F6]  Reset Entire"};
  Button print_{"[F8]  Print"};
  Button exit_{"[F12]  Ignore All Changes & Just Exit"};
};

}  // namespace

void compricecalculator(const OpenOrder& order) {
  PricingCalculatorForm(order).run();
}

}  // namespace rvde
