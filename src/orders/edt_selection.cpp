/*
 * Ends a work order's EDT selection by deleting its rows from the copy tables and resetting the
 * header's status fields. A withdrawal looks in the `edtwom` table first, and a row there decides
 * whether the user is told and the header and log are changed. The purge follows in either case.
 */
#include "orders/edt_selection.h"

#include "platform/base/text.h"
#include "schema/order_layouts.h"
#include "session/open_order.h"
#include "session/transaction_log.h"

namespace rvde {
namespace {

// A missing table is made empty in the session's data folder, so a purge can go through all four
// tables without asking which exist.
Table openedOrMade(const Session& session, const TableDefinition& copies) {
  if (session.hasTable(copies)) return session.open(copies);
  return Table::create(session.gdatadir() / copies.name, copies.layout());
}

/// The copy tables are small, and have no tags.
Rows rowsWhere(const Table& table, const TextField& key, std::string_view value) {
  // The predicate owns a copy of the value, so it does not depend on the caller's string when it
  // runs.
  return table.rows().where(
      [key, value = std::string(value)](const Row& row) { return sameText(row[key], value); });
}

void removeAll(const Rows& rows) {
  for (Row& row : rows) row.remove();
}

// Only informs: no answer is taken, and the withdrawal goes ahead.
void adviseOfWithdrawal(Prompts& prompts) {
  prompts.tell(" Advisory!",
               "This Work Order has been selected for\rElectronic Data Transfer.\r\r"
               "Since you are saving this Work Order,\rand possibly making changes, the\r"
               "Electronic Data Transfer status will\rbe removed.\r\r"
               "This will prevent the Work Order, prior to\rany changes, from being sent.\r\r"
               "Simply re-select this Work Order for\rElectronic Data Transfer to ensure\r"
               "the most recent version is being\rtransfered.\r\r",
               Icon::Warning);
}

}  // namespace

// The table's existence decides, not its rows, so an empty one still answers true.
bool usesEdt(const Session& session) {
  return session.hasTable(edtwom::table);
}

void withdrawEdtSelection(const OpenOrder& order) {
  const Session& session = order.session();
  const Table selection = session.open(edtwom::table);
  if (!rowsWhere(selection, fwkorderno, order.number()).empty()) {
    adviseOfWithdrawal(session.prompts());
    clearEdtStatus(order.header());
    postwomtranlog(order, "System removed EDT status because of changes made on the work order.");
  }
  // Outside the condition, so that rows left in the other copy tables go even when `edtwom` has
  // none.
  checkandpurgeedtdupes(session, order.number());
}

void checkandpurgeedtdupes(const Session& session, std::string_view orderNumber) {
  // A blank number could otherwise match rows that carry no order number.
  if (isBlank(orderNumber)) return;
  for (const TableDefinition* definition : {&edtwom::table, &edtwac::table}) {
    const Table copies = openedOrMade(session, *definition);
    removeAll(rowsWhere(copies, fwkorderno, orderNumber));
  }
  const Table lines = openedOrMade(session, edtwot::table);
  const Table units = openedOrMade(session, edtwow::table);
  for (Row& line : rowsWhere(lines, fwkorderno, orderNumber)) {
    // Units are found through their line's serial number, so they go before the line that leads to
    // them. A unit that no copied line claims stays; `removeEdtCopiesOf` reaches it by order
    // number.
    removeAll(rowsWhere(units, fserialno2, line[fserialno]));
    line.remove();
  }
}

void removeEdtCopiesOf(const Session& session, std::string_view orderNumber) {
  if (isBlank(orderNumber)) return;
  for (const TableDefinition* definition : {&edtwom::table, &edtwot::table, &edtwow::table, &edtwac::table}) {
    if (!session.hasTable(*definition)) continue;
    removeAll(rowsWhere(session.open(*definition), fwkorderno, orderNumber));
  }
}

void clearEdtStatus(Row& header) {
  header.set(fedt, false);
  header.set(fedtstamp, "");
  header.set(fedtstatus, "");
}

}  // namespace rvde
