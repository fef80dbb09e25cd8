/*
 * Exercises the screen tracking form that processdeferredscreens opens, on an order with three
 * screen pieces. The argument after the tables holds an order number and two caller names;
 * together they decide whether an order is loaded at once and whether the date boxes appear. Tests
 * that pass no number type it into the form instead, which leaves the dates unsettled and the
 * route open. The form works on the same tables as the fixture's order, so changes can be read
 * back through order.header() and screenRowsOf. Saving the order must come before the form is
 * started.
 */
#include "deferred_screens/screen_tracking.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "deferred_screens/ui/screen_tracking_form.h"
#include "platform/base/text.h"
#include "platform/forms/data_grid.h"
#include "platform/os/files.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "support/pdf_text.h"
#include "support/project_folders.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;

/// A plant's deferred work order for dealer D10 whose items 2 and 10 have screens; item 10 is a T-bar line
/// of two units.
class ScreenTracking : public testing::Test {
 protected:
  ScreenTracking() {
    desk.prompts.screen = &user.prompts();
    Row& header = order.header();
    header.set(fdealerno, "D10");
    header.set(fpono, "P 7");
    header.set(fjobname, "NEW HOUSE");
    header.set(fspecscrn, "D");
    header.set(fdistrib, "NTH");
    for (int item = 1; item <= 9; ++item) {
      Row line = desk.addLine(order);
      // Only item 2 of the nine plain lines gets a screen, so the form has to skip the others.
      if (item == 2) giveScreen(line);
    }
    // Becomes item 10. Together with item 2 it shows whether items sort as numbers, since as text
    // "10" would come before "2".
    Row tbar = desk.addLine(order, {"3020", 96, 60});
    tbar.set(ftbar, true);
    // The T-bar line itself gets no screen; its two units do. With item 2 that makes the three
    // pieces the grid shows.
    for (int unit = 1; unit <= 2; ++unit) giveScreen(desk.addUnit(order, tbar, {"3121", 48, 60}));
    for (Row line : order.lines()) line.set(fmfgplant, desk.session.database().gplantcode);
    desk.save(order);
  }

  // A test that stops at a failed ASSERT leaves the form open; it is ended here, before the desk
  // and its order are destroyed.
  ~ScreenTracking() override { user.stop(); }

  static void giveScreen(Row unit) {
    unit.set(fscreen, "R");
    unit.set(fhorscrn, 22);
    unit.set(fverscrn, 34);
    unit.set(foperate, 1);
  }

  // With these caller names the form shows no date boxes. Tests about the dates pass "OE-SCRN" as
  // the last name instead.
  void startTracking() {
    user.start([this] { processdeferredscreens(order.tables(), {order.number(), "RVDLRPROF", "OE-EDIT"}); });
  }

  // The caller must set desk.prompts.chosenPath beforehand, as the folder comes from there. The
  // hard copy is switched off so that only the file is made.
  void saveAsPdf() {
    user.clickLabel("Print Screens from Work Order - No Screen Order will be created...");
    user.click("PDF File");
    user.check("Print a \"Hard Copy\" before saving file.", false);
    user.press(Key::F8);
  }

  User user;
  Workstation desk{sample::Kind::Plant};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
};

TEST_F(ScreenTracking, ShowsTheOrdersPiecesAndSavesTheirDocument) {
  const ScratchFolder folder;
  desk.prompts.chosenPath = folder.path();
  startTracking();
  EXPECT_EQ(user.text("Status"), "DEFERRED");
  EXPECT_EQ(user.text("Dealer #"), "D10");
  EXPECT_EQ(user.cell("Screens", 0, "Model #"), "3121");
  // A T-bar unit is listed under the model of its T-bar line with its unit number in parentheses,
  // not under the 3121 it was added with.
  EXPECT_EQ(user.cell("Screens", 1, "Model #"), "3020(1)");
  EXPECT_FALSE(user.has("Requested")) << "the header form's callers see no screen dates";
  const auto& grid = user.the<forms::DataGrid>("Screens");
  EXPECT_EQ(grid.scrollBars(), forms::ScrollBars::DownOnly);
  EXPECT_EQ(grid.headingPixels(), 36);
  user.shot("screen_tracking");

  saveAsPdf();
  // The second save finds the first file's name taken, so it gets "(1)" before the extension.
  saveAsPdf();
  // Spaces in the purchase order and the job become hyphens: "P 7" gives P-7 and "NEW HOUSE" gives
  // NEW-HOUSE.
  const std::string stem = "D10_WO-DS-_" + order.number() + "_P-7_NEW-HOUSE";
  ASSERT_THAT(desk.programs.documents,
              testing::ElementsAre(folder / (stem + ".pdf"), folder / (stem + "(1).pdf")));
  const std::string text = pdfPictureText(desk.programs.documents[0]);
  EXPECT_THAT(text, testing::HasSubstr("Unit # 2 of a T-Bar"));
  // If the slider's text were absent, find would return npos, the largest value, and the
  // comparison would fail as well.
  EXPECT_LT(text.find("3121 / Slider"), text.find("Unit # 1")) << "item 2 comes before item 10";
  copyFile(desk.programs.documents[0],
           makeFolder(programFolder().parent_path() / "shots") / "screen_order.pdf");

  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(ScreenTracking, TheScreensDocumentTakesTheFirstFreeNameInTheFolder) {
  const ScratchFolder folder;
  desk.prompts.chosenPath = folder.path();
  const std::string stem = "D10_WO-DS-_" + order.number() + "_P-7_NEW-HOUSE";
  // Occupies the plain name and "(1)", so the next number that is free is "(2)".
  for (const std::string& held : {stem + ".pdf", stem + "(1).pdf"}) writeFile(folder / held, "held");
  startTracking();
  saveAsPdf();
  EXPECT_THAT(desk.programs.documents, testing::ElementsAre(folder / (stem + "(2).pdf")))
      << "the files already there stay";
  user.press(Key::Escape);
}

TEST_F(ScreenTracking, TheCreateLabelMakesTheScreenOrderOnce) {
  startTracking();
  user.clickLabel("Create Deferred Screen Order...");
  const std::string made = user.answer("Sreens Processing");
  EXPECT_THAT(made, testing::StartsWith("The Deferred Screen Order has been created. It was assigned Work "
                                        "Order number:  "));
  // The message ends with the new order's number, so whatever follows the last space is that
  // number.
  const std::string number = made.substr(made.rfind(' ') + 1);
  // A second click creates nothing. It reports the number assigned the first time, which is why
  // number is kept for comparison.
  user.clickLabel("Create Deferred Screen Order...");
  EXPECT_EQ(user.answer("Deferred Screens"),
            "The Deferred Screen Work Order has already been created for Window Work Order " +
                order.number() + ".\r\rThe Deferred Screen Work Order number is:   " + number + "\r");
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(ScreenTracking, AnOrderNumberThatIsNotThereLeavesOnlyTheNumberToEnter) {
  user.start([this] { processdeferredscreens(order.tables(), {}); });
  EXPECT_EQ(user.focused(), "Work Order #");
  EXPECT_TRUE(user.canUse("Screen Handling Selection")) << "opening with no order closes nothing";
  user.press(Key::Tab);
  EXPECT_FALSE(user.message()) << "leaving the empty box enters no number";
  user.fill("Work Order #", "404");
  // The search runs when the box is left, and a miss brings the focus back to it.
  EXPECT_EQ(user.answer("Work Order Search"), "Cannot locate Work Order 404");
  EXPECT_EQ(user.focused(), "Work Order #");
  EXPECT_FALSE(user.canUse("Screen Handling Selection")) << "a number not found leaves only the number";
  // A miss is not final: a good number typed into the same box loads the order and opens the other
  // controls again.
  user.fill("Work Order #", order.number());
  user.press(Key::Tab);
  EXPECT_EQ(user.text("Status"), "DEFERRED");
  EXPECT_TRUE(user.canUse("Screen Handling Selection"));
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(ScreenTracking, AClearedNumberIsForgottenSoTheSameOrderCanBeEnteredAgain) {
  user.start([this] { processdeferredscreens(order.tables(), {}); });
  user.fill("Work Order #", order.number());
  EXPECT_EQ(user.text("Status"), "DEFERRED");
  // Emptying a box that held a number counts as a change and is searched for, unlike leaving a box
  // that was empty from the start.
  user.fill("Work Order #", "");
  EXPECT_EQ(user.answer("Work Order Search"), "Cannot locate Work Order ");
  EXPECT_FALSE(user.canUse("Screen Handling Selection"));
  // The failed blank entry has replaced the old number, so typing that number again is a change
  // and loads the order. Had the form still remembered it, the entry would pass as unchanged and
  // the controls would stay closed.
  user.fill("Work Order #", order.number());
  EXPECT_FALSE(user.message()) << "the order is there";
  EXPECT_EQ(user.text("Status"), "DEFERRED") << "the blank entry was the number in force";
  EXPECT_TRUE(user.canUse("Screen Handling Selection"));
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(ScreenTracking, AnEnteredNumberWhoseHeaderIsThereLoadsTheOrderEvenWithoutLines) {
  OpenOrder& bare = desk.newOrder(OrderKind::WorkOrder);
  bare.header().set(fdealerno, "D10");
  // The header alone supplies what is shown: fspecscrn "B" gives BOXED here, as "D" gives DEFERRED
  // for the fixture's order. No line is added, so loading must not depend on finding one.
  bare.header().set(fspecscrn, "B");
  desk.save(bare);
  user.start([&] { processdeferredscreens(order.tables(), {}); });
  user.fill("Work Order #", bare.number());
  ASSERT_FALSE(user.message()) << "only a missing header is not located: "
                               << user.answer("Work Order Search");
  EXPECT_EQ(user.text("Dealer #"), "D10");
  EXPECT_EQ(user.text("Status"), "BOXED");
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(ScreenTracking, AnOrderEnteredByNumberGetsItsViewWithoutTheDatesBeingSettled) {
  // The number is given with the call, so the dates are settled during opening and the route is
  // closed, although the order is deferred.
  user.start([this] { processdeferredscreens(order.tables(), {order.number(), "", ""}); });
  EXPECT_FALSE(user.canUse("Distrib:")) << "an order opened with the form has its dates settled";
  user.press(Key::Escape);

  // The same order typed by hand takes the other path: it is loaded and viewed, but its dates are
  // not settled.
  user.start([this] { processdeferredscreens(order.tables(), {}); });
  user.fill("Work Order #", order.number());
  user.press(Key::Tab);
  EXPECT_EQ(user.text("Status"), "DEFERRED");
  EXPECT_TRUE(user.canUse("Distrib:")) << "the view of a deferred order opens its route";
  EXPECT_FALSE(user.sees("Status")) << "the status box has no caption";

  user.pick("Screen Handling Selection", "Box/Ship");
  // Changing the handling of a loaded order has to be confirmed. The test with no order loaded
  // shows the same pick asking nothing.
  user.answer("Special Screen Handling", Answer::Yes);
  EXPECT_TRUE(user.sees("Required Date")) << "boxed screens leave the required date's caption";
  EXPECT_TRUE(user.sees("Required Paint"));
  EXPECT_FALSE(user.sees("Est. Delivery Date"));
  user.press(Key::Escape);
}

TEST_F(ScreenTracking, FromTheLinesTheScreenOrderIsOfferedOnlyOnceDeferralIsChosen) {
  user.start([this] { processdeferredscreens(order.tables(), {order.number(), "DEFORMSET", "OE-SCRN"}); });
  // The order is already deferred, yet the label is absent on opening from this caller. It appears
  // only after Deferred is picked, hence the detour through Box/Ship below.
  EXPECT_FALSE(user.has("Create Deferred Screen Order..."));
  EXPECT_TRUE(user.has("Est. Delivery Date")) << "the screen schedule shows the dates";
  user.pick("Screen Handling Selection", "Box/Ship");
  user.answer("Special Screen Handling", Answer::Yes);
  EXPECT_EQ(user.text("Status"), "BOXED");
  user.pick("Screen Handling Selection", "Deferred");
  EXPECT_TRUE(user.has("Create Deferred Screen Order..."));
  EXPECT_EQ(user.cell("Screens", 0, "Model #"), "3121");
  user.shot("screen_tracking_dates");
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
  // The handling was changed twice, to boxed and back, and the stored pieces must have followed to
  // the last choice.
  for (const Row& piece : screenRowsOf(order.tables(), order.number()))
    EXPECT_EQ(piece[kxwds::fspecscrn], "D");
}

TEST_F(ScreenTracking, AHandlingChosenBeforeAnyOrderIsLoadedOnlyChangesTheList) {
  user.start([this] { processdeferredscreens(order.tables(), {}); });
  EXPECT_TRUE(user.canUse("Screen Handling Selection")) << "only a failed entry leaves the number alone";
  user.pick("Screen Handling Selection", "Box/Ship");
  EXPECT_FALSE(user.message());
  EXPECT_EQ(user.text("Screen Handling Selection"), "Box/Ship");
  // The tables hold the fixture's order, but the form never loaded it, so the pick must not reach
  // its header.
  EXPECT_EQ(trim(order.header()[fspecscrn]), "D");
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(ScreenTracking, ABoxedOrderThatHasItsScreenOrderOpensWithItsRouteClosed) {
  order.header().set(fspecscrn, "B");
  // Both fields are saved before the form opens: the order is boxed and already carries the number
  // of a screen order.
  order.header().set(fdsorderno, "77001");
  desk.save(order);
  startTracking();
  EXPECT_EQ(user.text("Status"), "BOXED");
  EXPECT_FALSE(user.canUse("Distrib:")) << "a handling other than deferred opens with the route closed";
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(ScreenTracking, LeavingTheRequestedDateSettlesTheDatesEvenWhenItIsNotChanged) {
  // The empty number keeps the dates unsettled, and "OE-SCRN" makes the Requested box appear, so
  // leaving that box is the first thing to settle them.
  user.start([this] { processdeferredscreens(order.tables(), {"", "RVDLRPROF", "OE-SCRN"}); });
  user.fill("Work Order #", order.number());
  ASSERT_TRUE(user.canUse("Distrib:"));
  user.click("Requested");
  user.press(Key::Tab);
  EXPECT_FALSE(user.canUse("Distrib:")) << "settling the dates closes the route";
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(ScreenTracking, SettlingTheDatesAfterTheScreenOrderIsMadeLeavesTheHandlingAndStatusAsTheyWere) {
  user.start([this] { processdeferredscreens(order.tables(), {order.number(), "RVDLRPROF", "OE-SCRN"}); });
  user.clickLabel("Create Deferred Screen Order...");
  user.answer("Sreens Processing");
  // The form writes the new number into the header this test holds. Without it, the date change
  // below would not be testing an order whose screen order exists.
  ASSERT_FALSE(trim(order.header()[fdsorderno]).empty());
  user.pickDate("Requested", Date(2026, 4, 1));
  user.press(Key::Tab);
  EXPECT_EQ(user.text("Status"), "DEFERRED");
  EXPECT_TRUE(user.canUse("Screen Handling Selection"));
  EXPECT_TRUE(user.canUse("Delivery Address"));
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(ScreenTracking, TheOrdersDealerPoAndJobAreShownButNotTabbedInto) {
  startTracking();
  for (int step = 0; step < 40; ++step) {
    user.press(Key::Tab);
    // ASSERT ends the test at the first wrong stop and prints the step; the fixture's destructor
    // then closes the form.
    for (const char* shown : {"Dealer #", "P.O. #", "Job Name"}) ASSERT_NE(user.focused(), shown) << step;
  }
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(ScreenTracking, TheTickHeadingMarksEveryPieceAndARightClickOnTheEdiColumnsClearsThem) {
  // The pieces must exist before EDI names and dates can be put on them, so they are made here,
  // ahead of opening the form.
  ASSERT_TRUE(validatekxwds(order.tables(), {order.number()}));
  for (Row piece : screenRowsOf(order.tables(), order.number())) {
    piece.set(kxwds::fedifname, "SCRN0001.TXT");
    piece.set(kxwds::fedidate, Date(2026, 3, 12));
  }
  startTracking();
  const auto& grid = user.the<forms::DataGrid>("Screens");
  ASSERT_EQ(grid.rowCount(), 3);
  // Counts the rows whose first cell, the tick box, is checked.
  const auto ticked = [&] {
    int count = 0;
    for (int row = 0; row < grid.rowCount(); ++row) count += grid.cellsOf(row)[0].checked ? 1 : 0;
    return count;
  };
  user.clickHeading("Screens", "");
  EXPECT_EQ(ticked(), 3);
  // The heading toggles: with all three rows ticked, another click clears them.
  user.clickHeading("Screens", "");
  EXPECT_EQ(ticked(), 0);

  user.clickCell("Screens", 2, "Description", forms::Click::Right);
  EXPECT_FALSE(user.message()) << "only the EDI columns clear";
  user.clickCell("Screens", 2, "EDI File", forms::Click::Right);
  // Answering No keeps the names and leaves the clicked row, index 2, selected.
  user.answer("Delete EDI File Names and EDI Dates from this order?", Answer::No);
  EXPECT_EQ(user.cell("Screens", 1, "EDI File"), "SCRN0001.TXT");
  EXPECT_EQ(grid.index(), 2);
  user.clickCell("Screens", 2, "EDI Date", forms::Click::Right);
  user.answer("Delete EDI File Names and EDI Dates from this order?", Answer::Yes);
  // One click on the last row clears the names on all three pieces, since the question is about
  // the whole order.
  for (int row = 0; row < 3; ++row) EXPECT_EQ(user.cell("Screens", row, "EDI File"), "") << row;
  EXPECT_EQ(grid.index(), 0) << "the cleared list shows from its first piece";
}

}  // namespace
}  // namespace rvde
