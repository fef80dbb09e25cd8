/*
 * These tests check how the opening prompt and its special size box change a unit's opening, sash
 * and glass sizes. The fixture stores an opening, sizes the unit and puts the opening prompt alone
 * on the line's page; a special opening then brings the size box. Picks and typed sizes run the
 * handlers, which may accept the value, correct it, or refuse it with a message and keep the
 * focus. The last test calls the page program for the opening directly, to check the start values
 * of each kind of unit.
 */
#include <gmock/gmock.h>

#include "geometry/size_chain.h"
#include "option_controls/sizes/opening_list.h"
#include "options/handlers.h"
#include "options/page_build.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "support/option_desk.h"

namespace rvde {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Opening : public testing::Test {
 protected:
  // The opening and its size are stored before sizing because sash and glass sizes are worked out
  // from them. The prompt is added last, so it reads a line that is already sized.
  Row show(Row line, std::string_view opening, Decimal specialSize) {
    line.set(fopening, opening);
    line.set(fspcsize, specialSize);
    sizeUnit(desk.session, desk.order.header(), line);
    desk.form.setLine(line);
    desk.form.linePage().add("optFopening", lstfopening);
    return line;
  }

  Row enter(const SampleWindow& window, std::string_view opening = "2", Decimal specialSize = 0) {
    return show(desk.addLine(desk.order, window), opening, specialSize);
  }

  // The line is added as NMULL and then renamed, starting from a special height of 81.5. The tests
  // that call this first put a 3821T row, copied from NMULL's, into the model table.
  Row doorUnderTransom(Decimal height) {
    Row line = desk.addLine(desk.order, {"NMULL", 72, height});
    line.set(fmodelno, "3821T");
    line.set(ftbar, true);
    return show(line, "S", 81.5);
  }

  bool hasSizeBox() const { return desk.form.linePage().has("optFspcsize"); }
  std::string lastMessage() const { return desk.prompts.messages.back().text; }

  OptionDesk desk;
};

TEST_F(Opening, SpecialBringsABoxWhoseDefaultIsTheHalf) {
  const Row slider = enter({"3121", 60, 36});
  desk.pick("optFopening", "Special");
  // An empty entry counts as accepted and means half the width: 60 gives 30, which is also written
  // to fspcsize.
  EXPECT_TRUE(desk.type("optFspcsize", ""));
  EXPECT_EQ(slider[fspcsize], 30);
  EXPECT_EQ(slider[fliteno], 1);
  const Decimal halfGlass = slider[fhorgl2];

  desk.pick("optFopening", "1/3");
  EXPECT_FALSE(hasSizeBox());
  // Leaving Special takes the box away and resets the size to 0, so no old special size stays
  // behind a fixed opening.
  EXPECT_EQ(slider[fspcsize], 0);
  EXPECT_LT(slider[fhorgl2], halfGlass);

  // On a batched order the pick must not reach the line, and the list has to return to the stored
  // "3" so that screen and row agree.
  desk.order.state().gsomearebatched = true;
  desk.pick("optFopening", "1/2");
  EXPECT_EQ(desk.prompt("optFopening").value(), "3");
  EXPECT_EQ(slider[fopening], "3");
}

TEST_F(Opening, SetUpAgainAWindowBringsItsSizeEntryOnlyForASpecialOpening) {
  Row slider = enter({"3121", 60, 36}, "S", 20);
  ASSERT_TRUE(hasSizeBox());
  slider.set(fopening, "2");
  // Initialising the list with a fixed opening does not remove a box that is already there; only a
  // pick does that.
  desk.form.linePage().init({"optFopening"});
  EXPECT_EQ(desk.prompt("optFopening").value(), "2");
  EXPECT_TRUE(hasSizeBox()) << "only a special opening sets the size entry up";

  // The box is taken away by hand so that its return can only come from the init below.
  desk.form.linePage().remove({"optFspcsize"});
  slider.set(fopening, "S");
  desk.form.linePage().init({"optFopening"});
  EXPECT_TRUE(hasSizeBox());
}

TEST_F(Opening, ASpecialSizeLeavesTheGlassOfAModelHoldingSOAnywhere) {
  Table& models = desk.changeReference(kxwin::table);
  Row model = models.find(kxwin::FMODELNO, "3121")->copy();
  model.set(kxwin::fmodelno, "3121SO");
  models.append(model);
  Row slider = enter({"3121", 60, 36}, "S", 20);
  // The copied model row lets 3121SO be found in the table. The line is renamed after sizing, so
  // it starts with ordinary sizes.
  slider.set(fmodelno, "3121SO");
  desk.order.state().goverrideminimumrestrictions = true;
  // 11 and "99" are markers that a new glass calculation would overwrite. Both surviving while
  // fspcsize becomes 24 shows that the size was stored and the glass left alone.
  slider.set(fhorgl1, 11);
  slider.set(fglstr, "99");
  EXPECT_TRUE(desk.type("optFspcsize", "24"));
  EXPECT_EQ(slider[fspcsize], 24);
  EXPECT_EQ(slider[fhorgl1], 11);
  EXPECT_EQ(slider[fglstr], "99");
}

// A call-out code stands for a whole opening: the box keeps the focus, as for a size not above 0, and says
// nothing, while a text that is no size at all is told by the reading.
TEST_F(Opening, ACallOutCodeIsNoSpecialSize) {
  const Row slider = enter({"3121", 60, 36}, "S", 20);
  desk.prompts.messages.clear();
  EXPECT_FALSE(desk.type("optFspcsize", "3050"));
  EXPECT_TRUE(desk.prompts.messages.empty());
  EXPECT_EQ(slider[fspcsize], 20);

  // Unlike the call-out code, this text cannot be read as a dimension, so exactly one message
  // appears. The stored 20 survives both entries.
  EXPECT_FALSE(desk.type("optFspcsize", "35.2"));
  ASSERT_EQ(desk.prompts.messages.size(), 1U);
  EXPECT_EQ(desk.prompts.messages[0].text, "Invalid dimension!");
  EXPECT_EQ(slider[fspcsize], 20);
}

// The vent check measures no door, so the opening works out a door's sashes again before its glass.
TEST_F(Opening, ADoorsVentAndGlassFollowItsOpening) {
  const Row door = enter({"3821", 72, 80});
  // Guards the premise of the test: with fwindows at 0 the unit counts as a door, so the new sash
  // size cannot come from the vent check.
  ASSERT_EQ(door[fwindows], 0);
  const Decimal halfVent = door[fhorsash2];
  const Decimal halfGlass = door[fhorgl2];
  desk.pick("optFopening", "1/3");
  EXPECT_EQ(door[fopening], "3");
  EXPECT_LT(door[fhorsash2], halfVent);
  EXPECT_LT(door[fhorgl2], halfGlass);
}

TEST_F(Opening, LargeWindowsAreNotOfferedAHalf) {
  // The half passed in by default is not allowed at 80 wide, so the stored opening itself moves to
  // a third, not just the list.
  EXPECT_EQ(enter({"3121", 80, 36})[fopening], "3");
  EXPECT_THAT(desk.captionsOf("optFopening"), ElementsAre("1/3", "Special"));
  // At 80 high only Special is left, and its size is capped: the 40 asked for becomes 36. With the
  // restrictions overridden below, 40 stands and all three choices return.
  EXPECT_EQ(enter({"3221", 36, 80}, "S", 40)[fspcsize], 36);
  EXPECT_THAT(desk.captionsOf("optFopening"), ElementsAre("Special"));

  desk.order.state().goverrideminimumrestrictions = true;
  EXPECT_EQ(enter({"3221", 36, 80}, "S", 40)[fspcsize], 40);
  EXPECT_EQ(desk.captionsOf("optFopening").size(), 3u);
}

TEST_F(Opening, OversizeVentKeepsTheFocus) {
  // Typing 34 into a width of 70 is refused in each case. A size held before is put back; with 0
  // before there is none to return to, so 33.3125 is stored instead.
  const struct {
    const char* model;
    Decimal before;
    Decimal after;
  } cases[] = {{"3121", 0, 33.3125}, {"3121", 30, 30}, {"3132", 20, 20}};
  for (const auto& test : cases) {
    const Row line = enter({test.model, 70, 36}, "S", test.before);
    EXPECT_FALSE(desk.type("optFspcsize", "34"));
    EXPECT_EQ(desk.prompts.titles().back(), "Over Sized Vent");
    EXPECT_EQ(line[fspcsize], test.after);
    EXPECT_GT(line[fhorsash2], test.after - 2) << "the sash follows what is stored";
  }
}

TEST_F(Opening, TinyVentGoesBackToAHalfAndTakesItsBoxAway) {
  const Row slider = enter({"3121", 60, 36}, "S", 20);
  desk.type("optFspcsize", "3");
  // A vent below the minimum of 7 is not corrected to 7: the opening drops back to a half, and the
  // box goes with it because the opening is no longer special.
  EXPECT_THAT(lastMessage(), HasSubstr(" exceeds the minimum requirement of 7\".\r\rPlease contact"));
  EXPECT_EQ(slider[fopening], "2");
  EXPECT_FALSE(hasSizeBox());
}

TEST_F(Opening, DoorLeavesRoomForItsTransom) {
  Table& models = desk.changeReference(kxwin::table);
  Row model = models.find(kxwin::FMODELNO, "NMULL")->copy();
  model.set(kxwin::fmodelno, "3821T");
  models.append(model);

  const Row door = doorUnderTransom(90);
  EXPECT_THAT(desk.captionsOf("optFopening"), ElementsAre("6/8", "Special"));
  EXPECT_FALSE(desk.type("optFspcsize", "85"));
  // The transom needs 6 inches, so a height of 90 leaves at most 84 for the door and 85 is
  // refused.
  EXPECT_THAT(lastMessage(), HasSubstr("cannot exceed 84.0000 inches."));
  desk.pick("optFopening", "6/8");
  // Picking 6/8 writes its height of 79.5 into the special size and locks the box, since the
  // height is then fixed by the choice.
  EXPECT_EQ(door[fspcsize], 79.5);
  EXPECT_FALSE(desk.prompt("optFspcsize").isEnabled());

  // At 85 high only 85 - 6 = 79 remains, less than the 79.5 of a 6/8 door and the 81.5 asked for,
  // so the height is cut to 79 and the user is told.
  EXPECT_EQ(doorUnderTransom(85)[fspcsize], 79);
  EXPECT_THAT(lastMessage(), HasSubstr("Your overall height is less"));
}

// On a batched order the list goes back to the opening that is stored, which for a door under a transom is
// its special height, whichever height it showed.
TEST_F(Opening, OnABatchedOrderTheListShowsTheStoredOpeningAgain) {
  Table& models = desk.changeReference(kxwin::table);
  Row model = models.find(kxwin::FMODELNO, "NMULL")->copy();
  model.set(kxwin::fmodelno, "3821T");
  models.append(model);
  // A height of 96 leaves enough room for the 6/10 door to be offered as well, which the batched
  // pick below relies on.
  const Row door = doorUnderTransom(96);
  desk.pick("optFopening", "6/8");
  ASSERT_EQ(door[fspcsize], 79.5);

  desk.order.state().gsomearebatched = true;
  desk.pick("optFopening", "6/10");
  EXPECT_EQ(desk.prompt("optFopening").value(), "S");
  EXPECT_EQ(door[fspcsize], 79.5);
  EXPECT_EQ(door[fopening], "S");
}

TEST_F(Opening, ADoorUnderATransomInOneFrameLeavesRoomForItsTransom) {
  Table& models = desk.changeReference(kxwin::table);
  Row model = models.find(kxwin::FMODELNO, "3121")->copy();
  model.set(kxwin::fmodelno, "3821T");
  models.append(model);

  // This door and transom share a single frame: ftbar is not set, and fwindows is set to 0 by
  // hand. The limit is again the height less 6, so 40 allows 34.
  Row line = desk.addLine(desk.order, {"3121", 60, 40});
  line.set(fmodelno, "3821T");
  line.set(fwindows, 0);
  const Row door = show(line, "S", 20);
  ASSERT_TRUE(hasSizeBox());
  EXPECT_FALSE(desk.type("optFspcsize", "36")) << "a door of 36 leaves a transom of 4";
  EXPECT_EQ(desk.prompts.titles().back(), "Invalid Height");
  EXPECT_THAT(lastMessage(), HasSubstr("cannot exceed 34.0000 inches."));
  EXPECT_EQ(door[fspcsize], 36) << "the size typed stays stored";
}

/// Builds the line's own page with the opening's prompt alone. True when the prompt is offered.
bool offersOpening(OptionDesk& desk, Row& line) {
  desk.form.setLine(line);
  OptionPage& page = desk.form.linePage();
  // The desk is used for several lines, so a prompt left from an earlier call would make the
  // result true even when this line is offered none.
  page.clear();
  PageBuild build(page);
  do_fopening(build, line);
  return page.has("optFopening");
}

TEST(OpeningDefaults, EachKindOfUnitStartsFromItsOwnOpening) {
  OptionDesk dealer;
  Row hung = dealer.addLine(dealer.order, {"4622", 36, 60});
  hung.set(fopening, "3");
  hung.set(fspcsize, 12);
  hung.set(fliteno, 1);
  // At a dealer's the hung window gets no prompt, so its leftover opening, size and lite are all
  // reset to a plain half. The same model on a plant's work order is offered the prompt.
  EXPECT_FALSE(offersOpening(dealer, hung));
  EXPECT_EQ(hung[fopening], "2");
  EXPECT_EQ(hung[fspcsize], 0);
  EXPECT_EQ(hung[fliteno], 0);

  OptionDesk plant(sample::Kind::Plant, OrderKind::WorkOrder);
  Row plantHung = plant.addLine(plant.order, {"4622", 36, 60});
  EXPECT_TRUE(offersOpening(plant, plantHung));

  Row egress = dealer.addLine(dealer.order, {"3121", 48, 36});
  egress.set(fmodelno, "2121E");
  egress.set(fopening, "2");
  egress.set(fspcsize, 30);
  EXPECT_TRUE(offersOpening(dealer, egress));
  EXPECT_EQ(egress[fopening], "S");
  EXPECT_EQ(egress[fspcsize], 21.25);
  EXPECT_FALSE(dealer.prompt("optFopening").isEnabled());

  // The default height of 81.5 with unit 2 is filled in only when size and unit are both 0. A unit
  // of 1 alone keeps the size at 0, and a stored 78 keeps the unit at 0.
  const struct {
    Decimal size;
    int unit;
    Decimal sizeAfter;
    int unitAfter;
  } doors[] = {{0, 0, 81.5, 2}, {0, 1, 0, 1}, {78, 0, 78, 0}};
  for (const auto& test : doors) {
    Row door = dealer.addLine(dealer.order, {"NMULL", 72, 96});
    door.set(fmodelno, "3821T");
    door.set(ftbar, true);
    door.setBlank(fopening);
    door.set(fspcsize, test.size);
    door.set(fliteno, test.unit);
    EXPECT_TRUE(offersOpening(dealer, door));
    EXPECT_EQ(door[fopening], "S");
    EXPECT_EQ(door[fspcsize], test.sizeAfter) << test.size << " " << test.unit;
    EXPECT_EQ(door[fliteno], test.unitAfter) << test.size << " " << test.unit;
    EXPECT_EQ(dealer.form.linePage().find("lblFopening")->look.caption, "Door Height: ");
  }
}

}  // namespace
}  // namespace rvde
