/*
 * Exports one DocumentRun several times through exportOrderOfRun and compares the recorded prompts
 * with what is on disk. Between calls only the surroundings change: the target folder, the chosen
 * path, or a table that is held open. Prompts pile up in desk.prompts.messages from call to call,
 * so a test reads the last one or clears the list before it checks the titles.
 */
#include "documents/ui/transfer_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "documents/document_run.h"
#include "schema/order_fields.h"
#include "session/installation.h"
#include "support/project_folders.h"
#include "support/workstation.h"

namespace rvde {
namespace {

TEST(TransferExport, AnOrderTextFileIsCalledCreatedOnlyWhenItWasWritten) {
  Workstation desk;
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  order.header().set(fwkorderno, "w123456");
  order.header().set(fpono, "PO 77/A");
  order.header().set(fdlorderno, "d-88");
  const DocumentRun run(order, PrintAction::Interactive);
  // As the start-up makes it.
  const std::filesystem::path folder = desk.session.installation().gkesdir / "EXPORTS";
  std::filesystem::create_directories(folder);
  // The name joins the order number in capitals and the PO number, whose blank and slash become
  // hyphens: "w123456" and "PO 77/A" give W123456_PO-77-A.
  const std::filesystem::path file = folder / "W123456_PO-77-A.txt";
  exportOrderOfRun(run, ExportKind::EdtText);
  ASSERT_FALSE(desk.prompts.messages.empty());
  EXPECT_EQ(desk.prompts.messages.back().title, "Order Text File");
  EXPECT_EQ(desk.prompts.messages.back().text,
            "The order text file has been created, and is located in:\r\r" + file.string());
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
  // The references of a file of one order carry the dealer's own number, in capitals.
  std::ostringstream written;
  written << std::ifstream(file, std::ios::binary).rdbuf();
  EXPECT_NE(written.str().find("|FREFNO|C|D-88|"), std::string::npos) << written.str().substr(0, 400);

  // A folder that cannot take the file.
  std::filesystem::remove_all(file.parent_path());
  // A plain file now has the folder's name, so no file can be made beneath it. The folder must be
  // removed first, or this stream could not open that path.
  std::ofstream(file.parent_path()) << "not a folder";
  exportOrderOfRun(run, ExportKind::EdtText);
  EXPECT_EQ(desk.prompts.messages.back().text,
            "The order text file could not be created:\r\r" + file.string());
  EXPECT_FALSE(std::filesystem::is_regular_file(file));
}

TEST(TransferExport, AnOrderIsPostedToATransferDatabaseThatIsMadeForIt) {
  Workstation desk;
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  desk.addLine(order);
  desk.save(order);
  const DocumentRun run(order, PrintAction::Interactive);
  const ScratchFolder drive;

  // Cancelled: nothing more is done or said.
  exportOrderOfRun(run, ExportKind::TransferDatabase);
  // No path has been chosen on this desk yet, which the export takes as a cancelled choice.
  EXPECT_TRUE(desk.prompts.messages.empty());

  desk.prompts.chosenPath = drive / "thumb";
  desk.prompts.answers.push_back(Answer::Yes);
  exportOrderOfRun(run, ExportKind::TransferDatabase);
  ASSERT_EQ(desk.prompts.titles(), (std::vector<std::string>{"Transfer Files", "Export Work Order"}));
  EXPECT_EQ(desk.prompts.messages[1].text,
            "Work Order " + order.number() + " successfully posted to the Transfer Database.\r");
  EXPECT_EQ(Table::open(drive / "thumb" / "trwot").rows().count(), 1);

  // A transfer database that someone else has open takes nothing.
  desk.prompts.messages.clear();
  // The handle has to live through the next export, since holding the table open is what makes the
  // posting fail.
  const Table elsewhere = Table::open(drive / "thumb" / "trwac");
  exportOrderOfRun(run, ExportKind::TransferDatabase);
  // The database exists by now, so the "Transfer Files" prompt of the first posting does not come
  // again.
  ASSERT_EQ(desk.prompts.titles(), std::vector<std::string>{"Export Work Order"});
  EXPECT_TRUE(desk.prompts.messages[0].text.starts_with("WORK ORDER " + order.number()));
  EXPECT_TRUE(desk.prompts.messages[0].text.ends_with(
      " did not post to the Transfer Database.\rPlease make sure you selected the appropriate location and "
      "try "
      "again.\rIf the problem continues please contact your System Administrator.\r"));
}

}  // namespace
}  // namespace rvde
