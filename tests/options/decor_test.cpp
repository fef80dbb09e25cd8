/*
 * Paint reaches an order line here in two ways: a DecorSelection holds a choice in progress until
 * accept() writes it, and acceptDecor writes a finished outside and inside pair at once. The pair
 * is two two-character codes at the front of faccy, so "BZNONONE" is bronze outside, no paint
 * inside and no accessory. The screen colour in fscreenclr follows the paint, the model and the
 * order's last chosen values. Tests read the line before and after accepting, because much of the
 * behaviour lies in what must not change yet.
 */
#include <gmock/gmock.h>

#include "option_controls/finish/decor_acceptance.h"
#include "option_controls/finish/decor_selection.h"
#include "schema/finish_codes.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"
#include "support/option_desk.h"

namespace rvde {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Decor : public testing::Test {
 protected:
  Row add(std::string model) { return desk.addLine(desk.order, {std::move(model)}); }

  OptionDesk desk;
};

TEST_F(Decor, ANewLineTakesOnlyTheRememberedPaintThatItsModelCanHave) {
  desk.order.lastChosen().set("faccy", "FGBZNONE");
  desk.order.lastChosen().set("fscreenclr", "ZS");
  // One memory gives three results. 3121 takes both halves and the screen; 1121 keeps BZ inside
  // but has "--" for its outside; 3010 takes both halves and no screen colour.
  for (const auto& [model, decor, screen] :
       {std::tuple{"3121", "FGBZ", "ZS"}, {"1121", "--BZ", "ZS"}, {"3010", "FGBZ", ""}}) {
    Row line = add(model);
    // Emptied before the page is shown, so that the decor read below is what the page filled in
    // and not what addLine stored.
    line.set(faccy, "");
    desk.show(line);
    EXPECT_EQ(FinishCodes::of(line).decor(), decor) << model;
    EXPECT_EQ(line[fscreenclr], screen) << model;
  }
}

TEST_F(Decor, BothPaintedSidesCarryTheirAccessMarker) {
  Row line = add("3121");
  line.set(faccy, "FGBZNONE");
  line.set(fpackname, "SD");
  desk.show(line);
  ASSERT_TRUE(desk.form.linePage().has("optDecor"));
  // The outside comes first and the inside ends the caption, so the inside is matched at the end
  // and the outside by the separator after it.
  const std::string caption = desk.prompt("optDecor").look.caption;
  EXPECT_THAT(caption, testing::EndsWith(" (Int&r)"));
  EXPECT_THAT(caption, testing::HasSubstr(" (Ext&r) / "));
}

// The decor prompt's own "--" opens as "None", as a blank does; the older markers NN and NE are no paint
// that the list offers, and are told as discontinued.
TEST_F(Decor, OnlyTheDecorPromptsOwnMarkerOpensAsNoneWithoutAWord) {
  Row line = add("3121");
  for (const char* none : {"--", "  "}) {
    EXPECT_EQ(DecorSelection(desk.order, line, none, none).outside(), "NO");
  }
  EXPECT_THAT(desk.prompts.messages, IsEmpty());
  for (const char* gone : {"NN", "NE", "QQ"}) {
    // Cleared for each code, so that ElementsAre proves exactly one message per construction.
    desk.prompts.messages.clear();
    const DecorSelection selection(desk.order, line, gone, gone);
    EXPECT_EQ(selection.outside(), "NO") << gone;
    EXPECT_EQ(selection.inside(), "NO") << gone;
    ASSERT_THAT(desk.prompts.titles(), ElementsAre("Discontinued Paint Color")) << gone;
    // The text says "unknown" in place of the code, which is why one expected string serves for
    // three codes.
    EXPECT_EQ(
        desk.prompts.messages.front().text,
        "The color unknown is no longer a standard color.  Please use CUSTOM or select another paint color.");
  }
}

TEST_F(Decor, AnOlderInsideColourStaysUntilTheOutsideChanges) {
  Row line = add("3121");
  DecorSelection selection(desk.order, line, "BK", "LO");
  // The LO that the line already holds is offered as the last row of the inside list.
  EXPECT_EQ(selection.insideChoices().back().caption, "Light Oak");
  EXPECT_EQ(selection.inside(), "LO");

  // A new outside drops the older inside colour to NO, and the inside list turns into advice.
  selection.chooseOutside("bc");
  EXPECT_EQ(selection.inside(), "NO");
  EXPECT_EQ(selection.insideList(), DecorSelection::InsideList::Advice);
}

TEST_F(Decor, ACasementHasItsScreenInsideAndKeepsItUntilAccepted) {
  Row line = add("3411");
  line.set(fscreenclr, "ZS");
  DecorSelection selection(desk.order, line, "NO", "NO");
  selection.chooseOutside("BK");
  selection.chooseInside("BK");
  EXPECT_FALSE(selection.outsideScreen().shown);
  EXPECT_TRUE(selection.insideScreen().shown);
  EXPECT_EQ(line[fscreenclr], "ZS");

  // Until here the choice lives in the selection alone; accepting turns the screen from ZS to KS
  // and writes the inside colour to fcaclr.
  selection.accept();
  EXPECT_EQ(line[fscreenclr], "KS");
  EXPECT_EQ(line[fcaclr], "BK");
}

// A single casement counts as one whose units do not open, yet it opens and has its screen: a change of its
// inside paint takes its screen colour only on Accept, so that Cancel leaves it as it was.
TEST_F(Decor, ACancelledDecorLeavesASingleCasementItsScreenColour) {
  Row line = add("3411");
  line.set(fscreenclr, "ZS");
  const std::string decor = FinishCodes::of(line).decor();
  {
    // The inner scope destroys the selection before the line is read, so the checks also cover
    // whatever its destruction might write.
    DecorSelection selection(desk.order, line, "NO", "NO");
    selection.chooseOutside("BK");
    selection.chooseInside("BK");
    selection.clearAll();
  }
  EXPECT_EQ(line[fscreenclr], "ZS");
  EXPECT_EQ(FinishCodes::of(line).decor(), decor);
}

TEST_F(Decor, APatioDoorGetsTheHandleOfItsPaint) {
  // Handle and key depend on both sides: BK with BK gives an unkeyed BK handle, BK with NO a keyed
  // BN. The screen differs only with the outside in these cases, as FG keeps an FG screen with
  // either inside.
  const struct {
    ChosenDecor decor;
    const char* handle;
    bool keyed;
    const char* screen;
  } cases[] = {
      {{"BC", "NO"}, "BW", false, "KS"}, {{"BK", "BK"}, "BK", false, "KS"}, {{"mv", "NO"}, "BD", true, "ZS"},
      {{"BK", "NO"}, "BN", true, "KS"},  {{"FG", "FG"}, "CO", false, "FG"}, {{"FG", "LO"}, "BN", false, "FG"},
  };
  for (const auto& [decor, handle, keyed, screen] : cases) {
    SCOPED_TRACE(decor.outside + decor.inside);
    Row door = add("3821");
    // Starts as "R", so that the "E" expected below can only come from accepting the decor.
    door.set(fscreen, "R");
    acceptDecor(desk.order, door, decor);
    EXPECT_EQ(door[flckclr], handle);
    EXPECT_EQ(door[fkeylock], keyed);
    EXPECT_EQ(door[fscreenclr], screen);
    EXPECT_EQ(door[fscreen], "E");
  }
}

TEST_F(Decor, UnitsFollowTheirLineIntoPaintAndOutOfIt) {
  Row line = add("NMULL");
  const Row slider = desk.addUnit(desk.order, line, {"3121"});
  // The units are const Rows and still show the new paint below, so a Row refers to its record and
  // does not hold a copy. The 3010 is painted like the slider but gets no screen colour.
  const Row picture = desk.addUnit(desk.order, line, {"3010"});
  line.set(faccy, "NONONONE");

  acceptDecor(desk.order, line, {"BZ", "NO"});
  EXPECT_EQ(FinishCodes::of(picture).decor(), "BZNO");
  EXPECT_EQ(slider[fscreenclr], "ZS");
  EXPECT_EQ(picture[fscreenclr], "");

  acceptDecor(desk.order, line, {"NO", "NO"});
  EXPECT_EQ(slider[faccy], "NONONONE");
  EXPECT_EQ(slider[fscreenclr], "");
}

// Paint reaches the units of a line that counts them; rows left under a line of no units stay as they are.
TEST_F(Decor, PaintReachesOnlyTheUnitsOfALineThatCountsThem) {
  Row line = add("NMULL");
  Row unit = desk.addUnit(desk.order, line, {"3121"});
  unit.set(faccy, "NONONONE");
  line.set(fnumunits, 0);

  acceptDecor(desk.order, line, {"BZ", "NO"});
  EXPECT_EQ(FinishCodes::of(line).decor(), "BZNO");
  EXPECT_EQ(unit[faccy], "NONONONE");
  EXPECT_EQ(unit[fscreenclr], "");
}

TEST_F(Decor, ABronzeDoorOffersOnlyABronzeScreenUntilItsPaintChanges) {
  Row door = add("3821");
  door.set(faccy, "BZNONONE");
  door.set(fscreenclr, "ZS");
  desk.order.lastChosen().set("fscreenclr", "ZS");
  DecorSelection selection(desk.order, door, "BZ", "NO");
  // Held by reference, so the later checks see the group change with each choice.
  const DecorSelection::ScreenGroup& screen = selection.outsideScreen();
  EXPECT_TRUE(screen.shown);
  EXPECT_TRUE(screen.offersBronze);
  EXPECT_FALSE(screen.offersBlack);
  EXPECT_FALSE(screen.black);

  selection.chooseOutside("BK");
  EXPECT_TRUE(screen.offersBronze && screen.offersBlack);
  EXPECT_TRUE(screen.black);

  // Clearing, then closing without Accept, leaves the door painted.
  selection.clearAll();
  EXPECT_FALSE(screen.shown);
  // The remembered screen colour is forgotten by clearAll() itself, without Accept, while the
  // door's own fields wait for one.
  EXPECT_EQ(desk.order.lastChosen().text("fscreenclr"), "");
  EXPECT_EQ(door[faccy], "BZNONONE");
  EXPECT_EQ(door[fscreenclr], "ZS");
}

}  // namespace
}  // namespace rvde
