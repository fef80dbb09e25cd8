/*
 * Clears the glass or screen order marks of a batch key or of a whole work order, so that the
 * units can be ordered again. Both entry points first change rows in the run's buffered tables and
 * commit once, after the last row, so that one call stores its marks in one transaction.
 */
#include "purchasing/order_marks.h"

#include "platform/base/text.h"
#include "platform/tables/transaction.h"
#include "purchasing/batch_walk.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/production.h"

namespace rvde {
namespace {

const LogicalField& markOf(PurchaseKind kind) {
  return kind == PurchaseKind::Glass ? figu_po : fscrn_po;
}

/// Clears the sub-units' marks; false when the line has none.
bool clearSubUnits(Table& units, const Row& line, const LogicalField& mark) {
  bool any = false;
  for (Row unit : units.rowsWith(kxwow::FSERIALNO2, line[fserialno])) {
    unit.set(mark, false);
    any = true;
  }
  return any;
}

void clearRow(Table& table, const Tag& tag, const std::string& serial, const LogicalField& mark) {
  for (Row row : table.rowsWith(tag, serial)) row.set(mark, false);
}

bool screensDeferred(const Table& headers, const Row& batchRow) {
  // An order without a header counts as not deferred, so its marks are cleared.
  const std::optional<Row> header = headers.find(kxwom::FWKORDERNO, batchRow[kxbat::fwkorderno]);
  return header && trim((*header)[fspecscrn]) == "D";
}

CommitResult commitMarks(std::initializer_list<Table*> tables) {
  Transaction marks;
  for (Table* table : tables) (void)marks.add(*table);
  return marks.commit();
}

}  // namespace

MarksReset resetBatchMarks(const MarkedTables& tables, PurchaseKind kind, std::string_view key) {
  const LogicalField& mark = markOf(kind);
  MarksReset reset;
  for (const Row& batchRow : batchRowsOfKey(tables.batches, key)) {
    reset.found = true;
    // Comes after found is set: a key whose orders are all deferred still counts as found.
    if (kind == PurchaseKind::Screens && screensDeferred(tables.headers, batchRow)) continue;
    const std::string line = batchRow[kxbat::fserialno2];
    clearRow(tables.lines, kxwot::FSERIALNO, line, mark);
    if (isTBarRow(batchRow)) clearRow(tables.units, kxwow::FSERIALNO2, line, mark);
    // A row that is neither a T-bar nor a line row names one sub-unit by its own serial, so its
    // siblings keep their marks.
    if (!isTBarRow(batchRow) && !isLineRow(batchRow))
      clearRow(tables.units, kxwow::FSERIALNO, batchRow[kxbat::fserialno], mark);
  }
  reset.stored = commitMarks({&tables.headers, &tables.lines, &tables.units});
  return reset;
}

MarksReset resetWorkOrderMarks(Table& lines, Table& units, PurchaseKind kind, std::string_view workOrder) {
  const LogicalField& mark = markOf(kind);
  MarksReset reset;
  for (Row line : lines.rowsWith(kxwot::FWKORDERNO, trim(workOrder))) {
    reset.found = true;
    // When the line has sub-units, its own mark is left as it was.
    if (!clearSubUnits(units, line, mark)) line.set(mark, false);
  }
  reset.stored = commitMarks({&lines, &units});
  return reset;
}

}  // namespace rvde
