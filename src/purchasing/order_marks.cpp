#include "purchasing/order_marks.h"

#include "platform/base/text.h"
#include "platform/tables/transaction.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"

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

}  // namespace

MarksReset resetWorkOrderMarks(Table& lines, Table& units, PurchaseKind kind, std::string_view workOrder) {
  const LogicalField& mark = markOf(kind);
  MarksReset reset;
  for (Row line : lines.rowsWith(kxwot::FWKORDERNO, trim(workOrder))) {
    reset.found = true;
    if (!clearSubUnits(units, line, mark)) line.set(mark, false);
  }
  Transaction marks;
  (void)marks.add(lines);
  (void)marks.add(units);
  reset.stored = marks.commit();
  return reset;
}

}  // namespace rvde
