/*
 * Lays out a DataGrid with showUnconfirmedOrders, gives it a one-row table in memory and checks
 * the headings, two cell texts, the editable flags and the kind of the first cell.
 */
#include "plant/ui/unconfirmed_orders_grid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/tables/table.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

using ::testing::ElementsAre;

TEST(UnconfirmedOrdersGrid, ShowsOneReadOnlyRowAnOrderWithWhatIsMissing) {
  Table list = Table::inMemory({fedt, fwkorderno, fdealerno, fpriority, fpono, fjobname, forddate, fmissing});
  Row order = list.append();
  order.set(fedt, true);
  order.set(fwkorderno, "200114");
  order.set(fdealerno, "DEMO");
  order.set(fpriority, 999);
  order.set(fpono, "PO-7");
  order.set(fjobname, "O'Hara");
  order.set(forddate, Date(2027, 3, 2));
  order.set(fmissing, "AC");
  forms::DataGrid grid;
  showUnconfirmedOrders(grid);
  grid.setRows(list, list.rows());

  std::vector<std::string> headings;
  for (const auto& heading : grid.headings()) headings.push_back(heading.text);
  EXPECT_THAT(headings, ElementsAre("Edt", "Work Order #", "Dealer #", "Pri", "PO #", "Job Name", "Ordered",
                                    "Missing"));
  ASSERT_EQ(grid.rowCount(), 1);
  // Columns count from 0 in the order of the headings, so 1 is the work order number and 7 is the
  // last of the eight.
  EXPECT_EQ(grid.cellText(0, 1), "200114");
  EXPECT_EQ(grid.cellText(0, 7), "AC");
  for (int column = 0; column < grid.columnCount(); ++column) EXPECT_FALSE(grid.column(column).editable);
  // The fedt flag is drawn as a check box, though the loop above has found its column closed to
  // editing.
  EXPECT_EQ(grid.cellsOf(0).at(0).kind, forms::CellKind::Check);
}

}  // namespace
}  // namespace rvde
