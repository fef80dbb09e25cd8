/*
 * Drives the grid prompts of an order line through a test desk and checks the fields they store,
 * the prompts that remain on the page, the messages shown and the order's log. A test adds a line,
 * then either acts as a user would with pick, type and tick, or writes fields straight into the
 * row. After direct writes the page usually has to be rebuilt with desk.show before its prompts
 * are read. Two tests leave the page out and call the caption and placement functions on a bare
 * row.
 */
#include <gmock/gmock.h>

#include "geometry/size_chain.h"
#include "option_controls/grids/grid_pattern.h"
#include "option_controls/grids/grid_placement.h"
#include "option_controls/grids/grid_prompts.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/preferences.h"
#include "support/option_desk.h"

namespace rvde {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GridOptions : public testing::Test {
 protected:
  // Sets the opening and sizes the unit before the page is shown, so the prompts are built from a
  // line that already has its sizes. The returned row stays tied to the line: the tests keep it
  // and read the results of later picks through it. Tests that need other fields in place before
  // the first show call addLine themselves.
  Row enter(const SampleWindow& window = {}) {
    Row line = desk.addLine(desk.order, window);
    line.set(fopening, "2");
    sizeUnit(desk.session, desk.order.header(), line);
    return desk.show(line);
  }
  // Fetches the page anew at each call, so the answer is for the page as the last action left it.
  bool has(std::string_view name) { return desk.form.linePage().has(name); }
  // The log belongs to the order header, not to the line, so it may hold entries of earlier steps.
  // The tests therefore look for a part of it instead of comparing the whole.
  std::string log() { return desk.order.header()[ftranlog]; }

  // GoogleTest makes a new fixture for each test, so each starts with its own desk. Within a test,
  // a loop over cases keeps adding lines to the same order.
  OptionDesk desk;
};

// An empty caption is expected where a bar set has no text for the placement. The same code can
// name a different set by model: RP captions the second set on 3121 but the first on 3842. On 3221
// a VA pattern gives "Top Panel: " while DV at BP gives nothing for either set.
TEST_F(GridOptions, EachPlacementUsesItsOwnBarSets) {
  const struct {
    const char *model, *placement, *pattern, *first, *second;
  } cases[] = {
      {"3121", "RP", "SD", "", "Right Panel: "}, {"3132", "SE", "SD", "", "Sash Ends: "},
      {"3221", "TB", "VA", "Top Panel: ", ""},   {"3221", "BP", "DV", "", ""},
      {"3842", "RP", "SD", "Right Panel: ", ""}, {"3842", "SP", "SD", "Both End Panels: ", "Center Sashes: "},
      {"IGU", "PT", "SD", "Grid Count:", ""},
  };
  for (const auto& [model, placement, pattern, first, second] : cases) {
    Row line = desk.addLine(desk.order, {model});
    line.set(fsashgrid, placement);
    line.set(fgridpattn, pattern);
    EXPECT_EQ(barSetCaption(line, 1), first) << model << placement;
    EXPECT_EQ(barSetCaption(line, 2), second) << model << placement;
  }
}

// Picking DV moves the placement from TB to TP and fixes it there: the placement list is disabled,
// the first box is read-only and the second bar set is gone. Picking None afterwards has to undo
// all of that.
TEST_F(GridOptions, AValanceKeepsToTheTopLiteAndNoGridClearsAll) {
  Row line = enter({"3221", 36, 60});
  desk.pick("optFgridPage1", "110");
  EXPECT_EQ(line[fsashgrid], "TB");
  desk.pick("optFgridpattn", "DV");
  EXPECT_EQ(line[fsashgrid], "TP");
  EXPECT_EQ(line[fgridhght], 10);
  EXPECT_FALSE(desk.prompt("optFsashgrid").isEnabled());
  EXPECT_TRUE(desk.prompt("optDownAcross1").readOnly);
  EXPECT_FALSE(has("optDownAcross2"));

  desk.pick("optFgridPage1", "None");
  // These are texts joined together, so the result is empty only if pattern, placement and colour
  // are all empty.
  EXPECT_EQ(line[fgridpattn] + line[fsashgrid] + line[fgridclr], "");
  EXPECT_EQ(line[fvergrid1] + line[fhorgrid1], 0);
  // With no grid the list of grids is the last prompt of the page; whatever followed it has been
  // taken away.
  EXPECT_EQ(desk.form.linePage().prompts().back()->name(), "optFgridPage1");
}

// A divided-lite grid has no pattern list and keeps no bar rows below four lites; on a four-panel door
// with grids in all panels both rows come back, emptied of the bars they held.
TEST_F(GridOptions, ADividedLiteGridInAllPanelsOfAFourPanelDoorKeepsBothBarRowsEmptied) {
  // The grid row must be in the reference table before the page looks it up. It is marked as using
  // patterns, yet the pattern list is expected to be absent, so that flag alone does not bring the
  // list up.
  Row divided = desk.changeReference(rvgrid::table).append();
  divided.set(rvgrid::fgrid, "D");
  divided.set(rvgrid::m_code, "DL");
  divided.set(rvgrid::fusepattn, true);

  Row door = enter({"3842", 72, 80});
  door.set(fgrid, "D");
  door.set(fgridpattn, "SD");
  door.set(fsashgrid, "SP");
  door.set(fvergrid1, 2);
  door.set(fhorgrid1, 1);
  door.set(fvergrid2, 2);
  door.set(fhorgrid2, 1);
  OptionPage& page = desk.form.linePage();
  // Run twice on the same page, so the checks below describe the result of a repeated build. The
  // bars set above add up to 2 + 1 + 2 + 1 = 6 and must come down to 0.
  gridpattern(page);
  gridpattern(page);

  EXPECT_FALSE(has("optFgridpattn"));
  EXPECT_TRUE(has("optDownAcross1"));
  EXPECT_TRUE(has("optDownAcross2"));
  EXPECT_EQ(door[fvergrid1] + door[fhorgrid1] + door[fvergrid2] + door[fhorgrid2], 0);
}

// An emptied height is stored as 0 at first; only the next build of the page fills in 10 again.
// The second half gives the line the pattern 2V with placement TB and expects the same locked
// placement and read-only box as for a DV pattern.
TEST_F(GridOptions, AnEmptiedValanceStoresNoHeightAndOldVerticalsHangFromTheHead) {
  Row line = enter({"3221", 36, 60});
  desk.pick("optFgridPage1", "110");
  desk.pick("optFgridpattn", "VA");
  desk.type("optFgridhght", "");
  EXPECT_EQ(line[fgridhght], 0);
  desk.show(line);
  EXPECT_EQ(line[fgridhght], 10);

  line.set(fgridpattn, "2V");
  line.set(fsashgrid, "TB");
  desk.show(line);
  EXPECT_FALSE(desk.prompt("optFsashgrid").isEnabled());
  EXPECT_TRUE(desk.prompt("optDownAcross1").readOnly);
}

// The line has a grid type and a colour but no grid code. Showing it is enough to find code 160
// and to turn pattern 4V into VA. The height comes from the taller glass: 31.5 / 4 = 7.875, where
// the shorter one would give 30 / 4 = 7.5.
TEST_F(GridOptions, OldLinesGetACodeAndAValance) {
  Row line = enter();
  line.set(fgrid, "C");
  line.set(fgridclr, "WH");
  line.set(fgridpattn, "4V");
  // Written after enter, because its sizing step has already run by then and these heights are the
  // ones the next show works with.
  line.set(fvergl1, 30);
  line.set(fvergl2, 31.5);
  desk.show(line);
  EXPECT_EQ(desk.prompt("optFgridPage1").value(), "160");
  EXPECT_EQ(line[fgridpattn], "VA");
  EXPECT_EQ(line[fgridhght], 7.875);
}

// With this callout setting the boxes count openings, one more than the bars between them. Typing
// 3 stores 2 bars and typing 4 stores 3, which is the change from 2 to 3 in the log. A typed 0
// cannot go below no bars, so 0 is stored and the box shows 1.
TEST_F(GridOptions, BoxesAreStoredAndLoggedAsBars) {
  desk.session.preferences().ggridcallout = 2;
  Row line = enter();
  desk.pick("optFgridPage1", "110");
  desk.type("optDownAcross1", "3");
  desk.type("optDownAcross1", "4");
  desk.type("optBarsAcross1", "0");
  EXPECT_EQ(line[fhorgrid1], 3);
  EXPECT_EQ(line[fvergrid1], 0);
  EXPECT_EQ(desk.prompt("optBarsAcross1").text, "1");
  // The runs of blanks are part of the match: the old and the new count are padded to different
  // widths.
  EXPECT_THAT(log(), HasSubstr("Modified Fixed  Grid Bars Down from    2 to   3."));
}

// Black, bronze and two-tone bars take longer to make, whatever the case that the grid table spells them in.
TEST_F(GridOptions, DarkDividedLitesWarnOfTheLeadTime) {
  for (const auto& [colour, warned] : {std::pair{"BK", true}, {"bk", true}, {" KA", true}, {"WH", false}}) {
    // Ticking the SDL box from grid 210 leads to SCM34-BK, so the colour is changed in that row.
    // It has to be done before the tick reads it.
    desk.changeReference(rvgrid::table).find(rvgrid::M_CODE, "SCM34-BK")->set(rvgrid::fwin_clr, colour);
    enter();
    desk.pick("optFgridPage1", "210");
    // Drops what the pick of the grid said, so that only messages caused by the tick are judged.
    desk.prompts.messages.clear();
    desk.tick("optSDLgrids");
    // Only the first message is looked at, and the check for an empty list comes first because
    // front() on an empty vector is undefined.
    const bool shown = !desk.prompts.messages.empty() &&
                       containsAnyCase(desk.prompts.messages.front().text, "extended production lead times");
    EXPECT_EQ(shown, warned) << colour;
  }
}

// The SDL box changes the grid as a pick in the grid list does, with the list's notice for glass alone.
TEST_F(GridOptions, TheSdlBoxGivesTheGridMeasureNoticeOfGlassAlone) {
  // The line becomes glass alone only after the grid was picked, and the messages are then
  // cleared. The notice found at the end can thus come only from the tick.
  Row line = enter();
  desk.pick("optFgridPage1", "210");
  line.set(fmodelno, "IGU");
  desk.prompts.messages.clear();
  desk.tick("optSDLgrids");
  EXPECT_THAT(desk.prompts.titles(), testing::Contains("Grid Pattern"));
}

// The tick is answered with two messages titled "SDL Grids" and still stores the new grid code,
// while a pick from the list under the same glazing gives "Grid Assignment" and leaves the line
// with grid type N. The lock type AN accounts for the first message, on auto locks.
TEST_F(GridOptions, ThinTripleGlazingRefusesAPickButNotTheSdlBox) {
  Row line = enter();
  desk.pick("optFgridPage1", "210");
  const auto makeThinTriple = [&] {
    line.set(fig_lites, 3);
    line.set(fgloa1, 0.8125);
  };
  makeThinTriple();
  line.set(flcktyp, "AN");
  desk.tick("optSDLgrids");
  EXPECT_EQ(line[fgridcode], "SCM34-BK");
  // An ASSERT, since the next line reads the first message and must not run on an empty list.
  ASSERT_THAT(desk.prompts.titles(), testing::Contains("SDL Grids").Times(2));
  EXPECT_THAT(desk.prompts.messages.front().text, testing::StartsWith("Auto Locks are not"));

  // Set again so that the pick meets the same three lites and thickness, whatever the tick did to
  // these fields.
  makeThinTriple();
  desk.pick("optFgridPage1", "SCM34-WH");
  EXPECT_THAT(desk.prompts.titles(), testing::Contains("Grid Assignment"));
  EXPECT_EQ(line[fgrid], "N");
}

// Pattern SP forces the drawing field to IG and locks its prompt. Taking the grid away must both
// reset the field to NO and unlock the prompt; a reset without the unlock would leave the user
// unable to choose.
TEST_F(GridOptions, ASpecialPatternHoldsTheDrawingUntilItGoes) {
  Row line = enter({"IGU", 30, 40});
  desk.pick("optFgridPage1", "110");
  desk.pick("optFgridpattn", "SP");
  EXPECT_EQ(line[fautocad], "IG");
  EXPECT_FALSE(desk.prompt("optFautocad").isEnabled());
  desk.pick("optFgridPage1", "None");
  EXPECT_EQ(line[fautocad], "NO");
  EXPECT_TRUE(desk.prompt("optFautocad").isEnabled());
}

// Here the grid itself stays and only the pattern changes from SP to SD, which must release the
// drawing just as removing the grid does.
TEST_F(GridOptions, AnotherPatternLetsTheDrawingOfASpecialPatternGo) {
  Row line = enter({"IGU", 30, 40});
  desk.pick("optFgridPage1", "110");
  desk.pick("optFgridpattn", "SP");
  desk.pick("optFgridpattn", "SD");
  EXPECT_EQ(line[fautocad], "NO");
  EXPECT_TRUE(desk.prompt("optFautocad").isEnabled());
}

// In this case the grid code, not the pattern, makes the drawing compulsory, and the user is told
// so with a "Drawing" message.
TEST_F(GridOptions, ASpecialGridHoldsTheDrawingUntilItGoes) {
  Row line = enter({"IGU", 30, 40});
  desk.pick("optFgridPage1", "????");
  EXPECT_EQ(line[fautocad], "IG");
  EXPECT_THAT(desk.prompts.titles(), testing::Contains("Drawing"));
  EXPECT_FALSE(desk.prompt("optFautocad").isEnabled());
  desk.pick("optFgridPage1", "None");
  EXPECT_EQ(line[fautocad], "NO");
  EXPECT_TRUE(desk.prompt("optFautocad").isEnabled());
}

// A compulsory drawing is stored with the line at once. The commit writes only what this desk changed, so
// what another desk stored in the line meanwhile stays.
TEST_F(GridOptions, ACompulsoryDrawingIsStoredAtOnceBesideAnotherDesksChange) {
  // Added without being shown, and saved with NO, so the stored line has no drawing yet. The save
  // must come before the other desk opens the order by its number.
  Row line = desk.addLine(desk.order, {"IGU", 30, 40});
  line.set(fautocad, "NO");
  desk.save(desk.order);
  Workstation office = desk.another();
  OpenOrder& theirs = office.openOrder(OrderKind::Quote, desk.order.number());
  Row their = theirs.lines().first().value();
  their.set(fqcomment, "Call before delivery");
  office.save(theirs);

  // From here on there is no call to save: showing the line must itself write IG to the tables.
  // The row is then read back from storage, since the one in memory would not prove it.
  line.set(fgridcode, "??");
  desk.show(line);
  EXPECT_EQ(line[fautocad], "IG");
  EXPECT_FALSE(desk.prompt("optFautocad").isEnabled());
  const Row stored = desk.tables().lines().stored(line).value();
  EXPECT_EQ(stored[fautocad], "IG");
  EXPECT_EQ(stored[fqcomment], "Call before delivery");
}

// What counts is the position of the entry in the list, not its wording. "Center Only" gives CP
// with three lites and orientation S, and CS with O. With four lites and O no layout has a code
// for it, so the default SA is stored, while "All" there gives CS.
TEST_F(GridOptions, ThePlacementIsTheCodeOfTheEntrysNumberForTheUnitsLites) {
  struct Case {
    const char* model;
    int lites;
    const char* orientation;
    const char* entry;
    const char* code;
  };
  // A garden model is offered the list of three lites side by side whatever its lites are, and the layouts
  // are tried in their order, three lites before a four-panel door: the first that has a code for the entry
  // gives it. Where none has, the blank is then filled with the layout's own default, all lites.
  const Case cases[] = {
      {"G3121", 3, "S", "Center Only", "CP"},
      {"G3121", 3, "O", "Left Sash Only", "LS"},
      {"G3121", 3, "O", "Center Only", "CS"},
      {"G3121", 4, "O", "Center Only", "SA"},
      {"G3121", 4, "O", "Sash Ends Only", "SE"},
      {"G3121", 4, "O", "All", "CS"},
      {"G3121", 4, "O", "Left Sash Only", "LS"},
      {"G3121", 3, "O", "Sash Ends Only", "SE"},
      {"3121", 2, "O", "Both", "TB"},
  };
  Table& models = desk.changeReference(kxwin::table);
  const std::optional<Row> window = models.find(kxwin::FMODELNO, padRight("3121", 15));
  ASSERT_TRUE(window);
  // A copy of the 3121 row under a new number, so the garden model has the same options and
  // differs only in its number.
  models.append(*window).set(kxwin::fmodelno, "G3121");
  for (const Case& each : cases) {
    Row line = enter({each.model});
    // The grid must be picked before the placement, because without a grid the page ends at the
    // grid list.
    desk.pick("optFgridPage1", "110");
    line.set(fglass, each.lites);
    line.set(forientn, each.orientation);
    line.set(fwindows, 0);
    // Rebuilds the page after the direct writes, so that the placement is picked from a list made
    // for these lites and this orientation.
    desk.show(line);
    desk.pick("optFsashgrid", each.entry);
    EXPECT_EQ(line[fsashgrid], each.code) << each.model << each.lites << each.orientation << each.entry;
  }
}

// The reverse of the lookup above: from the stored code to the entry, counted from 0. A code that
// the unit's layout does not offer, such as CM on a 3121 with two lites, gives no position instead
// of a default.
TEST_F(GridOptions, AStoredPlacementShowsTheEntryOfItsCode) {
  struct Case {
    const char* model;
    int lites;
    const char* orientation;
    const char* code;
    std::optional<int> entry;
  };
  const Case cases[] = {
      {"IGU", 1, "", "CM", 1},   {"3121", 2, "S", "CM", std::nullopt},
      {"3132", 3, "S", "LP", 0}, {"3842", 4, "S", "SE", 3},
      {"3221", 2, "O", "PT", 0}, {"3221", 2, "O", "SA", 2},
  };
  for (const Case& each : cases) {
    Row line = desk.addLine(desk.order, {each.model});
    line.set(fglass, each.lites);
    line.set(forientn, each.orientation);
    line.set(fwindows, 0);
    line.set(fsashgrid, each.code);
    EXPECT_EQ(placementPosition(line), each.entry) << each.model << each.code;
  }
}

// The limit is half of the taller glass, 40 / 2 = 20, not half of the shorter, which would be 15.
// A typed 30 is cut to 20 with one message.
TEST_F(GridOptions, AValanceHigherThanHalfTheTallerGlassComesDownToIt) {
  Row line = enter({"3221", 36, 60});
  desk.pick("optFgridPage1", "110");
  desk.pick("optFgridpattn", "VA");
  line.set(fvergl1, 30);
  line.set(fvergl2, 40);

  desk.type("optFgridhght", "30");
  EXPECT_EQ(line[fgridhght], 20);
  // Must hold before back() is used below.
  ASSERT_EQ(desk.prompts.messages.size(), 1u);
  const Message& told = desk.prompts.messages.back();
  EXPECT_EQ(told.title, "Valance Grids");
  EXPECT_EQ(told.icon, Icon::Information);
  EXPECT_EQ(told.text,
            "The overall valance grid height cannot be greater then 1/2 of the glass height.\r\r"
            "Height of the largest IGU is: 40\"\r"
            "Maximum valance grid height:  20\"\r\r"
            "Please select the grid pattern \"Standard \", or \"Custom\" (and submit a grid drawing), if you "
            "need to exceed this limitation.\r\r"
            "The maximum valance grid height will be reset to 20\". You can change this to a lessor value if "
            "needed.");

  // Cut back again to the maximum it already holds, the height is a change and the line is priced.
  line.set(fretail, 1);
  desk.type("optFgridhght", "30");
  EXPECT_EQ(line[fgridhght], 20);
  EXPECT_EQ(desk.prompts.messages.size(), 2u);
  EXPECT_NE(line[fretail], 1);

  // The price of 1 is a marker that any pricing would overwrite. A typed 20 is exactly the limit
  // and equals the stored height, so there is no message, no change and no pricing.
  line.set(fretail, 1);
  desk.type("optFgridhght", "20");
  EXPECT_EQ(line[fgridhght], 20);
  EXPECT_EQ(desk.prompts.messages.size(), 2u);
  EXPECT_EQ(line[fretail], 1);
}

// The notch field holds one position for each bar, with four decimals, split by semicolons and
// ended by a carriage return. A bar without a typed position counts as 0. The entry 1/7 is
// refused, so the third position stays 30.
TEST_F(GridOptions, NotchBoxesFollowTheBarCounts) {
  Row line = enter({"IGU", 40, 40});
  desk.pick("optFgridPage1", "110");
  desk.pick("optFsashgrid", "CM");
  desk.type("optBarsAcross1", "0");
  desk.type("optDownAcross1", "3");
  desk.type("optVnotch1", "10");
  desk.type("optVnotch3", "30");
  desk.type("optVnotch3", "1/7");
  EXPECT_EQ(line[fgnotch], "V=10.0000;0.0000;30.0000\r");
  EXPECT_EQ(desk.prompt("optVnotch2").text, "0");

  // A position is shown in the user's notation, whichever notation it was typed in.
  desk.type("optVnotch1", "10.5");
  EXPECT_EQ(desk.prompt("optVnotch1").text, "10 1/2");
  EXPECT_EQ(desk.session.preferences().gnumericentrymode, 1);

  // One bar less drops the last position and its box, and keeps the others. A change of placement
  // to PT clears the field altogether.
  desk.type("optDownAcross1", "2");
  EXPECT_EQ(line[fgnotch], "V=10.5000;0.0000\r");
  EXPECT_FALSE(has("optVnotch3"));
  desk.pick("optFsashgrid", "PT");
  EXPECT_EQ(line[fgnotch], "");
  EXPECT_FALSE(has("optVnotch1"));
}

TEST_F(GridOptions, ABatchedOrderKeepsItsGridAndScreenButTakesAComment) {
  Row line = enter();
  desk.pick("optFgridPage1", "110");
  const int bars = line[fvergrid1];
  // Set only after the first grid pick, which has to succeed to give the line something to keep.
  desk.order.state().gsomearebatched = true;
  desk.pick("optFgridPage1", "160");
  desk.pick("optFsashgrid", "LP");
  desk.pick("optFscreen", "N");
  desk.tick("optSDLgrids");
  desk.type("optDownAcross1", "9");
  desk.type("optFcomment", " Rush\r\n job ");
  // Both sides must be kept: the fields hold their old codes, and the prompts checked next return
  // to them, so the page does not show a choice that was not stored.
  EXPECT_THAT((std::vector{line[fgridcode], line[fsashgrid], line[fscreen]}), ElementsAre("110", "LR", "R"));
  EXPECT_EQ(desk.prompt("optFgridPage1").value(), "110");
  EXPECT_FALSE(desk.prompt("optSDLgrids").ticked);
  EXPECT_EQ(line[fvergrid1], bars);
  // Only the carriage return is taken out: the line feed stays.
  EXPECT_EQ(trim(line[fcomment]), "Rush\n job");
  // An empty old comment is written as "..." in the log.
  EXPECT_THAT(log(), HasSubstr("Modified Plant Comments from ... to Rush\n job."));
}

TEST_F(GridOptions, ThePlacementListShowsItsCaptionAndCodeInColumnsOfFixedWidth) {
  // ElementsAre also fixes the number and order of the columns: caption first, then code.
  EXPECT_THAT(std::vector<int>(lstfsashgrid.columnPixels.begin(), lstfsashgrid.columnPixels.end()),
              ElementsAre(120, 20));
}

TEST_F(GridOptions, ABatchedOrderPutsANotchBackAndLetsTheBoxBeLeft) {
  Row line = enter({"IGU", 40, 40});
  desk.pick("optFgridPage1", "110");
  desk.pick("optFsashgrid", "CM");
  desk.type("optBarsAcross1", "0");
  desk.type("optDownAcross1", "2");
  desk.type("optVnotch1", "10");
  const std::string notches = line[fgnotch];

  desk.order.state().gsomearebatched = true;
  // True means that the user may leave the box. The refused 12 is replaced by the stored 10, so
  // the box cannot trap the user on an order that no longer accepts it.
  EXPECT_TRUE(desk.type("optVnotch1", "12"));
  EXPECT_EQ(desk.prompt("optVnotch1").text, "10");
  EXPECT_EQ(line[fgnotch], notches);
}

}  // namespace
}  // namespace rvde
