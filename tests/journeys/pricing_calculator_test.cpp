/*
 * Drives the pricing calculator through keys, clicks and answered prompts, and compares what the
 * window shows with what the order holds in memory and what is stored. A fixture prepares an order
 * on its desk, start() opens the calculator on that same order, and the checks after a Post or an
 * Exit read either the shared order or a second view of the tables. Derived fixtures turn the
 * quote into a plant work order with a price lock, or add rows and a folder for printing. The last
 * two tests need no window: they build reports directly and look at their pages and text
 * positions.
 */
#include "price_books/ui/pricing_calculator.h"

#include <gmock/gmock.h>

#include "platform/os/files.h"
#include "price_books/pricing_calculator.h"
#include "price_books/ui/calculator_printing.h"
#include "schema/order_fields.h"
#include "session/installation.h"
#include "session/key_code.h"
#include "session/login.h"
#include "session/order_state.h"
#include "session/settings.h"
#include "support/calculator_desk.h"
#include "support/failing_writes.h"
#include "support/pdf_text.h"
#include "support/project_folders.h"
#include "support/user.h"

namespace rvde {
namespace {

using forms::Click;
using forms::Key;
using testing::HasSubstr;

constexpr std::string_view kGrid = "grdCalculator";

// Holds one order and the user who works on it. The defaults give a dealer's quote; a derived
// fixture passes another kind of order and place.
class CalculatorJourney : public testing::Test {
 protected:
  explicit CalculatorJourney(OrderKind kind = OrderKind::Quote, sample::Kind where = sample::Kind::Dealer)
      : desk(kind, where) {
    // The desk's prompts go to the user's screen, which is what lets user.answer() meet the
    // questions that the calculator asks.
    desk.prompts.screen = &user.prompts();
    // In edit mode Post can be used and Exit asks first. Tests of the read-only calculator turn
    // this off again before start().
    desk.order.state().geditmode = true;
  }

  // Opens the calculator on the order as it stands now, so lines, lock and priority that the
  // opening should see are set before the call. Once the window has ended, start() can be called
  // again on the same order, as the lock tests do.
  void start() {
    user.start([this] { compricecalculator(desk.order); });
  }

  // Looks the line up by its serial number through desk.another(), not in the order being edited.
  // An amount typed in the grid therefore shows here only after a Post has written it.
  Row stored(const Row& line) { return desk.another().tables().line(line[fserialno]).value(); }

  // Declared before the user, so it is built first and destroyed last: the order that the
  // calculator works on outlives the user who has it open.
  CalculatorDesk desk;
  User user;
};

TEST_F(CalculatorJourney, ASellPriceTypedInTheGridIsReachedAndPostedWithF5) {
  // One window and four accessories at 12.50 make up the order. The window sells at 60.00 before
  // the change, so a typed 75 asks for an add-on of 15.00; the calculator settles on 14.99, and
  // 60.00 + 14.99 = 74.99. The order total is then 74.99 + 4 × 12.50 = 124.99, and the quantity 1
  // + 4 = 5.
  const Row line = desk.window();
  desk.addAccessory(desk.order, "SCREWS", 12.5, 4);
  desk.save(desk.order);
  start();
  user.shot("pricing_calculator");
  EXPECT_EQ(user.cell(kGrid, 0, "Purch $"), "50.00");
  user.clickCell(kGrid, 0, "Sell $");
  user.type("75");
  user.press(Key::Enter);
  EXPECT_EQ(user.cell(kGrid, 0, "Net Add $"), "14.99");
  EXPECT_EQ(user.cell(kGrid, 0, "Sell $"), "74.99");
  EXPECT_EQ(user.text("Order Total"), "124.99");
  EXPECT_EQ(user.text("Quantity Total"), "5");
  user.press(Key::F5);
  // No keeps the window open and writes nothing, so the same typed price can be posted by the
  // second F5.
  user.answer("Update", Answer::No);
  EXPECT_EQ(stored(line)[fnetaddon], 0);
  user.press(Key::F5);
  EXPECT_THAT(user.answer("Update", Answer::Yes), HasSubstr("update Quote " + desk.order.number() + " and"));
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(stored(line)[fnetaddon], 14.99);
}

TEST_F(CalculatorJourney, APostThatCannotWriteTheLinesNamesTheirFileAndStaysOpen) {
  const Row line = desk.window();
  desk.save(desk.order);
  start();
  user.clickCell(kGrid, 0, "Net Add $");
  user.type("5");
  user.press(Key::Enter);
  {
    // Writes to this table fail only until the block ends. The second Post then runs with nothing
    // typed anew, which shows that the refused one kept the amount of 5 in the grid.
    const FailingWrites failing({.file = "kxqtt"});
    user.press(Key::F5);
    user.answer("Update", Answer::Yes);
    // The failure comes under the same "Update" title as the question, so the two answers must be
    // given in this order: first the Yes, then the message about the file.
    EXPECT_THAT(user.answer("Update"), HasSubstr("could not be saved to kxqtt.dbf"));
  }
  EXPECT_FALSE(user.hasEnded());
  EXPECT_EQ(stored(line)[fnetaddon], 0);
  user.press(Key::F5);
  user.answer("Update", Answer::Yes);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(stored(line)[fnetaddon], 5);
}

// A line's add-ons hold seven characters, however wide the grid's cells are.
TEST_F(CalculatorJourney, AnAmountThatTheLineCannotHoldIsRefusedWhereItIsTyped) {
  // The line is saved with no add-ons, so the zeros read at the end show that none of the refused
  // amounts got through to the tables.
  const Row line = desk.window();
  desk.save(desk.order);
  start();
  for (const std::string_view column : {"List Add $", "Net Add $"}) {
    SCOPED_TRACE(column);
    const std::string before = user.cell(kGrid, 0, column);
    user.clickCell(kGrid, 0, column);
    user.type("12345678");
    user.press(Key::Enter);
    EXPECT_EQ(user.answer("Pricing Calculator"), "12345678.00 is more than a line can hold here.");
    // The refusal leaves the typed text in the cell. Escape drops it and brings back the earlier
    // amount, so the next column starts from an unchanged row.
    user.press(Key::Escape);
    EXPECT_EQ(user.cell(kGrid, 0, column), before);
  }
  // A sell price is not refused as typed, because it is only a target: the add-on it would take
  // does not fit the line. The calculator reports that it could not be reached and leaves the
  // add-on at 0.00, after which a Post still goes through.
  user.clickCell(kGrid, 0, "Sell $");
  user.type("98765432");
  user.press(Key::Enter);
  EXPECT_THAT(user.answer("Calculating new Net Price"), HasSubstr("could not be reached"));
  EXPECT_EQ(user.cell(kGrid, 0, "Net Add $"), "0.00");
  user.press(Key::F5);
  user.answer("Update", Answer::Yes);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(stored(line)[fupchgamt], 0);
  EXPECT_EQ(stored(line)[fnetaddon], 0);
}

TEST_F(CalculatorJourney, AnOrderTotalTypedAfterF9IsSpreadOverTheLines) {
  // The second line has one piece and the first has five, so a share in the total is not a share
  // per piece. After the spread, 5 × 109.98 = 549.90 and 1 × 549.98 add up to 1,099.88, the
  // nearest the calculator comes to 1,100 here.
  desk.window(100, 40, 5);
  desk.window(500, 40, 1);
  start();
  EXPECT_EQ(user.text("Order Total"), "600.00");
  user.press(Key::F9);
  user.type("1100");
  // Leaving the box is what starts the spreading; the typed total is then replaced by the one the
  // lines really reach.
  user.press(Key::Tab);
  EXPECT_EQ(user.text("Order Total"), "1,099.88");
  EXPECT_EQ(user.cell(kGrid, 0, "Sell $"), "109.98");
  EXPECT_EQ(user.cell(kGrid, 1, "Sell $"), "549.98");
  user.press(Key::F12);
  user.answer("Exit", Answer::Yes);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(CalculatorJourney, TheDiscountCellsShowTheDealersDiscountsAndTheNetAddOnHeadingClearsThem) {
  Row line = desk.window();
  // Set before the opening, so 7.00 is the amount that the row's Reset goes back to later. The
  // order is not saved, as only the grid is looked at.
  line.set(fnetaddon, 7);
  start();
  user.clickCell(kGrid, 0, "Purch $");
  user.press(Key::Space);
  EXPECT_THAT(user.answer("DEMO"), HasSubstr("Assigned Discounts (On-Factors)"));
  user.clickCell(kGrid, 0, "Disc %", Click::Right);
  EXPECT_THAT(user.answer("DEMO"), HasSubstr("3000 Series (QAR):"));
  user.clickCell(kGrid, 0, "Sell $");
  user.press(Key::Space);
  EXPECT_FALSE(user.message()) << "a space in Sell $ is only typed";
  // Takes back the space typed into Sell $, so that leaving the cell for the heading does not
  // enter it as a price.
  user.press(Key::Escape);
  user.clickHeading(kGrid, "Net Add $", Click::Double);
  user.answer("Reset Net Addon Amounts", Answer::No);
  EXPECT_EQ(user.cell(kGrid, 0, "Net Add $"), "7.00");
  user.clickHeading(kGrid, "Net Add $", Click::Double);
  user.answer("Reset Net Addon Amounts", Answer::Yes);
  EXPECT_EQ(user.cell(kGrid, 0, "Net Add $"), "0.00");
  EXPECT_EQ(user.cell(kGrid, 0, "Sell $"), "59.60") << "leaving Disc % repriced the line at 99.33";
  // The Reset column is found by its heading, which is four blanks.
  user.clickCell(kGrid, 0, "    ");
  EXPECT_EQ(user.cell(kGrid, 0, "Net Add $"), "7.00") << "the row's Reset takes it back to the opening";
  user.clickHeading(kGrid, "Net Add $", Click::Right);
  EXPECT_EQ(user.cell(kGrid, 0, "Net Add $"), "0.00") << "a right click does not ask";
  user.clickCell(kGrid, 0, "    ");
  user.press(Key::Enter);
  EXPECT_EQ(user.focused(), kGrid);
}

TEST_F(CalculatorJourney, F2StartsTheDesktopsCalculatorAndSaysSoWhenItCannot) {
  desk.window();
  start();
  user.press(Key::F2);
  // The desk records the programs asked for instead of judging by what appears on the screen. The
  // count is asserted first because front() needs an entry.
  ASSERT_EQ(desk.programs.calls.size(), 1u);
  EXPECT_EQ(desk.programs.calls.front().program, "gnome-calculator");
  // From here on a start reports this problem. The user gets the calculator's own fixed words, not
  // the text given here.
  desk.programs.problem = "No such program.";
  user.press(Key::F2);
  ASSERT_TRUE(user.message());
  EXPECT_EQ(user.message()->icon, Icon::None);
  EXPECT_EQ(user.answer("Windows Calculator"), "Was not able to start the Windows Calculator");
}

TEST_F(CalculatorJourney, TheNetAddOnHeadingAsksOutsideEditModeTooAndGoesBackToTheFirstRow) {
  // Without edit mode the cells cannot be posted, yet the heading still asks and clears the
  // add-ons in view.
  desk.order.state().geditmode = false;
  desk.window().set(fnetaddon, 7);
  desk.window().set(fnetaddon, 3);
  start();
  user.clickCell(kGrid, 1, "Qty");
  // The grid's own text is the "[F1] #" of its current row, which is how the test tells which row
  // is current. Row 1 is made current first; otherwise the return to row 0 could not be seen.
  ASSERT_EQ(user.text(kGrid), user.cell(kGrid, 1, "[F1] #"));
  user.clickHeading(kGrid, "Net Add $", Click::Double);
  user.answer("Reset Net Addon Amounts", Answer::Yes);
  EXPECT_EQ(user.cell(kGrid, 0, "Net Add $"), "0.00");
  EXPECT_EQ(user.cell(kGrid, 1, "Net Add $"), "0.00");
  EXPECT_EQ(user.text(kGrid), user.cell(kGrid, 0, "[F1] #")) << "the first row is current again";
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(CalculatorJourney, TheGridScrollsUpAndDownOnly) {
  desk.window();
  start();
  EXPECT_EQ(user.the<forms::DataGrid>(kGrid).scrollBars(), forms::ScrollBars::DownOnly);
  user.press(Key::F12);
  user.answer("Exit", Answer::Yes);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(CalculatorJourney, OutsideEditModeExitClosesWithoutAQuestion) {
  // With edit mode off, F12 ends the window at once, where the same key in edit mode waits for an
  // answer. has() asks whether a control is there, canUse() whether it can be worked, so the
  // missing Price Lock is absent and not just disabled.
  desk.order.state().geditmode = false;
  desk.window();
  start();
  EXPECT_FALSE(user.canUse("Post"));
  EXPECT_FALSE(user.canUse("Order Total"));
  EXPECT_FALSE(user.has("Price Lock")) << "a dealer's quote has no lock";
  EXPECT_TRUE(user.has("Markup Formulas"));
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

// A work order at the plant, opened by staff in edit mode, with one window and a passcode set. In
// this situation the price lock can be used, and each test changes only what it is about.
class PlantCalculatorJourney : public CalculatorJourney {
 protected:
  PlantCalculatorJourney() : CalculatorJourney(OrderKind::WorkOrder, sample::Kind::Plant) {
    desk.logIn("PLANT", "STAFF");
    desk.session.settings().set(gpriceunlockpasscode.key, "Open-42");
    // At this priority staff can use the lock. The tests with priority 2 or 10 overwrite it before
    // they call start().
    desk.order.header().set(fpriority, 99);
    desk.window();
  }

  // Works only on a locked order: a click on Price Lock asks for the code then, but locks at once
  // when the order is open. A failed assertion here leaves this helper only, and the test goes on.
  void unlockWith(std::string_view code) {
    user.click("Price Lock");
    ASSERT_THAT(user.frontForm(), testing::EndsWith("Passcode"));
    user.type(code);
    user.press(Key::Enter);
  }
};

TEST_F(PlantCalculatorJourney, ALockLeavesSixControlsAndOnlyTheCodeTakesItOff) {
  start();
  EXPECT_FALSE(user.has("Markup Formulas")) << "a work order has none";
  EXPECT_TRUE(user.sees("Pricing is NOT LOCKED - Click here to lock"));
  user.click("Price Lock");
  // The lock is in the order's header as soon as the button is clicked, before any Post.
  EXPECT_TRUE(desk.order.header()[fackreq]);
  EXPECT_TRUE(user.sees("Pricing is LOCKED - Click here to unlock"));
  for (const char* control : {"Order Total", "Gross Profit $", "Reset Entire", "Assigned Discounts"}) {
    EXPECT_FALSE(user.canUse(control)) << control;
  }
  for (const char* control : {"Hide", "Post", "Exit", "Price Lock", "Print", "Desktop Calculator"}) {
    EXPECT_TRUE(user.canUse(control)) << control;
  }
  for (const char* display : {"Purchase Total", "Quantity Total"}) {
    EXPECT_FALSE(user.control(display).isEnabled()) << display << ": every control is disabled";
  }
  user.shot("pricing_calculator_locked");
  // The same code in the wrong letter case is tried first, and the lock has to survive it before
  // the right one takes it off.
  unlockWith("open-42");
  EXPECT_TRUE(desk.order.header()[fackreq]) << "the code counts its letter case";
  unlockWith("Open-42");
  EXPECT_FALSE(desk.order.header()[fackreq]);
  EXPECT_TRUE(user.canUse("Order Total"));
  EXPECT_TRUE(user.control("Purchase Total").isEnabled());
  EXPECT_TRUE(user.control("Quantity Total").isEnabled());
}

// The order's forms read the lock from the order's state; what Exit throws away must not stay there.
TEST_F(PlantCalculatorJourney, ALockThatExitTookBackLeavesTheOrderOpenToItsForms) {
  // Saved before the lock is set, so the stored order is unlocked. The lock then lives in two
  // places, the header's fackreq and the state's gackreq, and Exit has to take back both.
  desk.save(desk.order);
  start();
  user.click("Price Lock");
  EXPECT_TRUE(desk.order.state().gackreq);
  user.press(Key::F12);
  user.answer("Exit", Answer::Yes);
  EXPECT_FALSE(desk.order.header()[fackreq]);
  EXPECT_FALSE(desk.order.state().gackreq) << "as the order is stored";
}

TEST_F(PlantCalculatorJourney, APostIsStoredWholeOrNotAtAll) {
  const Row line = desk.order.lines().first().value();
  desk.save(desk.order);
  start();
  user.clickCell(kGrid, 0, "Net Add $");
  user.type("5");
  user.press(Key::Enter);
  user.click("Price Lock");
  // Both lambdas open the tables anew at each call, so one pair of checks serves before and after
  // the second Post. They name the work order kind, which stored() does not.
  const auto storedHeader = [this] {
    return desk.another().tables(OrderKind::WorkOrder).header(desk.order.number()).value();
  };
  const auto storedLine = [&] {
    return desk.another().tables(OrderKind::WorkOrder).line(line[fserialno]).value();
  };
  {
    // Only the lines' table fails, while the lock belongs to the header. If the header were
    // written regardless, the order would be stored as locked with its old prices.
    const FailingWrites failing({.file = "kxwot"});
    user.press(Key::F5);
    user.answer("Update", Answer::Yes);
    EXPECT_THAT(user.answer("Update"), HasSubstr("could not be saved to kxwot.dbf"));
  }
  EXPECT_FALSE(storedHeader()[fackreq]) << "the lock waits for the lines";
  EXPECT_EQ(storedLine()[fnetaddon], 0);
  user.press(Key::F5);
  user.answer("Update", Answer::Yes);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_TRUE(storedHeader()[fackreq]);
  EXPECT_EQ(storedLine()[fnetaddon], 5);
}

TEST_F(PlantCalculatorJourney, AnUnlockThatExitTookBackAsksForTheCodeAgain) {
  // Header and state are both marked, so that they agree before the order is saved as locked.
  desk.order.header().set(fackreq, true);
  desk.order.state().gackreq = true;
  desk.save(desk.order);
  start();
  EXPECT_FALSE(user.canUse("Order Total")) << "a locked order opens as a lock leaves it";
  unlockWith("Open-42");
  EXPECT_FALSE(desk.order.header()[fackreq]);
  user.press(Key::F12);
  user.answer("Exit", Answer::Yes);
  EXPECT_TRUE(desk.order.header()[fackreq]);
  EXPECT_TRUE(desk.order.state().gackreq) << "taken from the header as it is stored";
  // A second opening on the same order: the code given in the first one no longer counts. Enter
  // with nothing typed leaves the lock on.
  start();
  user.click("Price Lock");
  EXPECT_THAT(user.frontForm(), testing::EndsWith("Passcode"));
  user.press(Key::Enter);
  EXPECT_TRUE(desk.order.header()[fackreq]);
}

TEST_F(PlantCalculatorJourney, APriorityTwoOrderOfStaffLeavesOnlyPrintExitAndTheDesktopCalculator) {
  // Replaces the fixture's 99 before the opening. Staff in edit mode lose even Post and the lock
  // button at this priority, though the order is not locked.
  desk.order.header().set(fpriority, 2);
  start();
  for (const char* control : {"Order Total", "Post", "Reset Entire", "Price Lock", "Assigned Discounts"}) {
    EXPECT_FALSE(user.canUse(control)) << control;
  }
  for (const char* control : {"Print", "Exit", "Desktop Calculator"})
    EXPECT_TRUE(user.canUse(control)) << control;
}

TEST_F(PlantCalculatorJourney, ALockedOrderKeepsItsPricesWhereverTheLockButtonCannotBeUsed) {
  desk.order.header().set(fackreq, true);
  desk.save(desk.order);
  struct Case {
    int priority;
    bool editing;
    bool hides;
  };
  // The lock button is out of use for a different reason each time: priority 2 while editing, no
  // editing at 99, and no editing at 10. Hide does not follow the lock; it can be used in the
  // first and third case and not in the second.
  for (const Case test : {Case{2, true, true}, Case{99, false, false}, Case{10, false, true}}) {
    // Priority and edit mode are set anew in each pass, so a pass does not depend on what the Exit
    // before it left in the order.
    desk.order.header().set(fpriority, test.priority);
    desk.order.state().geditmode = test.editing;
    start();
    const std::string what = "priority " + std::to_string(test.priority);
    EXPECT_FALSE(user.canUse("Price Lock")) << what;
    EXPECT_FALSE(user.canUse(kGrid)) << what << ": the lines keep their prices";
    EXPECT_FALSE(user.canUse("Order Total")) << what;
    EXPECT_EQ(user.canUse("Hide"), test.hides) << what << ": as the situation has it";
    EXPECT_TRUE(user.canUse("Print")) << what;
    user.press(Key::F12);
    // Only the editing case is asked a question on Exit; waiting for an answer in the others would
    // find no prompt.
    if (test.editing) user.answer("Exit", Answer::Yes);
    ASSERT_TRUE(user.hasEnded()) << what;
  }
}

// Prints a quote with two rows, a window and the SCREWS accessory, into a folder of its own, so
// that a test can judge the print by the files found there.
class CalculatorPrinting : public CalculatorJourney {
 protected:
  CalculatorPrinting() {
    desk.window();
    desk.addAccessory(desk.order, "SCREWS", 12.5, 4);
    folder = desk.session.installation().gdefaultpdfdirectory / "profits";
    makeFolder(folder);
  }

  // The first F8 opens the options and the second carries them out and asks for a folder. The
  // chosen path is therefore set beforehand, since the folder chooser is answered from it.
  void printTo(std::string_view destination) {
    desk.prompts.chosenPath = folder;
    user.press(Key::F8);
    ASSERT_EQ(user.frontForm(), "Pricing Calculator Print Options");
    user.pick("Destination", destination);
    user.press(Key::F8);
  }

  // The file name without number or extension, built from the order number at the moment of the
  // call.
  std::string stem() const { return "Profit" + desk.order.number(); }

  // Has a script turn the workbook into text, with | between the cells, and reads that text back.
  // If the script fails, its problem is returned instead, so the failing check prints the reason.
  // The text lands in the print folder too.
  std::string readBack(const std::filesystem::path& file) const {
    const std::filesystem::path out = folder / "rows.txt";
    const StartResult read =
        SystemPrograms().run({"/usr/bin/python3",
                              {(sourceFolder() / "tests/support/readers/read_sheet.py").string(), "office",
                               file.string(), out.string()}});
    return read ? readFile(out) : read.problem;
  }

  std::filesystem::path folder;
};

TEST_F(CalculatorPrinting, APdfBesideAnotherIsNumberedAndOpened) {
  // Takes the plain name before the first print. The two prints then become (1) and (2), and the
  // text "kept" proves that neither wrote over the file already there.
  writeFile(folder / (stem() + ".pdf"), "kept");
  start();
  printTo("PDF File");
  printTo("PDF File");
  EXPECT_TRUE(fileExists(folder / (stem() + "(2).pdf")));
  EXPECT_EQ(readFile(folder / (stem() + ".pdf")), "kept");
  ASSERT_EQ(desk.programs.documents.size(), 2u);
  EXPECT_EQ(desk.programs.documents.back(), folder / (stem() + "(2).pdf"));
  copyFile(folder / (stem() + "(1).pdf"), makeFolder(programFolder().parent_path() / "shots") / "profit.pdf");
  const std::string text = pdfPictureText(folder / (stem() + "(1).pdf"));
  EXPECT_THAT(text, HasSubstr("Pricing Calculator - Quote " + desk.order.number()));
  EXPECT_THAT(text, HasSubstr("SCREWS"));
  EXPECT_THAT(text, HasSubstr("Gross Profit $"));
  for (const std::filesystem::path& file : filesIn(folder)) EXPECT_NE(file.extension(), ".tif");
}

TEST_F(CalculatorPrinting, TheFolderChooserIsTheFileLocationAskingToSelectADirectory) {
  start();
  printTo("Text");
  EXPECT_EQ(desk.prompts.folderRequest.title, "File Location");
  EXPECT_EQ(desk.prompts.folderRequest.instruction, "Select Directory");
  // The chooser starts in the default folder, although the path handed back is the "profits"
  // folder below it; the two differ, so one cannot be mistaken for the other.
  EXPECT_EQ(desk.prompts.folderRequest.start, desk.session.installation().gdefaultpdfdirectory);
}

TEST_F(CalculatorPrinting, TheWorkbookHoldsEveryFieldOfTheRowsInView) {
  start();
  // Hide takes the accessory out of the grid before printing, and the workbook follows the grid
  // and not the order.
  user.check("Hide");
  printTo("Excel");
  const std::string cells = readBack(folder / (stem() + ".xls"));
  // The literals join into one row of 19 field names. The line break at its end belongs to the
  // check: a twentieth column would make it fail.
  const std::string heading =
      "fwkorderno|fitemno|fmodelno|fline|fserialno|fqty|fretail|fdiscount|fdiscadj|fnetaddon|fupchgamt|"
      "fmarkup|"
      "fnetprice|fwhoprice|fgrosspro|fgrossprop|fextended|fwhoextend|fmisc\n";
  EXPECT_THAT(cells, testing::StartsWith(heading));
  EXPECT_THAT(cells, HasSubstr("|3121|"));
  EXPECT_THAT(cells, testing::Not(HasSubstr("SCREWS"))) << "the hidden accessory stays out";
}

TEST_F(CalculatorPrinting, CancellingTheOptionsOrTheFolderMakesNothing) {
  start();
  user.press(Key::F8);
  user.shot("calculator_print_options");
  user.press(Key::F12);
  EXPECT_THAT(user.frontForm(), testing::StartsWith("Pricing Calculator  - Quote"));
  // No path has been chosen yet, so this time the options are accepted and the folder chooser is
  // what gets cancelled.
  user.press(Key::F8);
  user.pick("Destination", "Text");
  user.press(Key::F8);
  EXPECT_TRUE(filesIn(folder).empty()) << "the folder chooser was cancelled";
  // The same print with a folder chosen does make its file, so the empty folder above is due to
  // the cancelling alone.
  printTo("Text");
  EXPECT_THAT(readFile(folder / (stem() + ".txt")), HasSubstr("SCREWS"));
}

TEST_F(CalculatorPrinting, AFileThatCannotBeWrittenIsNamedAndNothingOpens) {
  start();
  // An ordinary file stands where a folder is needed, so nothing can be created below it. The
  // steps are spelled out because printTo() would set the chosen path back to the good folder.
  writeFile(folder / "blocker", "in the way");
  desk.prompts.chosenPath = folder / "blocker";
  user.press(Key::F8);
  user.pick("Destination", "PDF File");
  user.press(Key::F8);
  EXPECT_THAT(user.answer("Pricing Calculator"), HasSubstr("The file was not saved."));
  EXPECT_TRUE(desk.programs.documents.empty());
}

TEST_F(CalculatorPrinting, AnOrderNumberThatCannotNameAFileAsItStandsIsMadeSafe) {
  start();
  // Changed after the opening, since the file name is made only when printing. The "../" becomes a
  // single hyphen, so "../1000" gives Profit-1000.xls inside the folder and nothing in the folder
  // above.
  desk.order.header().set(fwkorderno, "../1000");
  printTo("Excel");
  EXPECT_FALSE(user.message()) << "the name is made safe, not refused";
  EXPECT_TRUE(fileExists(folder / "Profit-1000.xls"));
  EXPECT_FALSE(fileExists(folder.parent_path() / "1000.xls"));
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

// Builds 601 one-line pages, one more than the limit, and reads the saved PDF back to find sheet
// 600 in it and sheet 601 left out.
TEST(CalculatorPdf, TakesOnlyTheFirst600PagesOfALongerReport) {
  reports::Report report{.title = "Pricing Calculator"};
  for (int page = 1; page <= 601; ++page) {
    reports::Block block;
    // The closing "end" keeps the numbers apart: "Sheet 1" alone would also be found in "Sheet
    // 10".
    block.write(reports::kWholeWidth, 0, "Sheet " + std::to_string(page) + " end");
    report.pages.push_back(block);
  }
  const std::filesystem::path file = makeFolder(programFolder().parent_path() / "long_pdf") / "Profit1.pdf";
  reports::savePdf(pdfPagesOf(report), file);
  const std::string text = pdfText(file);
  EXPECT_THAT(text, HasSubstr("Sheet 1 end"));
  EXPECT_THAT(text, HasSubstr("Sheet 600 end"));
  EXPECT_THAT(text, testing::Not(HasSubstr("Sheet 601 end")));
  EXPECT_EQ(pdfPagesOf(reports::Report{.pages = {reports::Block()}}).pages.size(), 1u) << "a short one whole";
}

/// Where each text of a page ends on the right, and the page it stands on.
struct PlacedText {
  std::string text;
  // Counted from 0, while the printed page numbers start at 1.
  size_t page = 0;
  double top = 0;
  double left = 0;
  double right = 0;
};

// Flattens a report into its texts in page order and works out how far each really reaches, from
// the measured width of its words and not from the span set aside for it.
std::vector<PlacedText> placedTexts(const reports::Report& report) {
  std::vector<PlacedText> placed;
  for (size_t page = 0; page < report.pages.size(); ++page) {
    for (const reports::Mark& mark : report.pages[page].marks()) {
      const auto* words = std::get_if<reports::Mark::Words>(&mark.content);
      // A mark can hold something other than words; such marks are passed over.
      if (!words) continue;
      const double width = reports::widthOf(words->text, words->type);
      // A right-aligned text ends where its span ends, so one 30 wide in a span ending at 500 runs
      // from 470 to 500. Any other starts at the left edge of its span.
      const double left =
          words->type.align == reports::Align::Right ? mark.span.right() - width : mark.span.left;
      placed.push_back({words->text, page, mark.top, left, left + width});
    }
  }
  return placed;
}

TEST(CalculatorPdf, ALongCaptionWrapsBeforeThePageNumberAndTheTotalsKeepTheirProfit) {
  CalculatorDesk desk(OrderKind::WorkOrder, sample::Kind::Plant);
  desk.order.header().set(fpono, "WM-2026-0442-MW");
  desk.order.header().set(fjobname, "WOODWARD MEADOWS WAREHOUSE NW WING");
  // Adds 39 windows. The loop below adds one before it measures, so its first pass has 40 and the
  // number in its variable is the number of windows on the order.
  for (int window = 1; window < 40; ++window) desk.window();

  // One window more at a time moves the totals across the page break.
  for (int windows = 40; windows <= 56; ++windows) {
    desk.window();
    // A new calculator for each pass, because the order has grown; createCursor() comes before the
    // report that is made from it.
    PricingCalculator calculator(desk.order);
    calculator.createCursor();
    const std::vector<PlacedText> texts = placedTexts(calculatorReport(calculator));
    const auto pageNumber = std::find_if(texts.begin(), texts.end(), [](const PlacedText& text) {
      return beginsWith(text.text, "Page 1 of");
    });
    ASSERT_NE(pageNumber, texts.end());
    for (const PlacedText& text : texts) {
      // Looks at the first page's texts that stand level with the page number or higher. Further
      // lines of a wrapped caption lie lower and may run the full width. The page number itself is
      // left out by its address, which works because the loop goes by reference.
      if (text.page == 0 && text.top < pageNumber->top + 1 && &text != &*pageNumber) {
        EXPECT_LT(text.right, pageNumber->left) << text.text << " runs into " << pageNumber->text;
      }
    }
    const auto pageOf = [&texts](std::string_view start) {
      return std::find_if(texts.begin(), texts.end(),
                          [start](const PlacedText& text) { return beginsWith(text.text, start); })
          ->page;
    };
    // The totals and the profit must move to the next page together, at whichever number of
    // windows the break falls between them.
    EXPECT_EQ(pageOf("Totals"), pageOf("Gross Profit $")) << windows << " windows";
  }
}

}  // namespace
}  // namespace rvde
