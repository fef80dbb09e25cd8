#include "documents/ui/transfer_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "documents/document_run.h"
#include "schema/order_fields.h"
#include "session/installation.h"
#include "support/workstation.h"

namespace rvde {
namespace {

TEST(TransferExport, AnOrderTextFileIsCalledCreatedOnlyWhenItWasWritten) {
  Workstation desk;
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  order.header().set(fwkorderno, "w123456");
  order.header().set(fpono, "PO 77/A");
  const DocumentRun run(order, PrintAction::Interactive);
  const std::filesystem::path file = desk.session.installation().gkesdir / "Exports" / "W123456_PO-77-A.txt";
  exportOrderOfRun(run, ExportKind::EdtText);
  ASSERT_FALSE(desk.prompts.messages.empty());
  EXPECT_EQ(desk.prompts.messages.back().title, "Order Text File");
  EXPECT_EQ(desk.prompts.messages.back().text,
            "The order text file has been created, and is located in:\r\r" + file.string());
  EXPECT_TRUE(std::filesystem::is_regular_file(file));

  // A folder that cannot take the file.
  std::filesystem::remove_all(file.parent_path());
  std::ofstream(file.parent_path()) << "not a folder";
  exportOrderOfRun(run, ExportKind::EdtText);
  EXPECT_TRUE(desk.prompts.messages.back().text.starts_with("The order text file could not be created:\r\r"));
  EXPECT_FALSE(std::filesystem::is_regular_file(file));

  desk.prompts.messages.clear();
  exportOrderOfRun(run, ExportKind::TransferDatabase);
  ASSERT_EQ(desk.prompts.messages.size(), 1u);
  EXPECT_EQ(desk.prompts.messages[0].title, "Not Available");
}

}  // namespace
}  // namespace rvde
