#include "orders/line_changes.h"

#include "orders/line_list.h"
#include "platform/base/text.h"
#include "pricing/net_price.h"
#include "schema/order_layouts.h"
#include "session/open_order.h"

namespace rvde {
namespace {

using FieldNames = std::initializer_list<FieldName>;

void blank(Row& row, FieldNames fields) {
  for (const FieldName field : fields) {
    if (row.has(field)) row.setBlank(field);
  }
}

Table& panels(const OpenOrder& order) {
  return order.tables().companion(kxwowt::table);
}

std::vector<Row> panelsOf(const OpenOrder& order, const Row& unit) {
  if (!unit[ftbar]) return {};
  return panels(order).rowsWith(kxwott::FSERIALNO, unit[fserialno]).toVector();
}

/// A detached copy under a serial number of its own.
Row freshCopy(const OpenOrder& order, const Row& row) {
  Row copy = row.copy();
  copy.set(fserialno, order.tables().comnewserialno());
  return copy;
}

Row unmadeWindow(const OpenOrder& order, const Row& window) {
  Row copy = freshCopy(order, window);
  // Mends: a copy is a window not yet made: a copied batch date would mark it batched at the plant, and a
  // copied purchase-order flag would leave its glass and screen unordered.
  blank(copy, {fbdate, fsdate, figu_po, fscrn_po});
  if (copy[fcolor] == "BR") copy.set(fcolor, "WH");
  return copy;
}

void duplicateUnit(const OpenOrder& order, const Row& unit, const Row& newLine) {
  Row copy = unmadeWindow(order, unit);
  copy.set(fserialno2, newLine[fserialno]);
  order.tables().units().append(copy);
  for (const Row& panel : panelsOf(order, unit)) panels(order).append(panel).set(fserialno, copy[fserialno]);
}

Row duplicateWindow(const OpenOrder& order, const Row& line) {
  Row values = unmadeWindow(order, line);
  values.set(fitemno, nextItemNumber(order));
  Row copy = order.tables().lines().append(values);
  for (const Row& unit : order.unitsOf(line).toVector()) duplicateUnit(order, unit, copy);
  setLineQuantity(order, copy, std::max(line[fqty], 1));
  return copy;
}

Row duplicateScreen(const OpenOrder& order, const Row& screen) {
  Row values = freshCopy(order, screen);
  values.set(fitemno, nextItemNumber(order));
  // Mends: a copied screen has not shipped: the original's invoice and shipping scans would keep it off the
  // next invoice and out of the screens still to ship.
  values.set(finvoiced, false);
  blank(values, {finvno, fshipdate, fshipfname, fbccomp, fbctoship, fbcatship, fbcshipped});
  return order.tables().accessories().append(values);
}

/// A T-bar line goes through the plant as one frame, so its stages count its quantity; other lines with units
/// count each unit.
void makeAvailableForItsQuantity(Row& line) {
  const int quantity = line[fqty];
  const bool hasUnits = line[fnumunits] > 0;
  const int stages = hasUnits && !line[ftbar] ? quantity * line[fnumunits] : quantity;
  line.set(favailbat, quantity);
  line.set(favailinv, quantity);
  // Settles: a line's units to batch are its quantity times its units, a T-bar's too, as the recalculation
  // and the unit count set them and as every test of a batched line reads them; only the stages after
  // batching count a T-bar as one frame. Its quantity alone would have the plant assignment and the
  // work-order list take a T-bar not yet made for batched.
  line.set(favailbat2, hasUnits ? quantity * line[fnumunits] : quantity);
  for (const IntegerField& stage : {favailschd, favailcomp, favailship}) line.set(stage, stages);
}

}  // namespace

void setLineQuantity(const OpenOrder& order, Row& line, int quantity) {
  line.set(fqty, quantity);
  if (isAccessoryLine(line)) {
    const Decimal each = roundToCents(discounted(line[fprice] + line[fupchgamt], line[fdiscount]));
    line.set(famount, roundToCents(quantity * each + line[fnetaddon]));
    return;
  }
  makeAvailableForItsQuantity(line);
  for (Row& unit : order.unitsOf(line)) {
    for (const IntegerField& count : {fqty, favailbat, favailinv}) unit.set(count, quantity);
  }
}

Row duplicateLine(const OpenOrder& order, const Row& line) {
  return isAccessoryLine(line) ? duplicateScreen(order, line) : duplicateWindow(order, line);
}

bool hasShipped(const Row& accessory) {
  return accessory[finvoiced] || !accessory[fshipdate].isBlank() || !isBlank(accessory[finvno]);
}

void removeLine(const OpenOrder& order, Row& line) {
  if (!isAccessoryLine(line)) {
    for (Row& unit : order.unitsOf(line).toVector()) unit.remove();
  }
  line.remove();
}

void removePanelsOfUnits(const OpenOrder& order, const Row& line) {
  for (const Row& unit : order.unitsOf(line)) {
    for (Row& panel : panelsOf(order, unit)) panel.remove();
  }
}

}  // namespace rvde
