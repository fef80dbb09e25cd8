/*
 * Enters grids, comments and screen lines on the line form and checks that prompts, messages and
 * the stored line agree. The grid tests use LineFormJourney as it is, the screen tests a fixture
 * set to a plant's work orders. The Row of the entered line follows the boxes, so a test can read
 * a choice from it before anything is saved.
 */
#include "journeys/line_form_journey.h"

namespace rvde {
namespace {

using forms::Key;
using GridJourney = LineFormJourney;

TEST_F(GridJourney, AGridBringsItsPromptsAndFollowsTheFrameColour) {
  open();
  Row line = enterWindow("3121", "48", "36");
  user.pick("optFscreen", "No Screen");
  EXPECT_EQ(line[fscreen], "N");
  // Without a grid the pattern prompt is not there at all; it comes with the grid picked next.
  EXPECT_FALSE(user.has("optFgridpattn"));

  user.pick("optFgridPage1", "5/8\" Flat White");
  EXPECT_EQ(user.text("optFgridpattn"), "Standard");
  EXPECT_EQ(user.text("optFsashgrid"), "Both");
  user.click("optFgridpattn");
  user.press(alt(Key::Down));
  EXPECT_EQ(user.openColumnWidths("optFgridpattn"), (std::vector<int>{80, 20}));
  user.press(Key::Escape);
  user.fill("optDownAcross1", "3");
  EXPECT_EQ(line[fvergrid1], 3);
  user.shot("grids");

  user.pick("optFgridpattn", "Valance");
  // 30 is more than a valance may have on this window of 36, so the height comes down to 16.75
  // after the message.
  user.fill("optFgridhght", "30");
  user.answer("Valance Grids");
  EXPECT_EQ(line[fgridhght], 16.75);
  user.shot("grids_valance");

  // The grid goes with the frame: the flat white one picked above turns into the flat adobe one of
  // the same width, and the user is told.
  user.pick("cmbFcolor", "AD");
  user.answer("Grid Selection");
  EXPECT_EQ(user.text("optFgridPage1"), "5/8\" Flat Adobe");
}

TEST_F(GridJourney, TheOpenGridListShowsDescriptionTypeColourAndCodeInColumnsOfTheirOwn) {
  open();
  enterWindow("3121", "48", "36");
  user.click("optFgridPage1");
  user.press(alt(Key::Down));
  std::vector<std::string> cells;
  for (const forms::RowBrowser::Cell& cell : user.the<forms::DropDown>("optFgridPage1").list().cellsOf(1))
    cells.push_back(cell.text);
  EXPECT_EQ(cells, (std::vector<std::string>{"5/8\" Flat White", "F", "WH", "110"}));
  EXPECT_EQ(user.openColumnWidths("optFgridPage1"), (std::vector<int>{163, 13, 20, 28}));
  user.press(Key::Escape);
  user.closeWindow();
}

TEST_F(GridJourney, CustomPositionsOfGlassAloneMustRise) {
  open();
  Row line = enterWindow("IGU", "40", "30");
  user.pickRow("optFgloa", 2);
  user.pick("optFgridPage1", "5/8\" Flat White");
  user.answer("Grid Pattern");
  user.pick("optFsashgrid", "Custom Measure");
  // Two bars one way and one the other call for two vertical positions and one horizontal one,
  // which the stored text shows as V=10.0000;30.0000 and H=8.0000.
  user.fill("optDownAcross1", "2");
  user.fill("optBarsAcross1", "1");
  user.fill("optVnotch1", "10");
  // 5 lies before the 10 of the first bar, so it is refused and the focus comes back to its box;
  // 30 rises above 10 and is taken.
  user.fill("optVnotch2", "5");
  user.answer("Grid Notch Values");
  EXPECT_EQ(user.focused(), "optVnotch2");
  user.fill("optVnotch2", "30");
  // The vertical column is gone through before the horizontal one beside it.
  EXPECT_EQ(user.focused(), "optHnotch1");
  EXPECT_EQ(user.areaOf("optHnotch1").top, user.areaOf("optVnotch1").top);
  EXPECT_GT(user.areaOf("optVnotch2").top, user.areaOf("optVnotch1").top);
  EXPECT_GT(user.areaOf("optHnotch1").left, user.areaOf("optVnotch2").left);
  user.fill("optHnotch1", "8");
  EXPECT_EQ(line[fgnotch], "V=10.0000;30.0000\rH=8.0000\r");
  user.shot("grids_custom");

  // Glass alone is priced from its cost, so the save finds nothing unpriced.
  user.press(Key::F5);
  // Read back from the lines table, so that the save is known to have carried the notch text
  // through.
  EXPECT_EQ(desk.tables().lines().stored(line).value()[fgnotch], line[fgnotch]);
}

TEST_F(GridJourney, PastingIntoACommentAtItsStartReplacesIt) {
  open();
  Row line = enterWindow("3121", "48", "36");
  user.application().setClipboardText(" ABC ");
  user.type("optFcomment", "12345");
  // Two steps back from the end put the caret between 3 and 4. The paste drops the blanks around
  // ABC and gives 123ABC45.
  user.press(Key::Left, 2);
  user.press(forms::ctrl('V'));
  EXPECT_EQ(user.text("optFcomment"), "123ABC45");
  // At the start of the box the same paste replaces the whole text, so the line ends up with ABC
  // and not with ABC123ABC45.
  user.press(Key::Home);
  user.press(forms::ctrl('V'));
  user.press(Key::Down);
  EXPECT_EQ(user.focused(), "optFqcomment");
  EXPECT_EQ(line[fcomment], "ABC");
}

// Enter breaks the line on the screen, but the comment is one line of the order: what is stored, and what the
// log says of it, hold no line feed. Neither box shows scroll bars.
TEST_F(GridJourney, EnterInACommentAddsNoLineFeed) {
  open();
  Row line = enterWindow("3121", "48", "36");
  EXPECT_FALSE(user.the<forms::MemoBox>("optFcomment").style().scrollBars);
  EXPECT_FALSE(user.the<forms::MemoBox>("optFqcomment").style().scrollBars);
  user.type("optFcomment", "AB");
  user.press(Key::Enter);
  user.type("CD");
  user.press(Key::Down);
  EXPECT_EQ(line[fcomment], "ABCD");
  EXPECT_THAT(log(), testing::HasSubstr("Modified Plant Comments from ... to ABCD."));
  EXPECT_THAT(log(), testing::Not(testing::HasSubstr("\n")));
}

class ScreenLineJourney : public LineFormJourney {
 protected:
  ScreenLineJourney() : LineFormJourney(sample::Kind::Plant, OrderKind::WorkOrder) {}
};

TEST_F(ScreenLineJourney, AScreenLineShowsItsOwnPageAndItsFitFollowsItsType) {
  open();
  const Row screen = enterModel("SCRN");
  EXPECT_EQ(screen[fpartno], "SCRN");
  EXPECT_TRUE(user.sees("NON-DEFERRED SCREEN"));
  user.pick("optFscreentyp", "Double Hung/Slide");
  EXPECT_EQ(screen[fscreentyp], "DH");
  user.pick("optFscreensiz", "Full");
  EXPECT_EQ(screen[fscreensiz], "F");
  // The log names the former size by its code H and the new one by its text in the list, Full.
  EXPECT_THAT(log(), testing::HasSubstr("Modified Screen Size from H to Full."));
  user.shot("screen_line_page");
}

TEST_F(ScreenLineJourney, ABatchedDeferredScreenIsShownWithWhereItIsAndCannotBeChanged) {
  order.header().set(fordercat, "D");
  Row screen = desk.addAccessory(order, "SCRN", 0);
  screen.set(fwinmod, "3410");
  screen.set(fscreentyp, "PD1350");
  // This date and the two fields set after it make up the end of the caption checked below:
  // 20260309-7 from date and number, #12 from fbinnostr.
  screen.set(fbatchdate, Date(2026, 3, 9));
  screen.set(fbatchno, 7);
  screen.set(fbinnostr, "12");
  open();
  user.pickRow("Lines", 0);
  EXPECT_TRUE(user.sees("DEFERRED SCREEN     3410  20260309-7  #12"));
  for (const char* prompt : {"optFhorscrn", "optFscreentyp", "optFscreenhnd", "optFscreensiz"})
    EXPECT_FALSE(user.canUse(prompt)) << prompt;
  user.shot("deferred_screen_line_page");
}

}  // namespace
}  // namespace rvde
