// What the search window looks like. What it does is in order_browser.cpp.

#include "orders/ui/order_browser.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "schema/kxdlr.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

constexpr Colour kOnHoldColour{160, 32, 240};

/// In characters, in the order of the columns.
constexpr int kColumnWidths[] = {13, 24, 14, 14, 15, 24, 24};
// Shared by the grid's reference column and the blank space kept above it in the row of search
// boxes.
constexpr int kReferenceWidth = 22;

/// On a dealer's database the accounts that it quotes to are its customers.
bool listsCustomers(const OrderTables& tables) {
  return tables.isQuotes() && !tables.session().database().gplantdatabase;
}

// The headings stand in the order of kSearchColumns and ListColumn, because columnsOf and arrange
// pair them by index. A plant's wording comes first, then a dealer's quotes, then a dealer's work
// orders: the number column reads "Plant Quote #" for quotes at the plant and "Dealer W/O #" for
// work orders at a dealer. Quotes leave the dealer's number without a heading, for which arrange
// puts "Source #" over the search box.
std::array<std::string, kSearchColumns.size()> headingsOf(const OrderTables& tables) {
  const bool atPlant = tables.session().database().gplantdatabase;
  const std::string dealer = atPlant             ? "[F4] Dealer #"
                             : tables.isQuotes() ? "[F4]  Cust. #"
                                                 : "[F4]  Dealer #";
  const std::string number =
      std::string(atPlant ? "Plant" : "Dealer") + (tables.isQuotes() ? " Quote #" : " W/O #");
  const std::string dealersNumber = tables.isQuotes() ? "" : atPlant ? "Dealer W/O #" : "Dealer Quote #";
  const std::string company = listsCustomers(tables) ? "Customer" : "Company";
  return {dealer, company, number, dealersNumber, "P.O. #", "Job Name", "Job Address"};
}

// Any start column not tested here, such as the company, keeps "Job Name". The caption is made
// once, as the window is built, so it names the column that the window started with and does not
// follow later sorts.
std::string captionOf(const OrderTables& tables, int startColumn) {
  const std::string kind = properCase(doctypeOf(tables.kind()));
  std::string soughtBy = "Job Name";
  if (startColumn == OrderBrowser::kNumber) soughtBy = "Primary " + kind + " Number";
  if (startColumn == OrderBrowser::kDealersNumber) soughtBy = "Dealer " + kind + " Number";
  if (startColumn == OrderBrowser::kPurchaseOrder) soughtBy = "P.O. Number";
  const std::string& database = tables.session().installation().gdatadirsel;
  return " " + tables.session().caption(kind) + " Search Display - " + soughtBy +
         (database.empty() ? "" : " - " + properCase(database));
}

TextRows dealerList(const Session& session, const OrderAccess& access) {
  TextRows rows;
  for (const Row& dealer : session.table(kxdlr::table).rows().includingDeleted()) {
    // Mends: every dealer row would show a dealer's user the names of every other account; it is offered
    // only the accounts whose orders it may see, as the list itself shows.
    if (!access.maySee(dealer[kxdlr::fdealerno])) continue;
    // Deleted dealers are listed too, and that status goes before the active flag: a deleted
    // dealer still flagged active reads "Deleted".
    const char* status = dealer.isDeleted() ? "Deleted" : dealer[kxdlr::factive] ? "Active" : "Inactive";
    rows.push_back({dealer[kxdlr::fdealerno], dealer[kxdlr::fcompany], status});
  }
  return rows;
}

std::vector<DataColumn> columnsOf(const OrderTables& tables) {
  const auto headings = headingsOf(tables);
  std::vector<DataColumn> columns;
  for (size_t column = 0; column < headings.size(); ++column) {
    columns.push_back(
        {.heading = headings[column], .field = kSearchColumns[column].field, .width = kColumnWidths[column]});
  }
  // This column has to come last. Its index then equals the number of search columns, which is how
  // the handlers know that it cannot be sorted or searched, and the ListColumn indexes before it
  // stay true. It is added for work orders too, but hidden.
  columns.push_back({.heading = "Replication References",
                     .field = frepnotes,
                     .width = kReferenceWidth,
                     .visible = tables.isQuotes()});

  // A received order may name a dealer that the plant knows under another number.
  columns[OrderBrowser::kDealer].editable = tables.isHeld();
  columns[OrderBrowser::kDealer].upperCase = true;
  return columns;
}

Element helpLines(const OrderTables& tables) {
  return Hint{
      "Use the Arrow Keys, [Page Up], [Page Down], [Ctrl-Home] or. [Ctrl-End] to move inside the grid. \r"
      "Press [Ctrl+I] or Right-Click on a grid line to display Order Header Information.   "
      "Press [Esc], [F12] or click the Close Box [X] to escape.\r"
      "Press [Ctrl-D] anywhere on this window, or press [Enter] or double click on a grid line, to select "
      "and "
      "open a " +
      properCase(doctypeOf(tables.kind()))};
}

}  // namespace

// Needs sort_ and search_ already set: the caption is taken from the starting column, and the
// dealer list is limited by the same access object that search_ holds.
void OrderBrowser::arrange() {
  setCaption(captionOf(tables_, sort_.column));
  oneDealer_.setCaption(std::string("Search only for the following ") +
                        (listsCustomers(tables_) ? "customer" : "dealer"));
  // The three columns shown are the dealer's number, company and status.
  dealers_.named("dealers").shownColumns(3).setRows(dealerList(session_, search_.access())).width(18);
  grid_.named("orders").columns(columnsOf(tables_));
  if (session_.database().gplantdatabase) {
    // Rows are coloured for holds only on a plant's database; elsewhere the grid keeps its own
    // colours.
    grid_.rowColours(
        [](const Row& header) { return isOnHold(header) ? CellColours{kOnHoldColour} : CellColours(); });
  }

  const auto headings = headingsOf(tables_);
  std::vector<Element> boxes;
  for (size_t column = 0; column < boxes_.size(); ++column) {
    const std::string& heading = headings[column];
    // The F4 hint belongs to the grid, so it is cut from the box's caption: "[F4]  Dealer #"
    // becomes "Dealer #".
    const std::string caption = heading.empty() ? "Source #" : trim(replaceAll(heading, "[F4]", ""));
    // The boxes have no width of their own and share the row by the weights of the grid's columns,
    // which keeps each near its column. The weights add up to 128, of which the dealer box takes
    // 13.
    boxes.push_back(Grow{Captioned{caption, boxes_[column].width(0)}, kColumnWidths[column]});
  }
  // Quotes show the reference column, which has no search box. An empty hint of its weight fills
  // the place, making 150 in all; without it the boxes would spread out over that column.
  if (tables_.isQuotes()) boxes.push_back(Grow{Hint{""}, kReferenceWidth});

  layOut(Column{
      Across{Grow{helpLines(tables_)}, screens_},
      Across{
          Grow{Group{
              "[F2]  Enter a key word or search string, then press \"Find\"  -  \"Find Next\"  -  \"Go Top\"",
              Across{Grow{findText_.named("find text")}, find_, findNext_, goTop_}}},
          Group{"", Column{Across{oneDealer_, dealers_, "[F5]"}, Across{byEditDate_}}},
      },
      Group{"[F3]  Begin typing in any of the following fields to start an incremental search. ",
            Column{Across(std::move(boxes)),
                   Hint{"Press [Tab] or [Shift+Tab] or the Mouse to move between search fields.\r"
                        "Press [F4] or [Enter] or the Mouse to move to the grid. "}}},
      grid_,
  });
}

}  // namespace rvde
