/*
 * Shows one work order on three pages: the status text, the prices and the shipping data. The
 * opening function decides which order is meant and opens it if it is not the one passed in. The
 * view then copies the priced lines and the units into tables in memory, fills its boxes and grids
 * from these and from the order's header and accessories, and lays out the pages. What is shown is
 * read while the form is being built; the one thing that can be changed is the dealer, which goes
 * into the order's header and is stored at once.
 */
#include "plant/ui/work_order_status.h"

#include <fmt/core.h>

#include <array>

#include "costing/stock_screens.h"
#include "geometry/size_notation.h"
#include "plant/work_order_status.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "schema/production.h"
#include "session/commit.h"
#include "session/open_order.h"
#include "session/session.h"
#include "widgets/small_dialogs.h"

namespace rvde {
namespace {

using namespace forms;

// The pricing page's own working table, which lives only while the view is open.
namespace priced {
// Where priced is in use, an unqualified name finds these fields before one of the same name in
// rvde. The accessory columns therefore have to write rvde::fitemno and rvde::fqty.
inline constexpr IntegerField fitemno{"fitemno", 4};
inline constexpr TextField fmodelno{"fmodelno", 15};
inline constexpr TextField fcolor{"fcolor", 2};
inline constexpr IntegerField fqty{"fqty", 4};
inline constexpr TextField fwidth{"fwidth", 20};
inline constexpr TextField fheight{"fheight", 20};
inline constexpr NumberField fdiscount{"fdiscount", 6, 2};
inline constexpr NumberField fretail{"fretail", 9, 2};
inline constexpr NumberField fupchgamt{"fupchgamt", 7, 2};
inline constexpr NumberField fnetaddon{"fnetaddon", 7, 2};
inline constexpr NumberField fnet{"fnet", 10, 2};
inline constexpr NumberField fextended{"fextended", 12, 2};
}  // namespace priced

// Turns the priced lines into rows, one a line and in the same order, so that a grid can bind to
// their fields. The order's total is worked out from the lines themselves and not from this copy.
Table pricingCopy(const std::vector<PricedLine>& lines) {
  using namespace priced;
  Table copy = Table::inMemory(Layout({fitemno, fmodelno, fcolor, fqty, fwidth, fheight, fdiscount, fretail,
                                       fupchgamt, fnetaddon, fnet, fextended}));
  for (const PricedLine& line : lines) {
    Row row = copy.append();
    row.set(fitemno, line.item);
    row.set(fmodelno, line.model);
    row.set(fcolor, line.colour);
    row.set(fqty, line.quantity);
    row.set(fwidth, line.width);
    row.set(fheight, line.height);
    row.set(fdiscount, line.discount);
    row.set(fretail, line.retail);
    row.set(fupchgamt, line.upcharge);
    row.set(fnetaddon, line.addOn);
    row.set(fnet, line.net);
    row.set(fextended, line.extended);
  }
  return copy;
}

/// The order's units with their sizes packed, as the shipping page shows them.
Table productionCopy(const OpenOrder& order) {
  Table copy = Table::inMemory(kxwowd::table);
  for (const Row& unit :
       order.tables().companion(kxwowd::table).rowsWith(kxwowd::FWKORDERNO, order.number())) {
    // The whole unit is copied first and then its two sizes are overwritten in the copy, so the
    // order's own units keep their sizes as stored.
    Row row = copy.append(unit);
    row.set(kxwowd::fhormfsize, kes1b(unit[kxwowd::fhormfsize]));
    row.set(kxwowd::fvermfsize, kes1b(unit[kxwowd::fvermfsize]));
  }
  return copy;
}

bool isStockScreen(const Session& session, const Row& screen) {
  const std::string model = trim(screen[kxwds::fmodelno]);
  const std::string code = trim(screen[kxwds::fscreen]);
  // Only the first two characters of the colour count, while model and code are compared without
  // their surrounding blanks.
  const std::string colour = firstChars(screen[kxwds::fscreenclr], 2);
  return comscreenisstock(session, {.model = model,
                                    .width = screen[kxwds::fhormfsize],
                                    .height = screen[kxwds::fvermfsize],
                                    .screenCode = code,
                                    .colour = colour});
}

// The constructor does all the loading and layout, so the view is complete before it runs. Nothing
// here reloads the copies, so a change made to the units elsewhere does not show until the view is
// opened again.
class WorkOrderStatusView : public Form {
 public:
  explicit WorkOrderStatusView(const OpenOrder& order)
      : Form(order.session().caption("Window Order Detail and Status - " + order.number())),
        order_(order),
        lines_(pricedLines(order)),
        pricing_(pricingCopy(lines_)),
        production_(productionCopy(order)) {
    Prompts& prompts = order.session().prompts();
    prompts.notice("Retrieving Work Order data . . .");
    showHeader();
    status_.readOnly().fixedPitch().named("Status");
    // Each carriage return becomes a carriage return and line feed for the box. The text must come
    // with bare carriage returns, as one already followed by a line feed would end up with two.
    status_.setText(replaceAll(
        workOrderStatusText(
            order,
            {.isStockScreen = [&](const Row& screen) { return isStockScreen(order.session(), screen); }}),
        "\r", "\r\n"));
    fillGrids();
    prompts.clearNotice();
    pages_.addPage("General", Column{columnHeadings(), status_});
    pages_.addPage("Pricing",
                   Column{"Windows", windows_, "Miscellaneous Items", pricedItems_,
                          Fields{{"Total Price for Order (Not including freight, boxing or tax)", total_}}});
    pages_.addPage("Shipping Data", Column{"Windows", units_, "Miscellaneous Items", shippedItems_});
    key(Key::F12, [this] { close(); });
    layOut(Column{
        Across{Fields{{"Dealer:", dealer_}, {"Job Name:", jobName_}},
               Fields{{"Required:", required_}, {"Dist:", distributor_}},
               Fields{{"Route:", route_}, {shipLabel_, shipDate_}}},
        pages_,
        windowName_,
    });
    closeOnEscape();
    staysOnTop();
    setSize(1300, 800);
    status_.focus();
  }

 private:
  /// Six labels over the columns of a unit's row: the line right-justified in 3, the model in 10, the
  /// colour, the size in 15, the options in 40 and the status. Each word stands over the character of the
  /// row's letters given here, unless the label before it reaches that far.
  Element columnHeadings() {
    // Each place is the one before plus that column's width and a blank: the model starts at 3 + 1
    // = 4, the colour at 4 + 10 + 1 = 15, the options at 18 + 15 + 1 = 34 and the status at 34 +
    // 40 + 1 = 75. "Ln" stands at 1, over the last two of its three characters. A change to the
    // row layout of the status text must be repeated here.
    static constexpr std::pair<const char*, int> kHeadings[] = {{"  Ln  ", 1},       {"  Model  ", 4},
                                                                {"  Clr  ", 15},     {"  Size  ", 18},
                                                                {"  Options  ", 34}, {"  Status  ", 75}};
    // The row's letters stand this far from the left edge of their box.
    constexpr int kInset = 5;
    // Never placed on the form; it only measures letters of the fixed pitch that the status box
    // uses.
    Label letters;
    letters.fixedPitch();
    std::vector<Element> places;
    int reached = 0;
    int height = 0;
    for (size_t index = 0; index < std::size(kHeadings); ++index) {
      const auto& [text, column] = kHeadings[index];
      Label& heading = headings_[index];
      heading.named("Status Heading " + trim(text)).setText(text);
      // The label's own two leading blanks are taken off so that the word, not its padding, meets
      // the column. If a status letter is 8 wide and the two blanks together 6, the colour's label
      // starts at 5 + 15 * 8 - 6 = 119.
      const int wordAt = kInset + letters.widthOf(std::string(column, ' ')) - heading.widthOf("  ");
      // If the label before ended at 125, this one would start there instead of at 119, so labels
      // never overlap.
      const int left = std::max(reached, wordAt);
      const int width = heading.widthOf(text) + 2;
      height = heading.letterHeight() + 4;
      places.push_back(At{left, 0, width, height, heading});
      reached = left + width;
    }
    return Placed(reached, height, std::move(places));
  }

  void showHeader() {
    const Row& header = order_.header();
    // Read-only boxes cannot be typed in, but the dealer box still answers a double-click.
    for (TextBox* box : {&dealer_, &jobName_, &required_, &distributor_, &route_, &shipDate_})
      box->readOnly();
    dealer_.setText(header[fdealerno]);
    dealer_.named("Dealer").onDoubleClick([this] { changeDealer(); });
    jobName_.setText(header[fjobname]);
    required_.setText(statusRequiredText(header[fcompldate]));
    distributor_.setText(header[fdistrib]);
    route_.setText(header[fclaimno]);
    // One flag picks both the label and the date, so they agree: an order with a ship date shows
    // that date as shipped, any other shows its estimate, or an empty box if there is none.
    const bool shipped = !header[fshipdate].isBlank();
    shipLabel_.setText(shipped ? "Shipped on:" : "Est. Ship:");
    const Date shipDate = shipped ? header[fshipdate] : header[feshpdate];
    shipDate_.setText(shipDate.isBlank() ? "" : shipDate.text());
  }

  void fillGrids() {
    using namespace priced;
    windows_.named("Windows").lines(8).columns({
        {.heading = "Ln", .field = priced::fitemno},
        {.heading = "Model #", .field = priced::fmodelno},
        {.heading = "Clr", .field = priced::fcolor},
        {.heading = "Qty", .field = priced::fqty},
        {.heading = "Width", .field = fwidth, .width = 10},
        {.heading = "Height", .field = fheight, .width = 10},
        {.heading = "Disc.", .field = priced::fdiscount},
        {.heading = "Retail", .field = priced::fretail},
        {.heading = "List Up Chg", .field = priced::fupchgamt},
        {.heading = "Net Add On", .field = priced::fnetaddon},
        {.heading = "Net", .field = fnet},
        {.heading = "Extended", .field = fextended},
    });
    windows_.setRows(pricing_, pricing_.rows());
    // Read once and used for both accessory grids, so the pricing and shipping pages list the same
    // rows.
    const std::vector<Row> accessories = order_.accessories().toVector();
    pricedItems_.named("Priced Items")
        .lines(4)
        .columns({
            {.heading = "Ln", .field = rvde::fitemno},
            {.heading = "Part #", .field = fpartno},
            {.heading = "Description", .field = fdescript, .width = 40},
            {.heading = "Qty", .field = rvde::fqty},
            {.heading = "Extended", .field = famount},
        });
    pricedItems_.setRows(accessories);
    total_.readOnly().named("Total").setText(str(statusOrderTotal(order_, lines_), 12, 2));
    units_.named("Units").lines(8).columns({
        {.heading = "Model #", .field = kxwowd::fmodelno},
        {.heading = "Clr", .field = kxwowd::fcolor},
        {.heading = "Width", .field = kxwowd::fhormfsize},
        {.heading = "Height", .field = kxwowd::fvermfsize},
        {.heading = "Batch Date", .field = kxwowd::fbatchdate},
        {.heading = "Batch #", .field = kxwowd::fbatchno},
        {.heading = "Bin #", .field = kxwowd::fbinno},
        {.heading = "Route", .field = kxwowd::fshipfname},
        {.heading = "Shipped", .field = kxwowd::fshipdate},
    });
    units_.setRows(production_, production_.rows());
    units_.onCellChange([this] { showModelTip(); });
    // The handler above runs on a change of cell, so the first unit's tip is set here by hand,
    // after the rows are in place.
    showModelTip();
    shippedItems_.named("Shipped Items")
        .lines(4)
        .columns({
            {.heading = "Part #", .field = fpartno},
            {.heading = "Description", .field = fdescript, .width = 40},
            {.heading = "Qty", .field = rvde::fqty},
            {.heading = "Route", .field = fshipfname},
            {.heading = "Shipped", .field = fshipdate},
        });
    shippedItems_.setRows(accessories);
  }

  /// The "Model #" cell names the current unit's model in full.
  void showModelTip() {
    const std::optional<Row> unit = units_.currentRow();
    // Column 0 must stay "Model #". With no current unit the tip is emptied, so that it does not
    // keep the last model's name.
    units_.column(0).tooltip = unit ? trim((*unit)[kxwowd::fmodelno]) : "";
    units_.refresh();
  }

  /// The account is not looked up; the whole header row is stored at once, with whatever else the calling
  /// form has changed in it.
  void changeDealer() {
    const std::optional<Value> answer = comget1data(
        order_.session(),
        {.title = "Enter Dealer Code", .start = Value(std::string(12, ' ')), .length = 12, .format = "!"});
    // A dialog left without an answer, or with blanks only, changes nothing.
    if (!answer || trim(answer->text()).empty()) return;
    const std::string dealer = trim(answer->text());
    dealer_.setText(dealer);
    // This is the open order's own row and not a copy, so the new dealer is also seen by whoever
    // holds that order.
    Row& header = order_.header();
    header.set(fdealerno, dealer);
    (void)postbuffereddata(order_.session(), order_.tables().headers(), header, 1);
  }

  // Held by reference, so the order must outlive the view.
  const OpenOrder& order_;
  // Must stay declared before pricing_, which is built from it: members are initialised in the
  // order of declaration.
  const std::vector<PricedLine> lines_;
  // This table and the next stand before the grids that show them, and so are destroyed after
  // them.
  Table pricing_;
  Table production_;
  TextBox dealer_;
  TextBox jobName_;
  TextBox required_;
  TextBox distributor_;
  TextBox route_;
  Label shipLabel_;
  TextBox shipDate_;
  Tabs pages_;
  // One label for each entry of kHeadings; another heading there needs another label here.
  std::array<Label, 6> headings_;
  MemoBox status_;
  DataGrid windows_;
  DataGrid pricedItems_;
  TextBox total_;
  DataGrid units_;
  DataGrid shippedItems_;
  Label windowName_{"comwindetstat"};
};

}  // namespace

void comwindetstat(const OpenOrder& order) {
  // The number to show can differ from that of the order passed in. An empty one means there is
  // nothing to show, and the call ends without a message.
  const std::string number = statusOrderNumber(order.number());
  if (number.empty()) return;
  // The caller's open order is used as it stands, so header changes not yet stored are shown too.
  if (number == order.number()) {
    WorkOrderStatusView(order).run();
    return;
  }
  const std::optional<Row> header = order.tables().header(number);
  if (!header) return;
  // The other order is opened just for this view. It is a local declared before the view, so it
  // lasts until the view is gone.
  const OpenOrder parent(order.tables(), *header);
  WorkOrderStatusView(parent).run();
}

}  // namespace rvde
