/*
 * Checks what comprintdsorder_rewrite does for its action numbers when no user is at the screen.
 * The fixture saves a work order with one screened line and has validatekxwds accept it before a
 * test runs. The tests then call print and look at its optional result, at the dialog titles and
 * messages that the desk's prompts recorded, and at the documents handed to its programs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "deferred_screens/screen_tracking.h"
#include "documents/ui/screen_order_document.h"
#include "platform/reports/report.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/open_order.h"
#include "session/work_in_hand.h"
#include "support/workstation.h"

namespace rvde {
namespace {

/// A plant's deferred work order for dealer D10, purchase order "P 7", job "NEW HOUSE", with one screen.
class ScreenOrderPrinting : public testing::Test {
 protected:
  ScreenOrderPrinting() {
    Row& header = order.header();
    header.set(fdealerno, "D10");
    header.set(fpono, "P 7");
    header.set(fjobname, "NEW HOUSE");
    header.set(fspecscrn, "D");
    Row line = desk.addLine(order);
    line.set(fscreen, "R");
    line.set(fhorscrn, 22);
    line.set(fverscrn, 34);
    line.set(foperate, 1);
    line.set(fmfgplant, desk.session.database().gplantcode);
    desk.save(order);
    // A constructor cannot use ASSERT, which returns from the function, so a failure here is
    // reported and the test still runs.
    EXPECT_TRUE(validatekxwds(order.tables(), {order.number()}));
  }

  std::optional<DocumentResult> print(int action, std::string_view callingProgram = "RVDLRPROF") {
    return comprintdsorder_rewrite(order.tables(), order.header(), action, callingProgram);
  }

  Workstation desk{sample::Kind::Plant};
  // Refers to an order that desk owns, so it must stay declared after desk.
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
};

TEST_F(ScreenOrderPrinting, ActionsThreeAndFourMakeNoDocumentAndOthersDoNothing) {
  for (const int action : {3, 4, 0, 5, -1}) {
    EXPECT_FALSE(print(action).has_value()) << action;
  }
  EXPECT_TRUE(desk.prompts.titles().empty()) << "no dialog, no message";
  EXPECT_TRUE(desk.programs.documents.empty());
}

TEST_F(ScreenOrderPrinting, APlantsWorkOrderPrintsAsAnAcknowledgement) {
  // Lowered first so that the flag can only have been raised by print, which sets it even though
  // action 3 yields no document.
  desk.session.work().gacknowledgement = false;
  EXPECT_FALSE(print(3).has_value());
  EXPECT_TRUE(desk.session.work().gacknowledgement);
}

TEST_F(ScreenOrderPrinting, ActionTwoGoesToTheDefaultPrinterWithoutTheDialog) {
  // The expected error needs a machine without a default printer; elsewhere the test is skipped
  // and nothing is printed.
  if (!reports::defaultPrinter().empty()) GTEST_SKIP() << "this workstation has a printer";
  EXPECT_FALSE(print(2).has_value());
  ASSERT_EQ(desk.prompts.titles(), std::vector<std::string>{"Print Error"});
  EXPECT_EQ(desk.prompts.messages.back().text, "Could not open the Printer Driver.");
}

}  // namespace
}  // namespace rvde
