/*
 * Follows lines made of several units, such as mulls, bays, bows and transoms, through the line
 * form. A test enters a model and a size, passes the unit count to make the units, then changes
 * models, sizes or options and compares the units' rows with what the form shows. The rows are
 * live handles, so a value read into a variable is a snapshot to compare with later. What was
 * saved is read from the desk's tables or by opening the order again at another workstation.
 */
#include "geometry/size_notation.h"
#include "journeys/line_form_journey.h"
#include "option_controls/line_workspace.h"
#include "platform/base/text.h"
#include "schema/size_tables.h"

namespace rvde {
namespace {

using forms::Key;
using testing::ElementsAre;
using testing::HasSubstr;

// Adds what the tests on units share: making the units, reading one field across them, sizing them
// page by page and fetching the saved copy of one.
class UnitsJourney : public LineFormJourney {
 protected:
  /// On past " # Units:", which makes the units.
  Row enterUnits(std::string_view model, std::string_view width, std::string_view height) {
    const Row line = enterWindow(model, width, height);
    // Tab makes the units only when it leaves the count, so the focus has to be there first.
    EXPECT_EQ(user.focused(), entry::kUnits);
    user.press(Key::Tab);
    return line;
  }

  template <class Kind>
  auto ofUnits(const Row& line, const Kind& field) const {
    // The element type follows the field, so the same helper returns models, sizes or serial
    // numbers, in the order of the units.
    std::vector<decltype(line[field])> values;
    for (const Row& unit : order.unitsOf(line)) values.push_back(unit[field]);
    return values;
  }

  void sizeUnit(int number, std::string_view width, std::string_view height) {
    // Ctrl+Tab goes one page on from wherever the form is, so calls have to run in unit order from
    // the line's page. The number only chooses the unit that is checked below and does not steer
    // the form.
    user.press(forms::ctrl(Key::Tab));
    user.fill("optFhormfsize", width);
    user.fill("optFvermfsize", height);
    // A glass height above zero shows that the unit was worked out from the sizes just typed. It
    // is looked up on the order's first line.
    EXPECT_GT(unitNumbered(order, order.lines().first().value(), number).value()[fvergl1], 0);
  }

  // Finds the unit in the open order and returns its saved counterpart, so it is of use only after
  // a save.
  Row storedUnit(const Row& line, int number) {
    return desk.tables().units().stored(unitNumbered(order, line, number).value()).value();
  }
};

TEST_F(UnitsJourney, AMullOfTwoIsEnteredSplitPricedAndSaved) {
  open();
  const Row line = enterUnits("NMULL", "72", "48");
  EXPECT_THAT(ofUnits(line, fmodelno), ElementsAre("", ""));
  user.shot("mull_new");
  user.pick("optFmodelno1", "3221");
  user.pick("optFmodelno2", "3010");
  // Half of the 72 less what the mull itself takes up. The later checks are stated from this value
  // and not from a fixed number.
  const Decimal even = ofUnits(line, fhormfsize).front();
  EXPECT_THAT(ofUnits(line, fhormfsize), ElementsAre(even, even));
  EXPECT_GT(even, 35);
  EXPECT_GT(line[fretail], 0);

  user.fill("optMullsize1", "24");
  // The two widths keep their sum: what the first unit gives up, the second receives.
  EXPECT_THAT(ofUnits(line, fhormfsize), ElementsAre(24, even * 2 - 24));
  user.shot("mull");
  // Sevenths are no valid fraction of an inch, so the entry is refused and the box returns to 24.
  user.fill("optMullsize1", "20 1/7");
  user.answer("Invalid dimension!");
  EXPECT_EQ(user.text("optMullsize1"), "24");

  user.fill("txtFhorsize", "60");
  user.press(Key::Tab);
  user.answer("Overall Size");
  EXPECT_EQ(user.text("optMullsize1"), "");
  // The line went from 72 to 60, which is 12 less, so each of the two units loses 6. The custom 24
  // is dropped and the split is even again.
  EXPECT_THAT(ofUnits(line, fhormfsize), ElementsAre(even - 6, even - 6));

  user.fill("txtFhorsize", "40");
  user.fill("txtFversize", "72");
  user.pick("optForient", "Over/Under");
  EXPECT_TRUE(user.sees("Custom Height's:"));
  // Stacked, the units share the height of 72 just as they shared the width of 72 before, hence
  // the same even size. Each now has the line's full width.
  EXPECT_THAT(ofUnits(line, fvermfsize), ElementsAre(even, even));
  EXPECT_THAT(ofUnits(line, fhormfsize), testing::Each(line[fhormfsize]));

  user.press(Key::F5);
  EXPECT_EQ(desk.tables().lines().stored(line).value()[fretail], line[fretail]);
  EXPECT_EQ(storedUnit(line, 1)[fmodelno], "3221");
  EXPECT_GT(storedUnit(line, 2)[fhorgl1], 0);
  EXPECT_EQ(storedUnit(line, 2)[fvermfsize], even);
}

TEST_F(UnitsJourney, AReopenedMullShowsItsUnitsAndItsCustomWidth) {
  open();
  const Row line = enterUnits("NMULL", "72", "48");
  user.pick("optFmodelno1", "3221");
  user.pick("optFmodelno2", "3010");
  user.fill("optMullsize1", "30");
  // Taken before saving, to compare with what the reopened order works out.
  const std::string extended = user.text("Extended Net");
  user.press(Key::F5);
  user.press(Key::F12);
  ASSERT_TRUE(user.hasEnded());

  // Another workstation has to load the order from what was saved and cannot lean on this form's
  // state.
  Workstation other = desk.another();
  OpenOrder& reopened = other.openOrder(OrderKind::Quote, order.number());
  user.start([&] { runLineForm(reopened); });
  EXPECT_EQ(user.text("optFmodelno1"), "3221");
  EXPECT_EQ(user.text("optFmodelno2"), "3010");
  EXPECT_EQ(user.text("optMullsize1"), "30");
  // Only the first unit was made custom. The second one's width changed with it, but its box stays
  // empty.
  EXPECT_EQ(user.text("optMullsize2"), "");
  EXPECT_EQ(user.text("Extended Net"), extended);
  const Row saved = linesByItemNumber(reopened).front();
  std::vector<Decimal> widths;
  for (const Row& unit : reopened.unitsOf(saved)) widths.push_back(unit[fhormfsize]);
  EXPECT_EQ(widths.front(), 30);
  EXPECT_EQ(widths.size(), 2U);
  EXPECT_EQ(widths.front() + widths.back(), ofUnits(line, fhormfsize)[0] + ofUnits(line, fhormfsize)[1]);
  user.closeWindow();
}

TEST_F(UnitsJourney, AUnitBecomesCustomOnlyByAnotherSizeAndNotOnABatchedOrder) {
  open();
  const Row line = enterUnits("NMULL", "72", "48");
  user.pick("optFmodelno1", "3221");
  user.pick("optFmodelno2", "3010");
  const Decimal even = ofUnits(line, fhormfsize).front();

  // Typing the size the unit already has changes nothing: neither unit is marked custom, and the
  // box is emptied again.
  user.fill("optMullsize1", comtofraction(even));
  EXPECT_THAT(ofUnits(line, fbasecal), ElementsAre("", ""));
  EXPECT_EQ(user.text("optMullsize1"), "");

  user.fill("optMullsize2", "30");
  EXPECT_THAT(ofUnits(line, fbasecal), ElementsAre("", "C"));
  // With this flag set the typed 28 is refused: the box goes back to 30 and both units keep their
  // widths.
  order.state().gsomearebatched = true;
  user.fill("optMullsize2", "28");
  EXPECT_EQ(user.text("optMullsize2"), "30");
  EXPECT_THAT(ofUnits(line, fhormfsize), ElementsAre(even * 2 - 30, 30));

  order.state().gsomearebatched = false;
  // Emptying the box takes the custom size back, which clears the mark and restores the even
  // split.
  user.fill("optMullsize2", "");
  EXPECT_THAT(ofUnits(line, fbasecal), ElementsAre("", ""));
  EXPECT_THAT(ofUnits(line, fhormfsize), ElementsAre(even, even));
}

TEST_F(UnitsJourney, UnderATransomAWidthThatEqualsTheUnitsHeightIsStillTaken) {
  open();
  const Row line = enterUnits("3421T", "56", "66");
  const Decimal height = ofUnits(line, fvermfsize)[1];
  // If width and height were equal from the start, typing the height would be no change and the
  // test would show nothing.
  ASSERT_NE(ofUnits(line, fhormfsize)[1], height);
  user.fill("optMullsize2", comtofraction(height));
  EXPECT_EQ(ofUnits(line, fbasecal)[1], "C");
  EXPECT_EQ(ofUnits(line, fhormfsize)[1], height);
  EXPECT_EQ(user.text("optMullsize2"), comtofraction(height));
}

TEST_F(UnitsJourney, ABayTakesAStandardConfigurationAndIsPricedByItsUnits) {
  open();
  const Row line = enterUnits("3BAY", "96", "48");
  EXPECT_THAT(ofUnits(line, fmodelno), ElementsAre("3221", "3010", "3221"));
  user.click("optStandardConfig");
  user.pickRow("", 0);
  user.click("Accept");
  user.answer("Bay Design Pending");
  EXPECT_EQ(user.text("optFproject"), "12");
  EXPECT_EQ(user.text("optFbaydegree"), "45");
  // The chosen configuration clears the units' widths, so each unit has to be sized on its own
  // page.
  EXPECT_THAT(ofUnits(line, fhormfsize), ElementsAre(0, 0, 0));

  sizeUnit(1, "24", "45 1/2");
  sizeUnit(2, "47 1/2", "45 1/2");
  sizeUnit(3, "24", "45 1/2");
  user.shot("bay_unit");
  // Goes on from the third unit's page, so the shelf below is chosen for the line, whose price
  // must rise.
  user.press(forms::ctrl(Key::Tab));
  const Decimal plain = line[fretail];
  EXPECT_GT(plain, 0);
  user.pick("optFshelf", "Yes");
  EXPECT_GT(line[fretail], plain);
  EXPECT_EQ(line[fhorshelf], Decimal(46.5));
  user.shot("bay");

  user.press(Key::F5);
  EXPECT_EQ(desk.tables().lines().stored(line).value()[fbaydegree], 45);
  // The unit was entered 45 1/2 high, and its fversize is stored 0.42 less: 45.5 - 0.42 = 45.08.
  EXPECT_EQ(storedUnit(line, 3)[fversize], Decimal(45.08));
}

// A bay's units are sized one by one at its angles, and no split of the line's size among them stands for
// that: a change that moves a size leaves them as they were sized.
TEST_F(UnitsJourney, AVentOnABaysUnitLeavesTheUnitsAsTheyWereSized) {
  open();
  const Row line = enterUnits("3BAY", "96", "48");
  sizeUnit(1, "24", "45 1/2");
  sizeUnit(2, "47 1/2", "45 1/2");
  sizeUnit(3, "24", "45 1/2");
  user.pick("optFvntl", "Yes");
  user.answer("Fresh Air Vents");
  // The vent chosen on one unit's page reaches this unit too, yet its size must stay as typed.
  EXPECT_TRUE(unitNumbered(order, line, 3).value()[fvntl]);
  EXPECT_THAT(ofUnits(line, fhormfsize), ElementsAre(24, 47.5, 24));
  EXPECT_THAT(ofUnits(line, fvermfsize), ElementsAre(45.5, 45.5, 45.5));
  EXPECT_EQ(line[fhormfsize], 96);
  EXPECT_EQ(line[fvermfsize], 48);
}

TEST_F(UnitsJourney, AStandardBayOfAnAngleTheSeriesDoesNotMakeLeavesTheAngleListItsOwnRows) {
  Table& standards = desk.changeReference(rvbayworks::table);
  for (Row standard : standards.rows()) {
    // The code is trimmed before comparing, as blanks around it would make the match fail. The
    // change is made before the form opens.
    if (trim(standard[rvbayworks::fprodcode]) == "QARNBAY") standard.set(rvbayworks::fdegree, "30");
  }
  open();
  const Row line = enterUnits("3BAY", "96", "48");
  user.click("optStandardConfig");
  user.pickRow("", 0);
  user.click("Accept");
  user.answer("Bay Design Pending");
  // The line takes the 30 of the standard bay although the list offers only 45, so row and box
  // differ here.
  EXPECT_EQ(line[fbaydegree], 30);
  EXPECT_EQ(user.rows("optFbaydegree"), (forms::TextRows{{"45", ""}}));
  EXPECT_EQ(user.text("optFbaydegree"), "45") << "as leaving the list will store it";
}

TEST_F(UnitsJourney, ABayShowsTheAngleItWillTakeBeforeItHasOneAndItsTextFollowsTheStandardBayTaken) {
  open();
  const Row line = enterUnits("3BAY", "96", "48");
  ASSERT_EQ(line[fbaydegree], 0);
  // The row still holds 0, and the box already shows the 45 it is going to take.
  EXPECT_EQ(user.text("optFbaydegree"), "45");
  EXPECT_THAT(user.text("edtOptionText"), HasSubstr("20 inch Proj"));

  user.click("optStandardConfig");
  // The list of standard bays cannot be cancelled: Escape takes a configuration as well, as the 12
  // and 45 below show.
  EXPECT_FALSE(user.canUse("Cancel"));
  user.press(Key::Escape);
  user.answer("Bay Design Pending");
  EXPECT_EQ(line[fproject], 12);
  EXPECT_EQ(line[fbaydegree], 45);
  EXPECT_EQ(user.text("optFproject"), "12");
  EXPECT_EQ(user.text("optFbaydegree"), "45");
  EXPECT_THAT(user.text("edtOptionText"), HasSubstr("12 inch Proj"));
  user.shot("bay_standard_by_escape");
}

TEST_F(UnitsJourney, AModelPickedBeforeTheUnitsAreMadeMakesThem) {
  open();
  // Enters the model only and does not pass the count, so no units have been made when the pick
  // below comes.
  const Row line = enterModel("NMULL");
  user.fill("txtFhorsize", "72");
  user.fill("txtFversize", "48");
  user.pick("optFmodelno2", "3010");
  // The pick makes both units first and then lands on the second; the first stays without a model.
  EXPECT_THAT(ofUnits(line, fmodelno), ElementsAre("", "3010"));
}

TEST_F(UnitsJourney, PassingTheCountAgainKeepsTheUnitsOfABowWithItsAngle) {
  open();
  Row line = enterUnits("3BOW", "96", "48");
  // Set on the row directly. With an angle the bow counts as laid out, so passing the count must
  // spare its units.
  line.set(fbaydegree, 45);
  sizeUnit(1, "24", "46");
  user.fill("txtFlocation", "DEN");
  user.press(Key::Tab);
  // The 3BOW has four units, and the 46 typed on the first one is still there.
  EXPECT_THAT(ofUnits(line, fvermfsize), ElementsAre(46, 0, 0, 0));
}

// Until its angle is chosen a bow is not laid out yet, so every pass through its count makes its units
// afresh.
TEST_F(UnitsJourney, PassingTheCountOfABowWithoutAnAngleMakesItsUnitsAnew) {
  open();
  const Row line = enterUnits("3BOW", "96", "48");
  ASSERT_EQ(line[fbaydegree], 0);
  // Kept to tell new units from old ones that were merely cleared: none of the later serial
  // numbers may be among these.
  const auto serials = ofUnits(line, fserialno);
  sizeUnit(1, "24", "46");
  user.fill("txtFlocation", "DEN");
  ASSERT_EQ(user.focused(), entry::kUnits);
  user.press(Key::Tab);
  EXPECT_THAT(ofUnits(line, fvermfsize), ElementsAre(0, 0, 0, 0));
  for (const std::string& serial : ofUnits(line, fserialno)) {
    EXPECT_THAT(serials, testing::Not(testing::Contains(serial)));
  }
}

TEST_F(UnitsJourney, AnotherCountMakesTheUnitsAnewUnlessTheOrderIsBatched) {
  open();
  const Row line = enterUnits("N7MULL", "96", "48");
  user.pick(entry::kUnits, "3");
  EXPECT_THAT(ofUnits(line, funitno), ElementsAre(1, 2, 3));
  EXPECT_TRUE(user.has("optFmodelno3"));

  user.fill(entry::kLocation, "DEN");
  ASSERT_EQ(user.focused(), entry::kUnits);
  // Up leaves the count backwards, which must not make the units anew or alter their number.
  user.press(Key::Up);
  EXPECT_EQ(user.focused(), entry::kLocation);
  EXPECT_EQ(line[fnumunits], 3);

  order.state().gsomearebatched = true;
  // On a batched order the new count is refused: box and line stay at 3, and the attempt is
  // written to the log.
  user.pick(entry::kUnits, "4");
  EXPECT_EQ(user.text(entry::kUnits), "3");
  EXPECT_EQ(line[fnumunits], 3);
  EXPECT_THAT(log(), HasSubstr("Attempted to change Number of Windows"));
}

TEST_F(UnitsJourney, ANewSizeShowsTheMullBoxesAfreshExceptUnderATransom) {
  // A unit made custom behind the boxes' back shows whether they are shown again.
  const auto makeCustomWidth = [&](const Row& line, int number, Decimal width) {
    // Writes both widths, the second worked out from the first by kes1b, together with the custom
    // mark that a typed size would leave.
    Row unit = unitNumbered(order, line, number).value();
    unit.set(fhormfsize, width);
    unit.set(fhorsize, kes1b(width));
    unit.set(fbasecal, "C");
  };
  open();
  const Row mull = enterUnits("NMULL", "72", "48");
  makeCustomWidth(mull, 1, 30);
  // The row was changed without the form's knowledge, so the box stays empty until a new size
  // shows it afresh.
  EXPECT_EQ(user.text("optMullsize1"), "");
  user.fill("txtFhorsize", "72");
  user.fill("txtFversize", "50");
  EXPECT_EQ(user.text("optMullsize1"), "30");

  // Under a transom the check shows the units with a size of their own, and the others keep their boxes.
  const Row transom = enterUnits("3421T", "56", "66");
  user.fill("optMullsize2", "24");
  // Takes the custom mark off behind the box. A box shown afresh would now be empty, so the 24
  // left in it proves that it was not touched.
  unitNumbered(order, transom, 2).value().set(fbasecal, "");
  user.fill("txtFhorsize", "60");
  user.fill("txtFversize", "66");
  EXPECT_EQ(user.text("optMullsize2"), "24");
}

TEST_F(UnitsJourney, TbarLinesBringTheirUnitsAndTheLowerOnesFlip) {
  open();
  // These units come with the model and size alone, without passing the count.
  const Row twin = enterWindow("6020", "60", "40");
  EXPECT_THAT(ofUnits(twin, fmodelno), ElementsAre("6010", "6010"));
  EXPECT_GT(twin[fretail], 0);

  const Row line = enterUnits("3421T", "56", "66");
  const std::vector<std::string> models = ofUnits(line, fmodelno);
  user.fill("optMullsize1", "18");
  user.fill("optMullsize2", "24");
  // Under a transom the first box sets the top unit's height, while the second sets the width of a
  // lower unit.
  EXPECT_EQ(ofUnits(line, fvermfsize)[0], 18);
  EXPECT_EQ(ofUnits(line, fhormfsize)[1], 24);
  user.click("icnFlipIt");
  // The flip exchanges the second and third units and leaves the transom in its place.
  EXPECT_THAT(ofUnits(line, fmodelno), ElementsAre(models[0], models[2], models[1]));
  EXPECT_GT(line[fretail], 0);
  EXPECT_EQ(user.text("optFmodelno2"), models[2]);
  user.shot("transom");
}

TEST_F(UnitsJourney, AUnitLeftWithoutGlassLosesItsVentilator) {
  open();
  const Row line = enterUnits("NMULL", "72", "48");
  user.pick("optFmodelno1", "3010");
  user.pick("optFmodelno2", "3121");
  order.state().goverrideminimumrestrictions = true;
  // Two pages on from the line's page is the second unit, the slider.
  user.press(forms::ctrl(Key::Tab));
  user.press(forms::ctrl(Key::Tab));
  user.pick("optFopening", "Special");
  user.pick("optFvntl", "Yes");
  user.answer("Fresh Air Vents");
  Row slider = unitNumbered(order, line, 2).value();
  ASSERT_TRUE(slider[fvntl]);

  // A width of 5 leaves the slider no glass to hold a vent, so the option is taken back with a
  // message.
  user.fill("txtFhorsize", "5");
  user.press(Key::Tab);
  EXPECT_EQ(user.answer("Window Size Adjustment"),
            "The Ventilator Bar option has been changed to \"No\"and the vent opening has been set to the "
            "default value of 1/2.\r\rYou should re-check the \"Opening Size:\" option to make sure it is "
            "correct.\r\rThis action was required because of the newly entered window sizes.\r\r");
  // Both the reset opening and the size pair find the vent sash too small.
  user.answer("Size Restrictions");
  user.answer("Size Restrictions");
  EXPECT_EQ(user.focused(), "txtFhorsize");
  EXPECT_EQ(user.text("txtFhorsize"), "0");
  EXPECT_EQ(user.text("optFvntl"), "No") << "the slider's page stays in view";
  user.shot("unit-loses-ventilator");
  // The handle was taken before the change and shows the row as it is now: vent off, opening back
  // at its default and no special size.
  EXPECT_FALSE(slider[fvntl]);
  EXPECT_EQ(slider[fopening], "2");
  EXPECT_EQ(slider[fspcsize], 0);
}

// A slider over 35.49 inches high cannot go without a stiffener: its list then offers Steel and Fiberglass,
// and the none it stored becomes Steel. A size typed after the units were picked says so while the line is
// edited, and what is saved is what every later opening shows and keeps.
TEST_F(UnitsJourney, AUnitSizedAfterItWasPickedTakesItsStiffenerBeforeTheSave) {
  const auto toSlider = [&] {
    // F3 goes first so that the two steps start from the same page wherever the form was left.
    user.press(Key::F3);
    user.press(forms::ctrl(Key::Tab), 2);
  };
  open();
  const Row line = enterModel("NMULL");
  user.pick("optFmodelno1", "3010");
  user.pick("optFmodelno2", "3121");
  toSlider();
  EXPECT_EQ(user.text("optFmfstiff"), "No");
  // The size is typed last, after both models, so the stiffener has to be worked out again for a
  // unit already picked.
  user.fill("txtFhorsize", "36");
  user.fill("txtFversize", "80");
  const Row slider = unitNumbered(order, line, 2).value();
  ASSERT_GT(slider[fvermfsize], 35.49);
  EXPECT_EQ(slider[fmfstiff], "S");
  toSlider();
  EXPECT_EQ(user.text("optFmfstiff"), "Steel");
  // The weighted U as it stands before the save, with the steel stiffener counted in.
  const Decimal quoted = order.state().guvalweightedave;
  user.press(Key::F5);
  user.press(Key::F12);
  ASSERT_TRUE(user.hasEnded());
  EXPECT_EQ(storedUnit(line, 2)[fmfstiff], "S");

  // The order is opened once to look and once to edit and save. Both must show Steel and the same
  // weighted U and leave the stored unit alone.
  for (const bool editing : {false, true}) {
    Workstation other = desk.another();
    OpenOrder& reopened = other.openOrder(OrderKind::Quote, order.number());
    // The mode has to be set before the form starts.
    reopened.state().geditmode = editing;
    user.start([&] { runLineForm(reopened); });
    toSlider();
    EXPECT_EQ(user.text("optFmfstiff"), "Steel") << editing;
    EXPECT_EQ(reopened.state().guvalweightedave, quoted) << editing;
    if (editing) user.press(Key::F5);
    user.closeWindow();
    EXPECT_EQ(storedUnit(line, 2)[fmfstiff], "S") << editing;
  }
}

TEST_F(UnitsJourney, AUnitMadeTallerByItsOwnSizeTakesItsStiffenerToo) {
  open();
  const Row line = enterUnits("NMULL", "36", "60");
  user.pick("optFmodelno1", "3010");
  user.pick("optFmodelno2", "3121");
  const Row slider = unitNumbered(order, line, 2).value();
  // Half of a height of 60 is below the limit of 35.49, so the slider starts without a stiffener.
  // The 40 typed below takes it over the limit.
  ASSERT_LE(slider[fvermfsize], 35.49);
  EXPECT_EQ(slider[fmfstiff], "N");
  user.fill("optMullsize2", "40");
  ASSERT_EQ(slider[fvermfsize], 40);
  EXPECT_EQ(slider[fmfstiff], "S");
}

// One that an older program saved without its stiffener shows it so when it is only looked at: the order's
// weighted U stays as it was quoted.
TEST_F(UnitsJourney, AUnitLookedAtShowsTheStiffenerItWasSavedWith) {
  Row mull = desk.addLine(order, {"NMULL", 36, 80});
  desk.addUnit(order, mull, {"3010", 36, 39.75});
  Row slider = desk.addUnit(order, mull, {"3121", 36, 39.75});
  // The units are written without the form, so nothing corrects this N at a height of 39.75, which
  // is above 35.49.
  slider.set(fmfstiff, "N");
  desk.save(order);

  Workstation other = desk.another();
  OpenOrder& reopened = other.openOrder(OrderKind::Quote, order.number());
  // The test stands only for looking: in edit mode the stiffener would be brought up to date.
  ASSERT_FALSE(reopened.state().geditmode);
  user.start([&] { runLineForm(reopened); });
  const Decimal quoted = reopened.state().guvalweightedave;
  user.press(Key::F3);
  user.press(forms::ctrl(Key::Tab), 2);
  EXPECT_EQ(user.text("optFmfstiff"), "No");
  EXPECT_EQ(reopened.state().guvalweightedave, quoted);
  EXPECT_EQ(unitNumbered(reopened, linesByItemNumber(reopened).front(), 2).value()[fmfstiff], "N");
  user.closeWindow();
}

}  // namespace
}  // namespace rvde
