#include "journeys/line_form_journey.h"
#include "option_controls/line_workspace.h"
#include "orders/edit_session.h"
#include "platform/base/text.h"
#include "session/current_line.h"
#include "session/preferences.h"

namespace rvde {
namespace {

using forms::Key;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class LineEntry : public LineFormJourney {
 protected:
  using LineFormJourney::LineFormJourney;

  /// "1 3121" for each row of the list.
  std::vector<std::string> listed() const {
    std::vector<std::string> lines;
    for (const std::vector<std::string>& row : user.rows("Lines")) lines.push_back(row[0] + " " + row[1]);
    return lines;
  }
};

TEST_F(LineEntry, ADealerEntersAWindowSavesItAndFindsItTheSame) {
  open();
  EXPECT_EQ(user.frontForm(),
            "Detail - " + properCase(order.header()[fmcompany]) + " - Primary Quote # " + order.number());
  EXPECT_EQ(user.focused(), entry::kModel);
  ASSERT_EQ(user.rows("Lines").size(), 1u);
  EXPECT_EQ(user.rows("Lines")[0][0], "0");
  user.shot("line_form_empty");

  const Row line = enterWindow("3121", "48", "36", "kitchen");
  EXPECT_THAT(user.rows("Lines")[0], ElementsAre("1", "3121", "WH", "48 x 36", "1", testing::_));
  EXPECT_EQ(line[flocation], "KITCHEN");
  EXPECT_GT(line[fretail], 0);
  EXPECT_TRUE(user.focused().starts_with("opt")) << user.focused();
  user.shot("line_form");

  user.fill(entry::kQuantity, "6");
  user.answer("Verify Quantity Ordered!", Answer::No);
  EXPECT_EQ(line[fqty], 1);
  user.fill(entry::kQuantity, "6");
  user.answer("a quantity of 6 items", Answer::Yes);
  EXPECT_EQ(user.text("Total Quantity"), "6");
  const std::string extended = user.text("Extended Net");

  user.press(Key::F5);
  EXPECT_FALSE(user.canUse(entry::kQuantity));
  user.shot("line_form_viewing");
  user.press(Key::F12);
  ASSERT_TRUE(user.hasEnded());

  Workstation other = desk.another();
  user.start([&] { runLineForm(other.openOrder(OrderKind::Quote, order.number())); });
  EXPECT_EQ(user.text(entry::kLocation), "KITCHEN");
  EXPECT_EQ(user.text("Extended Net"), extended);
  EXPECT_EQ(user.focused(), "Lines");
  user.closeWindow();
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(LineEntry, AWholeLineIsEnteredWithEnterAloneWhenListsDropOpen) {
  desk.session.preferences().gautodrop = true;
  open();
  user.type("3221");
  for (int field = 0; field < 4; ++field) user.press(Key::Enter);
  EXPECT_EQ(user.focused(), entry::kWidth);
  user.type("30");
  user.press(Key::Enter);
  user.type("60");
  user.press(Key::Enter);
  user.type("R");
  user.press(Key::Enter);
  EXPECT_EQ(user.text("Manufactured Width"), "29 1/2");

  // A function key takes what is half typed, in either box of the size.
  user.type(entry::kWidth, "32");
  user.press(Key::F5);
  EXPECT_EQ((*order.lines().first())[fhorsize], 32);
  EXPECT_FALSE(order.tables().lines().hasPendingChanges());
}

TEST_F(LineEntry, AModelAndAStockSizeArePickedInsteadOfTyped) {
  open();
  user.press(Key::F2);
  user.press(Key::F5);
  EXPECT_TRUE(user.text(entry::kModel).starts_with("1")) << "the browser opens on the 1000 series";
  EXPECT_FALSE(user.has("Sz"));

  user.fill(entry::kModel, "3821");
  user.click("Sz");
  user.press(Key::Enter);
  EXPECT_EQ(user.focused(), entry::kWidth);
  user.fill(entry::kLocation, "DECK");
  const Row door = *order.lines().first();
  EXPECT_EQ(door[fmeasurety], "1");
  EXPECT_EQ(door[fvermfsize], 79.5);
  EXPECT_GT(door[fretail], 0);
  user.shot("line_form_door");
}

// Leaving a size box reads what it holds, typed or not: a whole size shown in sixteenths, " 48.00", has no
// sixteenths after its point, and is read as decimal inches, which becomes the notation of every size.
TEST_F(LineEntry, PassingThroughAWholeSizeShownInSixteenthsTurnsTheNotationToDecimalInches) {
  desk.session.preferences().gnumericentrymode = 16;
  open();
  enterWindow("3121", "48", "36");
  ASSERT_EQ(desk.session.preferences().gnumericentrymode, 16) << "whole inches keep the notation";
  ASSERT_EQ(trim(user.text(entry::kWidth)), "48.00");
  user.click(entry::kWidth);
  user.press(Key::Tab);
  EXPECT_EQ(desk.session.preferences().gnumericentrymode, 10);
}

TEST_F(LineEntry, TheLineListsModelAndSizeHaveTheirOwnWidthsAndThePlantTakesTheRest) {
  open();
  enterWindow("3121", "48", "36");
  for (const auto& [heading, pixels] : {std::pair{"Model", 69}, {"Mfg Size or Desc", 115}}) {
    const auto [left, right] = user.cellEdges("Lines", 0, heading);
    EXPECT_EQ(right - left + 1, pixels) << heading;
  }
  // The colour, line number and quantity would not show in their 16 and 24 pixels.
  for (const char* heading : {"Ln#", "Clr", "Qty"})
    EXPECT_TRUE(user.showsWhole("Lines", 0, heading)) << heading;
  const auto [plantLeft, plantRight] = user.cellEdges("Lines", 0, "Mfg");
  EXPECT_GT(plantRight - plantLeft + 1, 24);
}

TEST_F(LineEntry, LinesAreCopiedMovedAndDeletedAndStayNumbered) {
  open();
  enterWindow("3121", "48", "36");
  const Row hung = enterWindow("3221", "30", "60");
  user.press(Key::F9);
  EXPECT_THAT(listed(), ElementsAre("1 3121", "2 3221", "3 3221"));
  EXPECT_EQ(user.focused(), entry::kLocation);

  user.pickRow("Lines", 1);
  user.press(forms::ctrl(Key::Up));
  EXPECT_THAT(listed(), ElementsAre("1 3221", "2 3121", "3 3221"));
  EXPECT_EQ(hung[fitemno], 1);

  user.press(Key::F11);
  user.answer(" Are you sure?", Answer::Yes);
  EXPECT_THAT(listed(), ElementsAre("1 3121", "2 3221"));
  EXPECT_EQ(user.text(entry::kModel), "3121");
  EXPECT_THAT(log(), HasSubstr("Deleted Line Item " + order.number() + ".1."));

  // Leaving in edit mode passes the line's options down to its units under the wait notice.
  desk.prompts.notices.clear();
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_THAT(desk.prompts.notices, Contains("Please wait while updating database . . ."));
}

// The next line of the same model keeps the option widgets of the last, and they work on the new line alone.
TEST_F(LineEntry, AnotherLineWithTheSamePromptsKeepsTheirControls) {
  open();
  const Row first = enterWindow("3121", "48", "36");
  const Row second = enterWindow("3121", "30", "24");
  const forms::Control* coating = &user.control("optFlowe");
  const std::string secondCoating = user.text("optFlowe");

  user.pickRow("Lines", 0);
  EXPECT_EQ(&user.control("optFlowe"), coating);
  EXPECT_EQ(user.text("txtFhorsize"), "48");
  user.pick("optFlowe", "366N");
  EXPECT_EQ(first[flowe], "366N");
  EXPECT_NE(second[flowe], "366N");

  user.pickRow("Lines", 1);
  EXPECT_EQ(&user.control("optFlowe"), coating);
  EXPECT_EQ(user.text("optFlowe"), secondCoating);
  EXPECT_EQ(user.text("txtFhorsize"), "30");
}

TEST_F(LineEntry, AnAbandonedNewLineLosesNothing) {
  open();
  enterWindow("3121", "48", "36");
  user.press(Key::F7);
  user.type("32");
  user.press(Key::Escape);
  EXPECT_EQ(user.text(entry::kModel), "3121");
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(order.lines().count(), 1);
}

// The line in hand is marked in one blue while the list has the focus, and in a paler one while it has not.
TEST_F(LineEntry, TheLineInHandIsMarkedInTheListsOwnBlues) {
  open();
  enterWindow("3121", "48", "36");
  user.press(Key::F10);
  ASSERT_EQ(user.focused(), "Lines");
  EXPECT_EQ(user.backgroundOf("Lines", 0, "Ln#"), (Colour{217, 232, 255}));
  user.press(Key::F2);
  ASSERT_EQ(user.focused(), entry::kModel);
  EXPECT_EQ(user.backgroundOf("Lines", 0, "Ln#"), (Colour{236, 248, 255}));
}

// Ctrl+Tab is no key of the form: the option pages turn by it only while they have the focus.
TEST_F(LineEntry, CtrlTabIsNoKeyOfTheFormOutsideTheOptionPages) {
  open();
  enterWindow("3121", "48", "36");
  user.press(Key::F2);
  ASSERT_EQ(user.focused(), entry::kModel);
  user.press(forms::ctrl(Key::Tab));
  EXPECT_EQ(user.focused(), entry::kModel);
}

TEST_F(LineEntry, AnUnknownNumberBecomesAFreeHandLineAndAPartHasItsPrice) {
  open();
  user.fill(entry::kModel, "trim kit");
  user.answer("Cannot locate TRIM KIT!", Answer::Yes);
  EXPECT_EQ(user.focused(), entry::kQuantity);
  user.press(Key::Tab);

  const Row part = enterModel("CAMLOCK-WH");
  user.type(entry::kQuantity, "4");
  user.press(Key::Down);
  EXPECT_EQ(user.focused(), "optFcomment") << "an accessory's quantity leads to its page";
  EXPECT_EQ(part[famount], 58);
  EXPECT_THAT(listed(), ElementsAre("1 TRIM KIT", "2 CAMLOCK-WH"));
  EXPECT_FALSE(user.has(entry::kColour));
  user.shot("line_form_part");
}

TEST_F(LineEntry, TheDealersOwnOrderNumberTakesTheNamesPlaceInTheCaption) {
  order.header().set(fdlorderno, "PO-77 ");
  open();
  EXPECT_EQ(user.frontForm(), "Detail - DEMO - " + order.number() + " / PO-77");
}

TEST_F(LineEntry, TheArrowsInTheQuantityMoveAlongTheBarAndCountNothing) {
  open();
  const Row line = enterWindow("3121", "48", "36");
  user.click(entry::kQuantity);
  user.press(Key::Down);
  EXPECT_EQ(user.focused(), entry::kWidth);
  user.press(Key::Up);
  user.press(Key::Up);
  EXPECT_EQ(user.focused(), entry::kColour);
  EXPECT_EQ(line[fqty], 1);
}

TEST_F(LineEntry, AnotherModelReplacesALineOnlyWhenTheUserIsSure) {
  open();
  const Row slider = enterWindow("3121", "48", "36");
  user.fill(entry::kModel, "3221");
  user.answer(" Are You Sure?", Answer::No);
  EXPECT_EQ(user.text(entry::kModel), "3121");
  EXPECT_FALSE(slider.isDeleted());

  user.fill(entry::kModel, "3221");
  user.answer(" Are You Sure?", Answer::Yes);
  EXPECT_THAT(listed(), ElementsAre("1 3221"));
  EXPECT_TRUE(slider.isDeleted());
}

TEST_F(LineEntry, AViewUserCannotReachEditModeByAnyKey) {
  desk.addLine(order);
  desk.save(order);
  desk.logIn("DEMO", "VIEW");
  order.state() = {};
  open();
  for (const Key key : {Key::F4, Key::F5, Key::F7, Key::F9, Key::F11}) user.press(key);
  user.press(Key::F6);
  user.answer("Calculator", Answer::Yes);
  user.clickHeading("Lines", "Model", forms::Click::Double);
  user.press(forms::ctrl(Key::Down));

  EXPECT_FALSE(order.state().geditmode);
  EXPECT_FALSE(order.state().gdirtydata);
  EXPECT_FALSE(user.has("Extended Net"));
}

// A form opened in view mode leaves [F7], [F9] and [F11] off the bar, also once [F5] has taken the order in
// hand; their keys work then all the same.
TEST_F(LineEntry, NextDupeAndDelAreOnTheBarOnlyWhenTheFormOpensInEditMode) {
  desk.addLine(order);
  desk.save(order);
  order.state().geditmode = false;
  order.state().ginputaction = {};
  open();
  EXPECT_EQ(user.the<forms::Button>("[F6] ").caption(), "[F6] ");
  for (const char* button : {"[F7]  Next", "[F9]  Dupe", "[F11] Del"})
    EXPECT_FALSE(user.has(button)) << button;

  user.press(Key::F5);
  ASSERT_TRUE(order.state().geditmode);
  for (const char* button : {"[F7]  Next", "[F9]  Dupe", "[F11] Del"})
    EXPECT_FALSE(user.has(button)) << button;
  user.press(Key::F7);
  EXPECT_EQ(order.state().ginputaction, InputAction::New);
}

// The calculator button carries the calculator's icon from the installation's Images folder.
TEST_F(LineEntry, TheCalculatorButtonShowsTheCalculatorIcon) {
  desk.addLine(order);
  desk.save(order);
  open();
  const std::filesystem::path picture = user.the<forms::Button>("[F6] ").pictureFile();
  EXPECT_EQ(lower(picture.filename().string()), "calculator.ico");
  EXPECT_EQ(lower(picture.parent_path().filename().string()), "images");
}

TEST_F(LineEntry, TheCalculatorOpensOnALineNotYetPriced) {
  open();
  enterModel("3121");
  ASSERT_FALSE(order.currentLine().gpriced);
  user.press(Key::F6);
  // The save that the calculator makes first finds the line without a price.
  user.answer("Pricing Check");
  EXPECT_TRUE(user.has("grdCalculator"));
}

class PlantLineEntry : public LineEntry {
 protected:
  PlantLineEntry() : LineEntry(sample::Kind::Plant, OrderKind::WorkOrder) {}
};

// An option page is grey (240 each of red, green and blue); its captions stand 3 pixels in from its edge, its
// controls at least 100, and its rows 27 pixels apart.
TEST_F(LineEntry, OptionPagesLayTheirPromptsOnTheirGrid) {
  open();
  enterWindow("3121", "48", "36");
  const forms::Panel& page = user.the<forms::Tabs>("Options").page(0);
  EXPECT_EQ(page.look().background, (Colour{240, 240, 240}));
  EXPECT_EQ(page.margin(), 3);
  const int pageLeft = user.areaOf("Options").left + 2;
  EXPECT_GE(user.areaOf("optFaccy").left - pageLeft, 100);
  EXPECT_EQ(user.areaOf("optFrfin").top - user.areaOf("optFaccy").top, 27);
  EXPECT_EQ(user.areaOf("optFfoam").top - user.areaOf("optFrfin").top, 27);
}

// A glass unit's measuring note stands in the caption column and takes two rows of the page, each 3 pixels
// short of the page's 27: the caption after it stands 48 pixels below its top.
TEST_F(LineEntry, AGlassUnitsMeasuringNoteTakesTwoShortRowsOfItsPage) {
  open();
  enterWindow("IGU", "24", "36");
  const User::Area note = user.areaOf("edtAddMullText");
  EXPECT_EQ(note.left, user.areaOf("lblFgloa").left);
  EXPECT_EQ(note.right + 1 - note.left, 296);
  EXPECT_EQ(note.bottom + 1 - note.top, 38);
  EXPECT_EQ(user.areaOf("lblFgloa").top - note.top, 48);
}

/// The pricing lies 336 pixels in from the window's left edge, 342 pixels wide and so high.
void expectPricingCard(const User& user, int height) {
  const User::Area card = user.areaOf("Pricing");
  EXPECT_EQ(card.left, 336);
  EXPECT_EQ(card.right + 1 - card.left, 342);
  EXPECT_EQ(card.bottom + 1 - card.top, height);
}

TEST_F(LineEntry, ADealersPricingShowsThePriceRowsInItsPlace) {
  open();
  enterWindow("3121", "48", "36");
  expectPricingCard(user, 94);
  // The rest of the card scrolls into view as the focus reaches it.
  user.fill("List Discount (%)", "10");
  EXPECT_EQ(user.text("List Discount (%)"), "10.00");
}

TEST_F(PlantLineEntry, TheStaffsPricingTakesItsPlaceWithEveryRow) {
  open();
  enterWindow("3121", "48", "36");
  user.press(Key::F4);
  expectPricingCard(user, 325);
  EXPECT_TRUE(user.has("Costs Determined by Current BOM File"));
}

TEST_F(PlantLineEntry, AnOrderThatAnotherIsEditingStaysInViewMode) {
  open();
  enterWindow("3121", "48", "36");
  user.press(Key::F5);

  Workstation other = desk.another();
  ASSERT_EQ(beginEdit(other.openOrder(OrderKind::WorkOrder, order.number()), EditingForm::Lines),
            EditStart::Started);
  for (const Key key : {Key::F5, Key::F7}) {
    user.press(key);
    user.answer("Record Lock");
    EXPECT_FALSE(order.state().geditmode);
    EXPECT_EQ(user.text(entry::kModel), "3121");
  }
  user.press(Key::F4);
  EXPECT_TRUE(user.has("Gross Profit"));
  user.shot("line_form_plant");

  // The pricing stands in the drawing's place, and a step back from the list goes there.
  user.press(Key::F10);
  user.press(forms::shift(Key::Tab));
  EXPECT_EQ(user.focused(), "Costs Determined by Current BOM File");
}

// On an acknowledged order [F7], [F9] and [F11] do nothing, in edit mode too.
TEST_F(PlantLineEntry, AnAcknowledgedOrderTakesNoNewCopiedOrDeletedLineByKey) {
  open();
  enterWindow("3121", "48", "36");
  order.state().gackreq = true;
  for (const Key key : {Key::F7, Key::F9, Key::F11}) user.press(key);
  EXPECT_EQ(order.lines().count(), 1);
  EXPECT_EQ(user.text(entry::kModel), "3121");
  EXPECT_TRUE(order.state().geditmode);
}

// On a plant's acknowledged work order [F5] does nothing either, in edit mode too: it neither saves nor
// leaves edit mode.
TEST_F(PlantLineEntry, AnAcknowledgedOrderIsNotSavedByF5) {
  open();
  const Row line = enterWindow("3121", "48", "36");
  order.state().gackreq = true;
  user.press(Key::F5);
  EXPECT_TRUE(order.state().geditmode);
  EXPECT_FALSE(desk.tables().lines().stored(line).has_value());
}

// Leaving edit mode takes [F7], [F9] and [F11] out of use; the buttons stay on the bar, as only the opening
// hides them.
TEST_F(LineEntry, ASaveLeavesNextDupeAndDelOnTheBarOutOfUse) {
  open();
  enterWindow("3121", "48", "36");
  user.press(Key::F5);
  ASSERT_FALSE(order.state().geditmode);
  for (const char* button : {"[F7]  Next", "[F9]  Dupe", "[F11] Del"}) {
    EXPECT_TRUE(user.has(button)) << button;
    EXPECT_FALSE(user.canUse(button)) << button;
  }
}

TEST_F(PlantLineEntry, ThePricingComesAndGoesWithoutTakingThePromptInUse) {
  open();
  enterWindow("3121", "60", "48");
  user.pick("optFgridPage1", "5/8\" Flat White");
  const std::string inUse = user.focused();
  ASSERT_NE(inUse, "");
  // The staff's pricing takes the drawing's place, and gives it back.
  for (const bool pricing : {true, false}) {
    user.press(Key::F4);
    EXPECT_EQ(user.has("Gross Profit"), pricing);
    EXPECT_EQ(user.has("ovekCAD"), !pricing);
    EXPECT_EQ(user.focused(), inUse) << pricing;
  }
  // From the list it goes to the options, as it always did.
  user.press(Key::F10);
  user.press(Key::F4);
  EXPECT_EQ(user.focused(), "optDecor");
}

TEST_F(LineEntry, AQuantityPastThreeDigitsIsRefusedAloud) {
  open();
  const Row line = enterWindow("3121", "48", "36");
  for (const char* typed : {"1000", "99999"}) {
    SCOPED_TRACE(typed);
    user.type(entry::kQuantity, typed);
    EXPECT_EQ(user.text(entry::kQuantity), typed);
    user.press(Key::Tab);
    EXPECT_THAT(user.answer("Invalid Quantity!"), HasSubstr("less than 1000."));
    EXPECT_EQ(user.focused(), entry::kQuantity);
    EXPECT_EQ(user.text(entry::kQuantity), "1");
    EXPECT_EQ(line[fqty], 1);
  }
  user.type(entry::kQuantity, "999");
  user.press(Key::Tab);
  user.answer("a quantity of 999 items", Answer::Yes);
  EXPECT_EQ(line[fqty], 999);
  user.shot("line_form_large_quantity");
}

TEST_F(PlantLineEntry, OnABatchedOrderOnlyTheLocationChanges) {
  open();
  const Row line = enterWindow("3121", "48", "36");
  order.state().gsomearebatched = true;

  user.pick(entry::kColour, "Adobe");
  EXPECT_EQ(user.text(entry::kColour), "WH");
  user.fill(entry::kQuantity, "3");
  EXPECT_EQ(user.text(entry::kQuantity), "1");
  user.fill(entry::kLocation, "DEN");
  EXPECT_EQ(line[fcolor], "WH");
  EXPECT_EQ(line[fqty], 1);
  EXPECT_EQ(line[flocation], "DEN");
  EXPECT_THAT(log(), Not(HasSubstr("Changed color")));

  // The batched lines hold their options, not the order: [F5] still saves it and takes it back in hand.
  user.press(Key::F5);
  EXPECT_FALSE(order.state().geditmode);
  user.press(Key::F5);
  EXPECT_TRUE(order.state().geditmode);
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

// The call-out list is not offered on a batched order, and nothing of it reaches the line.
TEST_F(PlantLineEntry, ACallOutAskedForOnABatchedOrderLeavesTheSizeAndItsMeasure) {
  open();
  const Row line = enterWindow("3121", "48", "36");
  const std::string measure = line[fmeasurety];
  order.state().gsomearebatched = true;
  user.click(entry::kWidth, forms::Click::Double);
  EXPECT_EQ(user.text(entry::kWidth), "48");
  EXPECT_EQ(line[fmeasurety], measure);
}

}  // namespace
}  // namespace rvde
