/*
 * Takes work orders out of the order tables into a transfer file and back in, through the transfer
 * window. The fixture saves two orders, and a test opens the window for export, marks rows, sets a
 * location and starts the transfer with F4. The same window changes to import through its Mode
 * list. The paths that the pickers return are put into desk.prompts beforehand, and the questions
 * asked on the way are answered through user.
 */
#include "edt/ui/order_transfer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/text.h"
#include "platform/os/files.h"
#include "schema/order_fields.h"
#include "session/installation.h"
#include "support/project_folders.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using forms::Key;
using ::testing::HasSubstr;

/// Two work orders of a dealer's database, the first with a mulled line of two units.
class OrderTransfer : public testing::Test {
 protected:
  // The prompts are shown on the user's screen from the start, so that answer can find them. The
  // unit count of the mulled line is set by hand to match the two units added to it.
  OrderTransfer() {
    desk.prompts.screen = &user.prompts();
    Row mulled = desk.addLine(first, {"3421T", 72, 48});
    desk.addUnit(first, mulled, {"3121", 36, 48});
    desk.addUnit(first, mulled, {"3121", 36, 48});
    mulled.set(fnumunits, 2);
    first.header().set(fpono, "PO 1");
    desk.save(first);
    desk.addLine(second);
    desk.save(second);
  }
  // Members are destroyed in reverse order, so desk, the orders and the folder go before user
  // does. Stopping the user first ends a window that still refers to them, even when a failed
  // assertion has left it open.
  ~OrderTransfer() override { user.stop(); }

  // An imported copy gets a new fwkorderno and carries the number it had at the source in
  // fdlorderno, so that is the field to search by.
  std::vector<Row> copiesOf(std::string_view number) {
    return orders.headers()
        .rows()
        .where([&](const Row& row) { return trim(row[fdlorderno]) == number; })
        .toVector();
  }

  User user;
  Workstation desk;
  OpenOrder& first = desk.newOrder(OrderKind::WorkOrder);
  OpenOrder& second = desk.newOrder(OrderKind::WorkOrder);
  OrderTables& orders = desk.tables(OrderKind::WorkOrder);
  ScratchFolder drive;
};

TEST_F(OrderTransfer, MarkedOrdersAreExportedToOneFileAndImportedAsNewOrders) {
  user.start([this] { combrowimportstext(orders, TransferDirection::Out); });
  EXPECT_EQ(user.frontForm(), "Transfer Work Orders");
  EXPECT_EQ(user.cell("Orders", 1, "Order #"), second.number());
  user.clickCell("Orders", 0, "Select");
  // With no location set, F4 asks for one instead of starting the transfer.
  user.press(Key::F4);
  EXPECT_THAT(user.answer("Transfer File"),
              HasSubstr("Please select the location of the Export Transfer File."));

  desk.prompts.chosenPath = drive.path();
  user.press(Key::F2);
  // Appending an empty path adds the closing separator, which the window shows and efloc.txt
  // stores as well.
  EXPECT_EQ(user.text("Location"), (drive.path() / "").string());
  user.shot("order_transfer_export");
  user.press(Key::F4);
  EXPECT_EQ(user.text("The Transfer File will be located in:"), (drive.path() / "").string());
  user.fill("The name of the Transfer File will be:", "to plant.txt");
  user.click("Accept");
  EXPECT_EQ(
      user.answer("Transfer Status", Answer::No),
      "1 Work Order transfered.\r\rExported from the Order Entry System\rto the Transfer Database.\r\rDo you "
      "want to print this information?\r");
  // The typed name is adapted: in "to plant.txt" the space becomes a hyphen, the dot is dropped
  // and .txt is added at the end.
  const fs::path file = drive / "to-planttxt.txt";
  ASSERT_TRUE(fileExists(file));
  EXPECT_THAT(readFile(file), HasSubstr("FREFNO|C|WORK ORDER|"));
  // Row 0 alone was marked, so the second order's number must not occur in the file.
  EXPECT_THAT(readFile(file), testing::Not(HasSubstr("FWKORDERNO|C|" + second.number() + "|")));
  EXPECT_EQ(readFile(desk.session.installation().gkesdir / "efloc.txt"),
            (drive.path() / "").string() + "\r\n");

  // The same order in two files is imported twice, each time with its own lines alone.
  copyFile(file, drive / "again.txt");
  user.pickRow("Mode", 1);
  desk.prompts.chosenPaths = {file, drive / "again.txt"};
  user.press(Key::F2);
  EXPECT_EQ(user.text("Location"),
            "2 Import Files Selected for Processing - Double-Click here to review the filenames.");
  EXPECT_EQ(user.cell("Orders", 0, "Doc Type"), "WORK ORDER");
  // A click on the Select heading marks the whole list, here the same order once from each file.
  user.clickHeading("Orders", "Select");
  user.shot("order_transfer_import");
  user.press(Key::F4);
  EXPECT_THAT(user.answer("Transfer Status", Answer::No),
              testing::StartsWith("2 Work Orders transfered.\r\rImported"));
  // Each copy must have one line with two units. If the lines of the two files were joined by
  // their common source number, a copy would show two lines.
  const std::vector<Row> copies = copiesOf(first.number());
  ASSERT_EQ(copies.size(), 2u);
  for (const Row& copy : copies) {
    EXPECT_FALSE(copy.isPending());
    ASSERT_EQ(orders.linesOf(copy).count(), 1);
    EXPECT_EQ(orders.unitsOf(*orders.linesOf(copy).first()).count(), 2);
  }
  EXPECT_NE(copies[0][fwkorderno], copies[1][fwkorderno]);
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(OrderTransfer, TheListShowsOneChosenFileAndASearchPastEveryOrderLeavesNoRowCurrent) {
  user.start([this] { combrowimportstext(orders, TransferDirection::Out); });
  user.clickHeading("Orders", "Order #");
  user.type("99999999");
  user.press(Key::Enter);
  EXPECT_EQ(user.text("Orders"), "") << "past the last order no row is current";

  const fs::path file = drive / "one.txt";
  // The file may be empty, as this test reads its name and not its orders.
  writeFile(file, "");
  user.pickRow("Mode", 1);
  desk.prompts.chosenPaths = {file};
  user.press(Key::F2);
  user.click("Location", forms::Click::Double);
  EXPECT_EQ(user.answer("Import Files"), file.string() + "\r");
  user.pickRow("Mode", 0);
  user.click("Location", forms::Click::Double);
  EXPECT_EQ(user.answer("Import Files"), file.string() + "\r")
      << "the chosen files stay listed in export mode";
  user.press(Key::F12);
}

// The search takes the number that the typed text begins with, as a number is read anywhere in the program.
TEST_F(OrderTransfer, ASearchTakesTheNumberThatTheTypedTextBeginsWith) {
  user.start([this] { combrowimportstext(orders, TransferDirection::Out); });
  const auto& list = user.the<forms::RowBrowser>("Orders");
  ASSERT_EQ(user.cell("Orders", 0, "Order #"), first.number());
  const auto search = [this](const std::string& typed) {
    user.clickHeading("Orders", "Order #");
    user.type(typed);
    user.press(Key::Enter);
  };
  for (const std::string& typed : {first.number(), first.number() + " A"}) {
    // The list is first moved to the second order, so that index 0 afterwards is the result of the
    // search and not where the list already stood.
    search(second.number());
    ASSERT_EQ(list.index(), 1);
    search(typed);
    EXPECT_EQ(list.index(), 0) << typed;
  }
  user.press(Key::F12);
}

// The folder picker of an export is captioned for it and asks for a directory.
TEST_F(OrderTransfer, TheExportFolderPickerAsksForADirectory) {
  user.start([this] { combrowimportstext(orders, TransferDirection::Out); });
  desk.prompts.chosenPath = drive.path();
  user.press(Key::F2);
  EXPECT_EQ(desk.prompts.folderRequest.title, "Export Directory Location");
  EXPECT_EQ(desk.prompts.folderRequest.instruction, "Directory");
  user.press(Key::F12);
}

TEST_F(OrderTransfer, NothingMarkedTransfersNothing) {
  user.start([this] { combrowimportstext(orders, TransferDirection::Out); });
  EXPECT_FALSE(user.canUse("[F8]  Direct Export to the Primary Database"));
  desk.prompts.chosenPath = drive.path();
  user.press(Key::F2);
  user.press(Key::F4);
  // Cancel only raises a question, and No to it lets the export go on. It then reports that
  // nothing was marked, and the folder stays empty.
  user.click("Cancel");
  EXPECT_EQ(user.answer("Transfer File Data", Answer::No), "Do you want to cancel the Export?");
  EXPECT_EQ(user.answer("Transfer Status", Answer::No), "Nothing was selected for transfer!\r");
  EXPECT_TRUE(filesIn(drive.path(), "*").empty());
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

}  // namespace
}  // namespace rvde
