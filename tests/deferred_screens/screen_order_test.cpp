/*
 * Checks two things: a lead time counted in working days, and the making of a separate screen
 * order from a window order. The fixture stores a window order and runs validatekxwds so that
 * three screen pieces exist; the tests pass those rows to createdeferredscreenorder and read back
 * the new header, its lines and the pieces. The link is checked from both ends, since the window
 * header and the new header name each other in fdsorderno and the ordered pieces carry the new
 * number too.
 */
#include "deferred_screens/screen_order.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "deferred_screens/screen_tracking.h"
#include "platform/base/text.h"
#include "schema/kxdlr.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/plant_switches.h"
#include "support/failing_writes.h"
#include "support/workstation.h"

namespace rvde {
namespace {

namespace w = kxwds;

TEST(DeferredScreenLeadTime, CountsWorkingDaysFromToday) {
  struct Case {
    Date today;
    Decimal days;
    Date expected;
  };
  // Today is the first day counted when it is a working day: ten days from Monday 1 March are the
  // 1st to 5th and the 8th to 12th. From Saturday the 6th counting starts on Monday the 8th, so
  // three days end on the 10th. Zero days give today back, even on a Saturday.
  const std::vector<Case> cases = {
      {Date(2027, 3, 1), 10, Date(2027, 3, 12)},           // Monday
      {Date(2027, 3, 5), Decimal(2.5), Date(2027, 3, 9)},  // Friday; a part of a day counts whole
      {Date(2027, 3, 1), 3, Date(2027, 3, 3)},
      {Date(2027, 3, 5), 3, Date(2027, 3, 9)},
      {Date(2027, 3, 6), 3, Date(2027, 3, 10)},  // Saturday
      {Date(2027, 3, 1), 5, Date(2027, 3, 5)},
      {Date(2027, 2, 28), 5, Date(2027, 3, 5)},  // Sunday
      {Date(2027, 3, 6), 0, Date(2027, 3, 6)},
  };
  Workstation desk(sample::Kind::Plant);
  for (const Case& c : cases) {
    desk.clock.set(DateTime(c.today, 8, 0));
    // The function takes just the session, so its two inputs are set there anew for each case:
    // today through the clock, the number of days through the plant switch.
    desk.session.plantSwitches().gdeferredscreenleadtime = c.days;
    EXPECT_EQ(applydeferredscreenleadtime(desk.session), c.expected) << c.today.weekdayName();
  }
}

/// A window order of a plant whose screens are deferred, with three pieces.
class ScreenOrders : public testing::Test {
 protected:
  // The door is built from desk and window, which works because both are declared before it and so
  // are initialised first.
  ScreenOrders() : door(desk.addLine(window, {"3842", 72, 80})) {
    Row& header = window.header();
    header.set(fspecscrn, "D");
    header.set(fdistrib, "NTH");
    // The screens' route and ship date differ from the window's, so a test can tell which pair
    // reached the new order.
    header.set(fscdistrib, "STH");
    header.set(feshpdate, Date(2026, 3, 20));
    header.set(fsceshp, Date(2026, 3, 27));
    door.set(fmfgplant, desk.session.database().gplantcode);
    door.set(fscreen, "R");
    door.set(fhorscrn, 34);
    door.set(fverscrn, 78);
    // Two operating panels give the door two pieces; the slider's one makes three in all.
    door.set(foperate, 2);
    door.set(fventopn, "R");
    Row slider = desk.addLine(window, {"3121", 48, 36});
    slider.set(fmfgplant, desk.session.database().gplantcode);
    slider.set(fscreen, "R");
    slider.set(fhorscrn, 22);
    slider.set(fverscrn, 34);
    slider.set(foperate, 1);
    slider.set(fventopn, "L");
    desk.save(window);
    // ASSERT_TRUE cannot be used in a constructor, so a failure here is recorded and the test body
    // still runs.
    EXPECT_TRUE(validatekxwds(window.tables(), {window.number()}));
  }

  // Setting a field on a row returned here changes the table's own row, which the tests use to
  // tick or remove pieces.
  std::vector<Row> pieces() const { return screenRowsOf(window.tables(), window.number()).toVector(); }

  std::vector<Row> screenLines(const std::string& number) {
    const OpenOrder& made = desk.openOrder(OrderKind::WorkOrder, trim(number));
    return made.accessories().toVector();
  }

  Workstation desk{sample::Kind::Plant};
  OpenOrder& window = desk.newOrder(OrderKind::WorkOrder);
  Row door;
};

TEST_F(ScreenOrders, ADeferredOrderCopiesTheWindowOrderWithALinePerPiece) {
  ASSERT_EQ(pieces().size(), 3U);
  const std::optional<std::string> number =
      createdeferredscreenorder(window, window.tables().screens(), ScreenOrderKind::Deferred);
  ASSERT_TRUE(number);
  EXPECT_EQ(desk.prompts.messages.back().title, "Sreens Processing");
  EXPECT_EQ(
      desk.prompts.messages.back().text,
      "The Deferred Screen Order has been created. It was assigned Work Order number:  " + trim(*number));

  // A second workstation reads the headers, so the values checked have been stored and are not
  // just held by the first one.
  Workstation other = desk.another();
  const std::optional<Row> made = other.tables(OrderKind::WorkOrder).header(trim(*number));
  ASSERT_TRUE(made);
  EXPECT_EQ((*made)[fordercat], "D");
  EXPECT_EQ((*made)[fdspri], 9);
  EXPECT_EQ((*made)[fpriority], 0);
  EXPECT_EQ((*made)[fdsorderno], window.number());
  EXPECT_EQ((*made)[fdistrib], "STH");
  EXPECT_EQ((*made)[fsceshp], Date(2026, 3, 27));
  // The window order has D here, and that handling is not carried over to the screen order.
  EXPECT_EQ((*made)[fspecscrn], "");
  EXPECT_TRUE((*made)[fdsdcnotax]);
  EXPECT_EQ((*made)[fdealerno], window.header()[fdealerno]);
  EXPECT_EQ(trim((*other.tables(OrderKind::WorkOrder).header(window.number()))[fdsorderno]), trim(*number));

  const std::vector<Row> lines = screenLines(*number);
  ASSERT_EQ(lines.size(), 3U);
  for (int item = 1; item <= 3; ++item) {
    EXPECT_EQ(lines[item - 1][fitemno], item);
    EXPECT_EQ(lines[item - 1][fpartno], "SCRN");
    EXPECT_TRUE(lines[item - 1][fshipincl]);
  }
  // The door's panels come first, L before R, and the slider's piece is third.
  EXPECT_EQ(lines[0][fscreenhnd], "L");
  EXPECT_EQ(lines[1][fscreenhnd], "R");
  EXPECT_EQ(lines[2][fscreenhnd], "") << "a window's screen has no handing";
  EXPECT_TRUE(lines[2].isBlank(fuscrnroll));
  EXPECT_EQ(lines[0][fwinmod], "3842 (1of2)");
  for (const Row& piece : pieces()) {
    EXPECT_EQ(trim(piece[w::fdsorderno]), trim(*number));
    // Making the order writes its number to the pieces but not its ship date: they still have the
    // window's 20 March, while the new order has 27 March.
    EXPECT_EQ(piece[w::fsceshp], Date(2026, 3, 20));
  }
}

TEST_F(ScreenOrders, ASelectedOrderTakesOnlyTheTickedPiecesAndAwaitsReview) {
  pieces()[1].set(w::fcheckbox, true);
  const std::optional<std::string> number =
      createdeferredscreenorder(window, window.tables().screens(), ScreenOrderKind::Selected);
  ASSERT_TRUE(number);
  const std::vector<Row> lines = screenLines(*number);
  ASSERT_EQ(lines.size(), 1U);
  // Lines are numbered afresh from 1, although the ticked piece is the second of the window order.
  EXPECT_EQ(lines[0][fitemno], 1);
  EXPECT_EQ(trim(pieces()[0][w::fdsorderno]), "");
  EXPECT_EQ(trim(pieces()[1][w::fdsorderno]), trim(*number));
  const OpenOrder& made = desk.openOrder(OrderKind::WorkOrder, trim(*number));
  // These three fields tell the kinds apart: a deferred order has priority 0, fdspri 9 and
  // category D.
  EXPECT_EQ(made.header()[fpriority], 999);
  EXPECT_EQ(made.header()[fdspri], 0);
  EXPECT_EQ(made.header()[fordercat], "");
  EXPECT_THAT(desk.prompts.messages.back().text, testing::StartsWith("The Selected Items Screen Order"));
}

TEST_F(ScreenOrders, AnOrderWithoutPiecesStillGetsItsEmptyScreenOrderSilently) {
  // pieces() returns a vector of its own, so removing rows from the table does not disturb the
  // loop.
  for (Row piece : pieces()) piece.remove();
  const size_t shown = desk.prompts.messages.size();
  const std::optional<std::string> number =
      createdeferredscreenorder(window, window.tables().screens(), ScreenOrderKind::Deferred);
  ASSERT_TRUE(number);
  EXPECT_EQ(desk.prompts.messages.size(), shown);
  EXPECT_TRUE(screenLines(*number).empty());
  EXPECT_EQ(trim(window.header()[fdsorderno]), trim(*number));
}

TEST_F(ScreenOrders, ShipsToTheScreensAddressOrElseTheDealer) {
  Row& header = window.header();
  header.set(fscpocnote, "MRS HOLM");
  // The street is left blank on purpose: with a name and a city given, the screens' address still
  // counts and its blank street is kept.
  header.set(fscaddr, "");
  header.set(fsccity, "ASHFORD");
  header.set(fscstate, "OR");
  const std::optional<std::string> first =
      createdeferredscreenorder(window, window.tables().screens(), ScreenOrderKind::Deferred, true);
  const Row shipped = desk.openOrder(OrderKind::WorkOrder, trim(*first)).header();
  EXPECT_FALSE(shipped[fshiptodlr]);
  EXPECT_EQ(shipped[fcompany], "MRS HOLM");
  EXPECT_EQ(shipped[fsaddr1], "");
  EXPECT_EQ(shipped[fscity], "ASHFORD");

  // The state still holds OR, so a state alone does not count as a screens' address. The window
  // order's own address lines are blanked next, which leaves the dealer.
  header.set(fscpocnote, "");
  header.set(fsccity, "");
  for (const TextField* line : {&fsaddr1, &fsaddr2, &fscity}) header.set(*line, "");
  const std::optional<std::string> second =
      createdeferredscreenorder(window, window.tables().screens(), ScreenOrderKind::Deferred, true);
  const Row toDealer = desk.openOrder(OrderKind::WorkOrder, trim(*second)).header();
  EXPECT_TRUE(toDealer[fshiptodlr]);
  EXPECT_EQ(toDealer[fcompany], (*window.dealer())[kxdlr::fcompany]);
}

TEST_F(ScreenOrders, ARefusedStoreMakesNothingAndSaysSo) {
  const FailingWrites failing({.file = "kxwom"});
  desk.prompts.answers = {Answer::No};
  const std::optional<std::string> number =
      createdeferredscreenorder(window, window.tables().screens(), ScreenOrderKind::Deferred);
  EXPECT_FALSE(number);
  EXPECT_EQ(desk.prompts.messages.back().text, "The Deferred Screen Order could not be created.");
  EXPECT_EQ(trim(window.header()[fdsorderno]), "");
  // One row is the window's own header, so the header begun for the screen order does not stay
  // behind after the failed store.
  EXPECT_EQ(window.tables().headers().rows().count(), 1);
}

}  // namespace
}  // namespace rvde
