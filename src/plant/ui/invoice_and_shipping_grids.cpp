/*
 * Sets up the columns and handlers of four separate grids: invoices, invoice details, the shipping
 * list and screen pieces. What a handler cannot do itself it passes to a host callback, and each
 * callback is tested before it is called, so a screen may leave some unset. Hosts are copied into
 * the handlers, but grids and tables are captured by reference and must live as long as the
 * handlers do. The shipping grid also writes data itself, copying remarks to order headers and
 * setting partial marks over the whole ship file.
 */
#include "plant/ui/invoice_and_shipping_grids.h"

#include "platform/base/text.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "schema/ship_lists.h"
#include "session/commit.h"
#include "session/order_tables.h"

namespace rvde {
namespace {

using namespace forms;

inline constexpr DateField finvdate{"finvdate"};
/// A transaction's notes, a memo where the order tables keep a text.
inline constexpr MemoField transactionNotes{"fnotes"};

constexpr std::string_view kShippingGridName = "grdTmpk3";

// The view is passed on to the field; the callers here give string literals, whose text stays
// valid.
DataColumn amount(std::string heading, std::string_view name) {
  return {.heading = std::move(heading), .field = NumberField{name, 12, 2}};
}

// Sets the handler on the column passed in, so it must be called before that column is copied into
// a grid. The handler runs at each leaving of the cell, whether or not the date was changed.
void syncedOnLeaving(DataColumn& column, const InvoiceGridHost& host, const std::string& field) {
  column.onLeave = [host, field](Row&) {
    if (host.SyncShipInvoiceDates) host.SyncShipInvoiceDates(field);
  };
}

/// "JAN05" for 5 January.
std::string monthAndDay(const Row& row) {
  return row[shiplist::fcompldate];
}

void copyRemarks(Table& shipFile, const OrderTables& workOrders, const Row& row) {
  const Session& session = workOrders.session();
  // The ship file is posted first, so the remark is sent there even for a row that has no order
  // header.
  static_cast<void>(postbuffereddata(session, shipFile));
  std::optional<Row> header = workOrders.header(trim(row[shiplist::fwkorderno]));
  // A screen row's order, "...-DS", has no header of its own.
  if (!header) return;
  // `header` is a row of the headers table, so this set is what the commit below picks up.
  header->set(fprodrmks, row[shiplist::fprodrmks]);
  // The whole header table goes in, as the shipping screen's own commits of the ship file do.
  static_cast<void>(postbuffereddata(session, workOrders.headers()));
}

}  // namespace

void invoicedreporting(DataGrid& grid, const InvoiceGridHost& host) {
  // The two date columns are built ahead of the list because they need their leave handler before
  // grid.columns takes them.
  DataColumn invoiceDate{.heading = "Inv Date", .field = finvdate, .editable = true};
  syncedOnLeaving(invoiceDate, host, "finvdate");
  DataColumn shipped{.heading = "Shipped", .field = fshipdate, .editable = true};
  syncedOnLeaving(shipped, host, "fshipdate");
  grid.columns({
      {.heading = "Inv #", .field = finvno},
      {.heading = "W/O #", .field = fwkorderno},
      invoiceDate,
      amount("Inv Amount", "finvamt"),
      amount("Inv Amt -Tax", "finvamttx"),
      amount("Inv Amt - NoTax", "finvamtntx"),
      {.heading = "Tax Rate (1)", .field = NumberField{"ftaxrate1", 7, 3}},
      {.heading = "Tax Rate (2)", .field = NumberField{"ftaxrate2", 7, 3}},
      amount("Tax Amt (1)", "ftaxamt1"),
      amount("Tax Amt (2)", "ftaxamt2"),
      {.heading = "Dealer #", .field = TextField{"fdealerno", 12}},
      shipped,
      {.heading = "Printed", .field = LogicalField{"fprinted"}},
      {.heading = "Ordered", .field = IntegerField{"fqty", 5}},
      {.heading = "Back Ord", .field = IntegerField{"fbowo", 5}},
      {.heading = "Inv Qty", .field = IntegerField{"finvqty", 5}},
  });
  grid.onCellChange([host] {
    if (host.PopulateTextFields) host.PopulateTextFields();
  });
  // The grid is captured by reference because the handler belongs to it. An empty grid has no
  // current row, and the double-click then does nothing.
  grid.onDoubleClick([&grid, host] {
    const std::optional<Row> row = grid.currentRow();
    if (row && host.printInvoice) host.printInvoice(trim((*row)[finvno]));
  });
}

void invoicedetailgrid(DataGrid& grid, const InvoiceDetailHost& host) {
  // Counted from zero in the column list below: "W/O #" is 0, "Price" is 5 and "Notes" is 6.
  // Adding or moving a column before the notes means changing this number too.
  constexpr int kNotesColumn = 6;
  // Read once, before the columns are replaced, and used for the notes' tooltip. With no current
  // row the tooltip is empty.
  const std::optional<Row> current = grid.currentRow();
  grid.columns({
      {.heading = "W/O #", .field = fwkorderno},
      {.heading = "Inv/Cr #", .field = TextField{"finvcrno", 10}},
      {.heading = "User", .field = TextField{"fmachuser", 20}},
      {.heading = "Description", .field = TextField{"fdoctype", 20}},
      {.heading = "Trans Date", .field = DateField{"ftransdate"}},
      amount("Price", "fprice"),
      {.heading = "Notes",
       .field = transactionNotes,
       .width = 30,
       .tooltip = current ? trim((*current)[transactionNotes]) : ""},
      {.heading = "Reason Code", .field = TextField{"freascode", 10}},
  });
  grid.onCellChange([host] {
    if (host.PopulateTextFields) host.PopulateTextFields();
  });
  grid.onDoubleClick([&grid, host] {
    const std::optional<Row> row = grid.currentRow();
    // A double-click opens the notes only from their own column.
    if (row && grid.currentColumn() == kNotesColumn && host.showNotes) host.showNotes(*row);
  });
  grid.marksRowWithoutFocus(false);
}

// The handlers keep references to the grid, the ship file and the order tables, so all three must
// outlive their use.
void shippinggrid(DataGrid& grid, Table& shipFile, const OrderTables& workOrders,
                  const ShippingGridHost& host) {
  // These are zero-based positions in the column list below, where the partial mark is first and
  // the remarks sixth. The click and key handlers depend on them.
  constexpr int kPartialColumn = 0;
  constexpr int kRemarksColumn = 5;
  // Makes the handler for entering a cell. The partial column passes false and so leaves the hold
  // caption as it was.
  const auto arrived = [host](bool showsHold) {
    return [host, showsHold](Row& row) {
      if (showsHold && host.setHoldCaption) {
        // The caption offers the opposite of the row's state: a row on hold shows "Off", any other
        // shows "On".
        host.setHoldCaption(row[shiplist::fhold] ? "[F11]  Off \\<Hold" : "[F11]  On \\<Hold");
      }
      if (host.setCurrentControl) host.setCurrentControl(std::string(kShippingGridName));
    };
  };
  const auto order = [&](std::string heading, const Field& field) {
    return DataColumn{
        .heading = std::move(heading), .field = field, .editable = true, .onEnter = arrived(true)};
  };
  DataColumn partial{
      .heading = "     ", .field = shiplist::fpartial, .editable = true, .onEnter = arrived(false)};
  partial.onHeadingClick = [&grid, &shipFile](Click click) {
    if (click != Click::Double) return;
    const std::optional<Row> row = grid.currentRow();
    // The current row decides for the whole table. If it is marked, all rows are cleared, even
    // those already clear; if it is unmarked, or there is no current row, all are marked.
    const bool marking = !(row && (*row)[shiplist::fpartial]);
    // `each` is a copy of the row handle, but setting it writes to the ship file.
    for (Row each : shipFile.rows()) each.set(shiplist::fpartial, marking);
    grid.refresh();
  };
  DataColumn required = order("REQRD", shiplist::fcompldate);
  required.value = monthAndDay;
  // The remarks are copied on when their cell is left, not while they are being typed.
  grid.columns({
      partial,
      order("W/O #", shiplist::fwkorderno),
      order("DEALER", shiplist::fdealerno),
      order("JOB NAME", shiplist::fjobname),
      required,
      {.heading = "Remarks",
       .field = shiplist::fprodrmks,
       .editable = true,
       .onEnter = arrived(true),
       .onLeave = [&shipFile, &workOrders](Row& row) { copyRemarks(shipFile, workOrders, row); }},
  });
  // "manaully" is as the shipping clerks have always read it.
  grid.tooltip("Blue text is a manaully added item, yellow highlight is an item on hold.");
  // Shared by the double-click and the Space key. A missing row or a blank order number opens
  // nothing.
  const auto showStatus = [&grid, host] {
    const std::optional<Row> row = grid.currentRow();
    const std::string number = row ? trim((*row)[shiplist::fwkorderno]) : "";
    if (!number.empty() && host.showStatus) host.showStatus(number);
  };
  grid.onDoubleClick([&grid, showStatus] {
    const int column = grid.currentColumn();
    // The partial and remarks cells are left out because a double-click there belongs to editing
    // the cell.
    if (column != kPartialColumn && column != kRemarksColumn) showStatus();
  });
  // Answering true takes the key away from the grid, and false lets the grid handle it. The column
  // tests come before the key tests, so Delete in the partial column never reaches the record
  // deletion.
  grid.onKey([&grid, host, showStatus](KeyStroke stroke) {
    const int column = grid.currentColumn();
    // The partial mark changes by a click alone: the keys that would tick a box are taken here.
    if (column == kPartialColumn) return stroke == Key::Space || stroke == alt(Key::Down);
    // Remarks are free text, so Space and Delete must stay ordinary editing keys here.
    if (column == kRemarksColumn) return false;
    if (stroke == Key::Space) {
      showStatus();
      return true;
    }
    if (stroke != Key::Delete) return false;
    // Reached from the order, dealer, job name and required-date columns. For example, Delete in
    // "W/O #", column 1, passes both column tests and removes the record through the host.
    if (host.deletecurrentrecord) host.deletecurrentrecord();
    return true;
  });
  grid.marksRowWithoutFocus(false);
}

// Sets up columns only; the rows have to come from the table the caller gives the grid.
void allscreensgrid(DataGrid& grid) {
  const auto editable = [](std::string heading, const Field& field) {
    return DataColumn{.heading = std::move(heading), .field = field, .editable = true};
  };
  // The delete mark takes a piece out of the table, and a second click brings it back.
  DataColumn deleteMark{.heading = "",
                        .value = [](const Row& piece) { return Value(piece.isDeleted()); },
                        .width = 2,
                        .kind = CellKind::Check,
                        .editable = true,
                        .store =
                            [](Row& piece, const Value&) {
                              // The delete mark has no field behind it, so the incoming value is
                              // ignored and the piece's own state is flipped: a deleted piece is
                              // recalled, any other is removed. `value` above then reads the new
                              // state for the check box.
                              if (piece.isDeleted()) {
                                piece.recall();
                              } else {
                                piece.remove();
                              }
                            }};
  grid.columns({
      deleteMark,
      editable("Work Order #", kxwds::fwkorderno),
      editable("Item #", kxwds::fitemno),
      editable("Qty.", kxwds::fqty),
      editable("Status", kxwds::fspecscrn),
      editable("Model #", kxwds::fmodelno),
      editable("Width", kxwds::fhorscrn),
      editable("Height", kxwds::fverscrn),
      editable("Screen Type", kxwds::fscreen),
      editable("Color", kxwds::fscreenclr),
      editable("Complete Date", kxwds::fcompldate),
      editable("Ship Date", kxwds::fsceshp),
      editable("Scheduled", kxwds::fschddate),
      editable("Screen Description", kxwds::fscrndesc),
  });
}

}  // namespace rvde
