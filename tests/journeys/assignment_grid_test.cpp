/*
 * Tests the plant assignment grid from the side of the screen that hosts it. TestHost fills two
 * rows, hands the grid three callbacks and opens it in a form; the tests then type and click as a
 * user and compare the rows with the calls collected in changed and edited. Both rows share the
 * one header that currentHeader returns.
 */
#include "plant/ui/assignment_grid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "support/recorded_prompts.h"
#include "support/user.h"

namespace rvde {
namespace {

using forms::Key;
using ::testing::ElementsAre;

/// What a screen that lets its users change plants in the grid gives it.
struct TestHost {
  TestHost() {
    header.set(fwkorderno, "200114");
    rows = assignmentTable({{.fpriplant = "VLM",
                             .fmfgplant = "VLM",
                             .finvplant = "VLM",
                             .fwkorderno = "200114",
                             .fitemno = 1,
                             .fmodelno = "3121",
                             .fcomment = "LEFT"},
                            {.fpriplant = "VLM",
                             .fmfgplant = "VLM",
                             .finvplant = "VLM",
                             .fwkorderno = "200115",
                             .fitemno = 1,
                             .fmodelno = "RAIL",
                             .fcomment = "RIGHT"}});
    // The callbacks hold this, so a host must stay at the address where it was built; a copy's
    // grid would still report to the first one.
    mfggrid(grid, user.prompts(),
            {.currentHeader = [this] { return std::optional(header); },
             .changed = [this](const Row& row) { changed.push_back(row[fwkorderno]); },
             .editBatches = [this](const std::string& order) { edited.push_back(order); }},
            true);
    grid.setRows(rows, rows.rows());
    form.layOut(forms::Column{grid});
    user.open(form);
  }

  ~TestHost() { user.stop(); }

  User user;
  Table headers = Table::inMemory(kxwom::table);
  Row header = headers.append();
  Table rows = assignmentTable({});
  forms::Form form{"Assignment"};
  forms::DataGrid grid;
  std::vector<std::string> changed;
  std::vector<std::string> edited;
};

TEST(AssignmentGrid, APickedPlantMakesAndInvoicesTheRow) {
  TestHost host;
  host.user.type("C");
  host.user.press(Key::Enter);
  const Row row = host.rows.rows().first().value();
  // The three plants read as one string: the typed C became CRV for making and invoicing, while
  // fpriplant keeps VLM.
  EXPECT_EQ(row[fmfgplant] + row[finvplant] + row[fpriplant], "CRVCRVVLM");
  EXPECT_THAT(host.changed, ElementsAre("200114"));
}

TEST(AssignmentGrid, ATransferredOrderKeepsItsPlant) {
  TestHost host;
  // The currentHeader callback reads header when the grid asks, so a transfer set after the grid
  // was built still blocks the change.
  host.header.set(fplantrans, DateTime(Date(2027, 3, 2), 9));
  host.user.type("C");
  host.user.press(Key::Enter);
  EXPECT_EQ(host.user.answer("Interplant Transfer"),
            "Work Order 200114 has already been transfered. The manufacturing plant assignment cannot be "
            "modified.");
  EXPECT_EQ(host.rows.rows().first().value()[fmfgplant], "VLM");
  EXPECT_TRUE(host.changed.empty());
}

TEST(AssignmentGrid, ADoubleClickOutsideThePlantOpensTheBatchEditorOfThatRowsOrder) {
  TestHost host;
  host.user.clickCell("", 1, "Comment", forms::Click::Double);
  host.user.clickCell("", 0, "W/O #", forms::Click::Double);
  host.user.clickCell("", 1, "Mod/Part", forms::Click::Double);
  // Leaves no entry in edited, nor do the single click and Enter after it: rows 1, 0 and 1
  // double-clicked above give the three expected numbers.
  host.user.clickCell("", 0, "Mfg", forms::Click::Double);
  host.user.clickCell("", 0, "Comment");
  host.user.press(Key::Enter);
  EXPECT_THAT(host.edited, ElementsAre("200115", "200114", "200115"));
}

}  // namespace
}  // namespace rvde
