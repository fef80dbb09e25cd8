/*
 * Drives TrackedScreens, which stands behind a form for an order's screen pieces, from load to
 * closeDown. Loading brings the stored pieces up to date, can spread values from one piece to
 * another, and offers a working copy through shownPieces. Changes of handling, ticks and the
 * making of a screen order then work on that copy and on the window header, and closeDown hands
 * the outcome to the stored pieces. The tests therefore compare the copy, the header and stored(),
 * and queue the user's answers before the call that asks.
 */
#include "deferred_screens/tracked_screens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "deferred_screens/screen_tracking.h"
#include "platform/base/text.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/plant_switches.h"
#include "support/workstation.h"

namespace rvde {
namespace {

namespace w = kxwds;

/// A plant's stored work order with two screen pieces, as the tracking form finds it.
class TrackedScreensTest : public testing::Test {
 protected:
  // No pieces are made here. The first load or a test's own validatekxwds does that, so a test
  // that sets values on pieces has to validate first.
  TrackedScreensTest() {
    Row& header = window.header();
    header.set(fspecscrn, "D");
    header.set(fdistrib, "NTH");
    header.set(feshpdate, Date(2026, 3, 20));
    header.set(fpaintdate, Date(2026, 3, 16));
    header.set(fsccompl, Date(2026, 3, 25));
    header.set(fsceshp, Date(2026, 3, 27));
    header.set(fscaddr, "9 BIRCH LANE");
    Row line = desk.addLine(window);
    line.set(fmfgplant, desk.session.database().gplantcode);
    line.set(fscreen, "R");
    line.set(fhorscrn, 22);
    line.set(fverscrn, 34);
    line.set(foperate, 2);
    desk.save(window);
  }

  std::vector<Row> stored() const { return screenRowsOf(window.tables(), window.number()).toVector(); }

  TrackedScreens open() { return TrackedScreens(window.tables(), {window.number(), "RVDLRPROF", ""}); }

  Workstation desk{sample::Kind::Plant};
  OpenOrder& window = desk.newOrder(OrderKind::WorkOrder);
};

TEST_F(TrackedScreensTest, ADeferredOrderKeepsItsDatesAndHandsThemToEveryPieceAtTheClose) {
  TrackedScreens tracked = open();
  ASSERT_TRUE(tracked.load(window.number()));
  EXPECT_EQ(tracked.shownPieces().count(), 2);
  EXPECT_EQ(tracked.view().status, "DEFERRED");
  // The order was given no screen route, so loading fills it from the window's fdistrib.
  EXPECT_EQ(window.header()[fscdistrib], "NTH");
  // The header's 25 and 27 March reach the stored pieces by this call, which also leaves both
  // pieces and header stored.
  tracked.closeDown();
  for (const Row& piece : stored()) {
    EXPECT_EQ(piece[w::fsccompl], Date(2026, 3, 25));
    EXPECT_EQ(piece[w::fsceshp], Date(2026, 3, 27));
    EXPECT_FALSE(piece.isPending());
  }
  EXPECT_FALSE(window.header().isPending());
}

TEST_F(TrackedScreensTest, BoxingTheScreensTakesTheWindowsDatesAndLogsTheChangeOnce) {
  TrackedScreens tracked = open();
  ASSERT_TRUE(tracked.load(window.number()));
  // A single answer is queued because just the first change, away from D, asks. The list of titles
  // further down confirms that B to N put no question.
  desk.prompts.answers = {Answer::Yes};
  ASSERT_TRUE(tracked.changeHandling("B"));
  const Row& header = window.header();
  // Boxed screens travel with the window, so 27 March gives way to the window's ship date of 20
  // March, the paint date becomes its 16 March, and the screens' own address is cleared.
  EXPECT_EQ(header[fsceshp], Date(2026, 3, 20));
  EXPECT_EQ(header[fscpaint], Date(2026, 3, 16));
  EXPECT_EQ(header[fscaddr], "");
  EXPECT_EQ(header[fspecscrn], "B");
  EXPECT_EQ(tracked.view().status, "BOXED");
  // The keys of the working copy change their ending at once, before any closeDown.
  for (const Row& copy : tracked.shownPieces()) EXPECT_THAT(copy[w::fwkoitm], testing::EndsWith("-BX"));

  ASSERT_TRUE(tracked.changeHandling("N"));
  for (const Row& copy : tracked.shownPieces()) EXPECT_THAT(copy[w::fwkoitm], testing::EndsWith("-NO"));
  EXPECT_THAT(header[ftranlog], testing::HasSubstr("Changed Special Screen Handling from B to N"));
  EXPECT_EQ(desk.prompts.titles(), std::vector<std::string>{"Special Screen Handling"});

  ASSERT_TRUE(tracked.changeHandling("D"));
  EXPECT_TRUE(header[fsceshp].isBlank()) << "a change to deferred clears its dates";
  // Leaving D asks again. On No the call returns false and the handling stays as it was.
  desk.prompts.answers = {Answer::No};
  EXPECT_FALSE(tracked.changeHandling("B"));
  EXPECT_EQ(header[fspecscrn], "D");
}

TEST_F(TrackedScreensTest, OnlyAnUnshippedPieceOnARouteListSpreadsItsValues) {
  std::vector<Row> pieces = stored();
  ASSERT_TRUE(validatekxwds(window.tables(), {window.number()}));
  // Read again, since the order had no pieces to return before the validation.
  pieces = stored();
  pieces[0].set(w::fshipdate, Date(2026, 3, 1));
  pieces[0].set(w::fsccustreq, Date(2026, 4, 1));
  // Two things stand against spreading here: the piece has shipped, and its file name has M where
  // a route list has S. The next test tries the name on an unshipped piece.
  pieces[0].set(w::fshipfname, "NTH0320M-001");
  pieces[1].set(w::fsccustreq, Date());
  TrackedScreens tracked = open();
  ASSERT_TRUE(tracked.load(window.number()));
  EXPECT_TRUE(stored()[1][w::fsccustreq].isBlank()) << "a shipped piece's date is not spread";
  EXPECT_EQ(stored()[1][w::fshipfname], "") << "a manifest is no route list";
  EXPECT_EQ(stored()[0][w::fshipfname], "NTH0320M-001");
}

TEST_F(TrackedScreensTest, AnUnshippedPiecesRouteListNameIsSpreadWithoutItsBlanksAndAManifestsIsNot) {
  ASSERT_TRUE(validatekxwds(window.tables(), {window.number()}));
  struct Case {
    std::string first, spread;
  };
  // The leading blank is dropped from the name that is spread, while the piece it came from keeps
  // it.
  for (const Case& named : std::vector<Case>{{" NTH0320S-001", "NTH0320S-001"}, {"NTH0320M-001", ""}}) {
    std::vector<Row> pieces = stored();
    pieces[0].set(w::fshipfname, named.first);
    // Blanked in each round, because the first round leaves a spread name here that would hide
    // whether the second one spreads.
    pieces[1].set(w::fshipfname, "");
    TrackedScreens tracked = open();
    ASSERT_TRUE(tracked.load(window.number()));
    EXPECT_EQ(stored()[1][w::fshipfname], named.spread) << named.first;
    EXPECT_EQ(stored()[0][w::fshipfname], named.first) << "the piece that has one keeps it as it is";
  }
}

TEST_F(TrackedScreensTest, OnlyTheOpeningSpreadsTheRequiredDate) {
  ASSERT_TRUE(validatekxwds(window.tables(), {window.number()}));
  std::vector<Row> pieces = stored();
  pieces[0].set(w::fsccompl, Date(2026, 4, 1));
  pieces[1].set(w::fsccompl, Date());
  // One object is loaded twice and just the cause differs, so the date that appears after the
  // second load is due to Opening. It is the other piece's 1 April and not the header's 25 March.
  TrackedScreens tracked = open();
  ASSERT_TRUE(tracked.load(window.number(), LoadCause::Entry));
  EXPECT_TRUE(stored()[1][w::fsccompl].isBlank()) << "an order entered by number is not repaired";
  EXPECT_EQ(tracked.orderNumber(), window.number());
  ASSERT_TRUE(tracked.load(window.number(), LoadCause::Opening));
  EXPECT_EQ(stored()[1][w::fsccompl], Date(2026, 4, 1));
}

TEST_F(TrackedScreensTest, TheDeferredViewOpensEveryDateAndLeavingTheRequestedDateClosesThemOnALinkedOrder) {
  struct Case {
    bool linked;
    std::string displayMode;
    bool route;
    RefreshedDates refreshed;
  };
  // Unlinked under OE-SCRN leaves everything open. A linked order closes the route, and its
  // refresh shows the dates without enabling them. Under OE-EDIT the refresh neither shows nor
  // enables them, though the view has them open.
  for (const Case& c :
       {Case{false, "OE-SCRN", true, {true, true}}, Case{true, "OE-SCRN", false, {true, false}},
        Case{false, "OE-EDIT", true, {false, false}}}) {
    // Set back to B in each round, as the round before left D and the step tested is the change
    // from B to D.
    window.header().set(fspecscrn, "B");
    window.header().set(fdsorderno, c.linked ? "W900001" : "");
    TrackedScreens tracked(window.tables(), {window.number(), "RVDLRPROF", c.displayMode});
    ASSERT_TRUE(tracked.load(window.number()));
    ASSERT_TRUE(tracked.changeHandling("D"));
    const TrackingView view = tracked.view();
    EXPECT_TRUE(view.requestedEnabled) << c.linked << c.displayMode;
    EXPECT_TRUE(view.datesEnabled) << c.linked << c.displayMode;
    EXPECT_TRUE(view.paintEnabled) << c.linked << c.displayMode;
    EXPECT_EQ(view.routeEnabled, c.route) << c.linked << c.displayMode;
    // Asked after the view on purpose: for the linked order the view has the dates enabled, and
    // this call is what closes them.
    const RefreshedDates refreshed = tracked.refreshdeferredscreencontrols();
    EXPECT_EQ(refreshed.shown, c.refreshed.shown) << c.linked << c.displayMode;
    EXPECT_EQ(refreshed.enabled, c.refreshed.enabled) << c.linked << c.displayMode;
  }
}

TEST_F(TrackedScreensTest, TheScreenOrderIsMadeOnceFromTheWorkingCopy) {
  desk.clock.set(DateTime(Date(2027, 3, 1), 9, 0));
  desk.session.plantSwitches().gdeferredscreenleadtime = 10;
  TrackedScreens tracked = open();
  ASSERT_TRUE(tracked.load(window.number()));
  // tickAll works as a switch: with nothing ticked it ticks the pieces, and called again it clears
  // them.
  tracked.tickAll();
  for (const Row& copy : tracked.shownPieces()) EXPECT_TRUE(copy[w::fcheckbox]);
  tracked.tickAll();
  for (const Row& copy : tracked.shownPieces()) EXPECT_FALSE(copy[w::fcheckbox]);

  desk.prompts.answers = {Answer::Yes};
  // The ticks have just been cleared, so there is nothing to order and the call ends with a
  // message.
  tracked.createSelectedOrder();
  EXPECT_EQ(desk.prompts.messages.back().text,
            "You must select at least one item before the screen order can be created.");

  tracked.createDeferredOrder();
  // Ten working days from Monday 1 March 2027 end on Friday the 12th, which replaces the 27 March
  // 2026 in the header.
  EXPECT_EQ(window.header()[fsceshp], Date(2027, 3, 12));
  EXPECT_THAT(desk.prompts.messages.back().text,
              testing::StartsWith("The Deferred Screen Order has been created"));
  const std::string made = trim(window.header()[fdsorderno]);
  ASSERT_FALSE(made.empty());
  // The number now in the header stops a second order; the message names the window order and the
  // one already made.
  tracked.createDeferredOrder();
  EXPECT_EQ(desk.prompts.messages.back().text,
            "The Deferred Screen Work Order has already been created for Window Work Order " +
                window.number() +
                ".\r\rThe Deferred Screen Work Order number is:   " + window.header()[fdsorderno] + "\r");
  tracked.closeDown();
  // The number is looked for on the stored pieces after closeDown, since the order was made from
  // the working copy.
  for (const Row& piece : stored()) EXPECT_EQ(trim(piece[w::fdsorderno]), made);
}

TEST_F(TrackedScreensTest, AnOrderWithoutLinesIsNotLoaded) {
  OpenOrder& empty = desk.newOrder(OrderKind::WorkOrder);
  // Saved first, so that the missing lines and not a missing order are the reason why it does not
  // load.
  desk.save(empty);
  TrackedScreens tracked(window.tables(), {empty.number(), "DEFORMSET", "OE-EDIT"});
  EXPECT_FALSE(tracked.load(empty.number()));
  EXPECT_FALSE(tracked.isLoaded());
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

TEST_F(TrackedScreensTest, ThePurchaseOrderFileNamesGoOnlyWhenTheUserSaysYes) {
  TrackedScreens tracked = open();
  // The first opening makes the order's pieces; then they are ordered.
  ASSERT_TRUE(tracked.load(window.number()));
  ASSERT_EQ(stored().size(), 2u);
  for (Row piece : screenRowsOf(window.tables(), window.number())) {
    piece.set(w::fedifname, "SCRN0001.TXT");
    piece.set(w::fedidate, Date(2026, 3, 12));
  }
  // Loaded again so that the working copy has the file names and dates just set on the table's
  // rows.
  ASSERT_TRUE(tracked.load(window.number()));
  // An empty list also counts as cleared, which is why the two pieces are asserted above.
  const auto cleared = [](const Rows& pieces) {
    for (const Row& piece : pieces) {
      if (piece[w::fedifname] != "" || !piece[w::fedidate].isBlank()) return false;
    }
    return true;
  };

  desk.prompts.answers = {Answer::No};
  EXPECT_FALSE(tracked.clearEdiData());
  EXPECT_EQ(desk.prompts.messages.back().text, "Delete EDI File Names and EDI Dates from this order?");
  EXPECT_NE(desk.prompts.messages.back().preset, Answer::No) << "Enter answers Yes, the first button";
  for (const Row& copy : tracked.shownPieces()) EXPECT_EQ(copy[w::fedifname], "SCRN0001.TXT");

  desk.prompts.answers = {Answer::Yes};
  EXPECT_TRUE(tracked.clearEdiData());
  // Yes clears the working copy and the table's rows together, without waiting for closeDown.
  EXPECT_TRUE(cleared(tracked.shownPieces()));
  EXPECT_TRUE(cleared(screenRowsOf(window.tables(), window.number())));
}

}  // namespace
}  // namespace rvde
