/*
 * Works the purchase order form, the grid code list and the purchase order menu as a plant's user
 * would. The fixture stores one batched work order, and `comglasspo` runs the form on it, for a
 * batch or for a single work order, and returns the path of the file it made when the form closes.
 * Ordering marks the windows as ordered, so a second run finds nothing until a reset clears the
 * flag. The tests follow that state through the form's texts, its message boxes and the documents
 * it opened.
 */
#include "purchasing/ui/purchase_order_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/text.h"
#include "purchasing/ui/purchase_order_menu.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/login.h"
#include "support/shop_floor.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;

/// A plant's work order of four sliders made at this plant, in batch 7 of 2 March 2027, on Friday 12 March
/// 2027.
class PurchaseOrderFormTest : public testing::Test {
 protected:
  // The clock is fixed because the file names carry the date: 12 March 2027 gives VLM20270312.
  PurchaseOrderFormTest() {
    desk.prompts.screen = &user.prompts();
    desk.clock.set(DateTime(Date(2027, 3, 12), 10, 0));
    line.set(fqty, 4);
    line.set(fmfgplant, desk.session.database().gplantcode);
    desk.save(order);
    ShopFloor(desk.session).batch(line[fserialno], {Date(2027, 3, 2), 7, 4});
  }

  // `user` is declared first and so destroyed last. A form still open has to be stopped here,
  // while `desk` and `answered`, which it uses, still exist.
  ~PurchaseOrderFormTest() override { user.stop(); }

  // The order of these members matters: `order` and `line` are made from `desk` while the fixture
  // is constructed.
  User user;
  Workstation desk{sample::Kind::Plant};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row line = desk.addLine(order, {"3121", 48, 36});
  // Receives the path that the form returns, so it is read after the form has ended.
  std::filesystem::path answered;
};

TEST_F(PurchaseOrderFormTest, ABatchIsOrderedAndItsFileChosenAndReturned) {
  user.start([this] { answered = comglasspo(desk.session, "IGU"); });
  EXPECT_EQ(user.focused(), "Batch Date");
  EXPECT_FALSE(user.canUse("Enter Work Order #"));
  EXPECT_TRUE(user.has("file"));
  EXPECT_EQ(user.text("file"), "") << "no file is chosen yet";
  user.press(Key::F5);  // nothing to do with this form
  user.fill("Batch Date", "0302");
  EXPECT_EQ(user.focused(), "Batch Date") << "a date without its year";
  // The short date is refused and the focus stays in the field until the year is given.
  EXPECT_THAT(user.notices(), testing::ElementsAre("Enter the whole date, as MM/DD/YYYY."));
  user.type("Batch Date", "03/02/2027");
  // The bin is typed before its batch on purpose: the form clears it and moves to the batch
  // number.
  user.type("Bin #", "5");
  EXPECT_EQ(user.text("Bin #"), "") << "a bin needs its batch";
  EXPECT_EQ(user.focused(), "Batch #");
  user.type("Batch #", "7");
  user.press(Key::Tab);
  EXPECT_EQ(user.text("process"), "Process Batch \n03/02/2027 - 7");
  user.shot("purchase_order_form");

  user.click("process");
  const std::string message = user.answer("PO Search Result");
  EXPECT_THAT(message, testing::HasSubstr("IGU PO Successfully Created."));
  EXPECT_THAT(message, testing::HasSubstr("PO Filename:   VLM20270312"));
  // Four sliders give 8 items, two for each window.
  EXPECT_THAT(message, testing::HasSubstr("8 IGU PO Line Items Processed"));
  EXPECT_EQ(user.text("file"), "VLM20270312") << "only Browse puts the key in front of the name";
  EXPECT_TRUE(user.canUse("file"));
  user.shot("purchase_order_form_chosen_file");
  user.press(Key::F4);
  EXPECT_EQ(desk.programs.documents.back().filename(), "VLM20270312.csv");

  // The windows were flagged by the first run, so the same batch now has nothing left to order.
  user.click("process");
  EXPECT_THAT(user.answer("PO Search Result"),
              testing::HasSubstr("Could not locate any qualifying windows."));
  EXPECT_EQ(user.text("file"), "VLM20270312") << "a file of its header alone is not chosen";

  user.check("reset batch");
  EXPECT_EQ(user.text("process"), "Reset Batch 03/02/2027 - 7");
  user.click("process");
  EXPECT_EQ(user.answer("Reset Result"), "IGU PO Flag successfully reset!");
  // A batch with no rows is told in the same plain box.
  user.fill("Batch Date", "03/03/2027");
  user.click("process");
  // Stops the test if no box is open, because the next line reads through the pointer.
  ASSERT_TRUE(user.message());
  EXPECT_EQ(user.message()->icon, Icon::Information);
  EXPECT_EQ(user.answer("Reset Result"), "COULD NOT reset the IGU PO Flag.");
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
  // The second run had no items and its file was not shown as chosen, yet the form returns that
  // file.
  EXPECT_EQ(answered.filename(), "VLM20270312-2.csv") << "the file a run named last";
}

TEST_F(PurchaseOrderFormTest, AWorkOrderOfScreensServesThatOrderAloneAndBrowses) {
  // The number is passed with a blank in front, and the button shows it without one.
  user.start([this] { answered = comglasspo(desk.session, "SCREEN", " " + order.number()); });
  EXPECT_EQ(user.focused(), "Enter Work Order #");
  EXPECT_FALSE(user.canUse("Batch Date"));
  // The field may be absent or just locked; both are right for screens.
  EXPECT_FALSE(user.has("GC") && user.canUse("GC"));
  EXPECT_EQ(user.text("process"), "Process Work Order " + order.number());
  user.fill("Enter Work Order #", "");
  user.click("process");
  EXPECT_EQ(user.answer(" Sorry"), "The Work Order Number\rmust be completed.");
  user.fill("Enter Work Order #", order.number());
  user.check("reset work order");
  user.click("process");
  EXPECT_EQ(user.answer("Reset Result"), "Screens PO Flag successfully reset!");

  const std::filesystem::path chosen = desk.session.installation().gscndir / "IQV031227.csv";
  // The path is set before F2, because Browse takes its answer from the prompts.
  desk.prompts.chosenPath = chosen;
  user.press(Key::F2);
  EXPECT_EQ(user.text("file"), "[F4]  IQV031227");
  ASSERT_FALSE(desk.programs.documents.empty());
  // Browse opens the chosen file at once, without F4.
  EXPECT_EQ(desk.programs.documents.back(), chosen);
  user.shot("purchase_order_form_screens");
  user.click("Quit");
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(PurchaseOrderFormTest, AChosenModeNamesItselfOnTheProcessButton) {
  user.start([this] { answered = comglasspo(desk.session, "IGU"); });
  EXPECT_EQ(user.text("process"), "Process Batch");
  user.pick("mode", "By Work Order");
  EXPECT_EQ(user.text("process"), "Process Work Order");
  user.pick("mode", "By Batching");
  EXPECT_EQ(user.text("process"), "Process Batch");
  user.click("Quit");
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(PurchaseOrderFormTest, AWorkOrderResetStaysTickedAcrossALookAtBatching) {
  user.start([this] { answered = comglasspo(desk.session, "IGU"); });
  user.pick("mode", "By Work Order");
  user.fill("Enter Work Order #", order.number());
  user.check("reset work order");
  // Looking at the other mode and coming back must lose neither the tick nor the order number, as
  // the button text shows.
  user.pick("mode", "By Batching");
  user.pick("mode", "By Work Order");
  EXPECT_EQ(user.text("reset work order"), "Y");
  EXPECT_EQ(user.text("process"), "Reset Work Order " + order.number());
  user.click("process");
  EXPECT_EQ(user.answer("Reset Result"), "IGU PO Flag successfully reset!");
  user.click("Quit");
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(PurchaseOrderFormTest, AGridCodeEditIsStoredAtOnce) {
  user.start([this] { showcardinalgridcodes(desk.session); });
  EXPECT_EQ(user.cell("codes", 0, "Description"), "11/16\" Contour Adobe") << "in the order of descriptions";
  user.clickCell("codes", 0, "Cardinal Grid Code");
  user.type("Sdl-77");
  user.press(Key::Enter);
  user.shot("grid_codes");
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
  // The table is opened afresh, so the value comes from storage and not from the screen. Sorted by
  // description, its first row is the row edited above.
  Table grids = desk.session.open(rvgrid::table);
  EXPECT_EQ(trim((*grids.rows(rvgrid::FDESCRIPT).begin())[rvgrid::fcardcode]), "Sdl-77") << "as typed";
}

TEST_F(PurchaseOrderFormTest, TheMenuOffersTheSweepToSuperAlone) {
  user.start([this] { runPurchaseOrderMenu(desk.session); });
  EXPECT_TRUE(user.has("Paint PO Sweep"));
  user.shot("purchase_order_menu");
  // The menu is closed before the authority changes, so the second menu is built for STAFF.
  user.press(Key::F12);
  desk.session.login().gauthority = "STAFF";
  user.start([this] { runPurchaseOrderMenu(desk.session); });
  EXPECT_FALSE(user.canUse("Paint PO Sweep"));
  // For STAFF the key does nothing, and the menu stays in front.
  user.press(Key::F6);
  EXPECT_EQ(user.frontForm(), desk.session.caption("Purchase Orders"));
  user.press(Key::F12);
}

}  // namespace
}  // namespace rvde
