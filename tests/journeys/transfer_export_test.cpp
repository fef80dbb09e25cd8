#include "documents/ui/transfer_export.h"

#include <gtest/gtest.h>

#include "documents/document_run.h"
#include "schema/order_fields.h"
#include "session/installation.h"
#include "support/workstation.h"

namespace rvde {
namespace {

TEST(TransferExport, AnOrderTextFileThatWasNotWrittenIsNotCalledCreated) {
  Workstation desk;
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  order.header().set(fwkorderno, "w123456");
  order.header().set(fpono, "PO 77/A");
  const DocumentRun run(order, PrintAction::Interactive);
  exportOrderOfRun(run, ExportKind::EdtText);
  ASSERT_FALSE(desk.prompts.messages.empty());
  EXPECT_EQ(desk.prompts.messages.back().title, "Order Text File");
  EXPECT_EQ(desk.prompts.messages.back().text,
            "The order text file could not be created:\r\r" +
                (desk.session.installation().gkesdir / "Exports" / "W123456_PO-77-A.txt").string());

  desk.prompts.messages.clear();
  exportOrderOfRun(run, ExportKind::TransferDatabase);
  ASSERT_EQ(desk.prompts.messages.size(), 1u);
  EXPECT_EQ(desk.prompts.messages[0].title, "Not Available");
}

}  // namespace
}  // namespace rvde
