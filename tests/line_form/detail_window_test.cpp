#include "line_form/editor_desk.h"
#include "line_form/line_saving.h"
#include "option_controls/entry_controls.h"
#include "platform/base/text.h"

namespace rvde {
namespace {

// On opening the lines, and on entering a part number, only a screen row gets the screen page; a charge of a
// plant's order of deferred screens is shown on the accessory page like any other.
TEST(OpeningPages, OnlyAScreenRowOpensOnTheScreenPage) {
  for (const char* part : {"DEFSCN", "LABOR"}) {
    SCOPED_TRACE(part);
    EditorDesk desk(sample::Kind::Plant, OrderKind::WorkOrder);
    desk.order.header().set(fordercat, "D");
    desk.addAccessory(desk.order, part, 25);
    desk.save(desk.order);
    desk.editor.open();
    ASSERT_TRUE(desk.editor.onAccessory());
    EXPECT_FALSE(desk.editor.linePage().has("optFhorscrn"));
    EXPECT_TRUE(desk.editor.linePage().has("optFdescript") || desk.editor.linePage().has("optfdescript"));
  }
}

TEST(OpeningPages, AnEnteredPartOfADeferredScreenOrderGetsTheAccessoryPage) {
  EditorDesk desk(sample::Kind::Plant, OrderKind::WorkOrder);
  desk.order.header().set(fordercat, "D");
  desk.editor.open();
  ASSERT_TRUE(desk.startLine("LABOR"));
  ASSERT_TRUE(desk.editor.onAccessory());
  EXPECT_FALSE(desk.editor.linePage().has("optFhorscrn"));
  EXPECT_TRUE(desk.editor.linePage().has("optfdescript"));
}

// A click on the list, unlike the opening, shows every row of a plant's order of deferred screens on the
// screen page, with its type closed; an ordinary order's part stays a part.
TEST(ListClickPages, AtThePlantEveryAccessoryOfADeferredScreenOrderIsShownAsAScreen) {
  for (const std::string category : {"D", ""}) {
    SCOPED_TRACE(category);
    EditorDesk desk(sample::Kind::Plant, OrderKind::WorkOrder);
    desk.order.header().set(fordercat, category);
    desk.addAccessory(desk.order, "LK100WH", 0);
    desk.save(desk.order);
    desk.editor.open();
    ASSERT_FALSE(desk.editor.linePage().has("lblDefScrn"));

    desk.editor.selectRow(0);
    const Prompt* heading = desk.editor.linePage().find("lblDefScrn");
    ASSERT_EQ(heading != nullptr, category == "D");
    if (heading == nullptr) continue;
    EXPECT_EQ(heading->look.caption, " DEFERRED SCREEN ");
    EXPECT_FALSE(desk.editor.linePage().find("optFscreentyp")->isEnabled());
  }
}

// A deferred-screen order without its route or delivery date is refused before anything of the save is
// written, its owner included.
TEST(ScreenOrderSave, ARefusedSaveLeavesTheOwnerAsItWas) {
  EditorDesk desk(sample::Kind::Plant, OrderKind::WorkOrder);
  desk.addLine(desk.order);
  desk.order.header().set(fordercat, "D");
  desk.order.header().set(fowner, "ZZ NOBODY");
  desk.editor.open();
  ASSERT_TRUE(desk.editor.isEditing());
  editOrSave(desk.editor);
  ASSERT_TRUE(desk.editor.isEditing());
  EXPECT_EQ(trim(desk.order.header()[fowner]), "ZZ NOBODY");
}

// While a new line waits for its model, [F12] Exit does nothing: the new line is left through the model box.
TEST(ExitCommand, DoesNothingWhileANewLineWaitsForItsModel) {
  EditorDesk desk;
  desk.addLine(desk.order);
  desk.editor.open();
  startNewLine(desk.editor);
  ASSERT_TRUE(desk.editor.isStartingLine());
  exitLineForm(desk.editor);
  EXPECT_TRUE(desk.editor.isStartingLine());
  EXPECT_FALSE(desk.editor.requests().close);
}

// At the opening, a first window line in edit mode has its quantity, width, height, location and measure
// type open, whatever its model, unless it is a screen box; the display of a line later closes the sizes of
// trim.
TEST(OpeningFields, TheFirstLinesSizesAndMeasureTypeAreOpenInEditModeUnlessItIsAScreenBox) {
  EditorDesk desk;
  desk.addLine(desk.order, {"JAMBEXT", 12, 0});
  desk.editor.open();
  ASSERT_TRUE(desk.editor.isEditing());
  for (const std::string_view name :
       {entry::kQuantity, entry::kWidth, entry::kHeight, entry::kLocation, entry::kMeasureType}) {
    EXPECT_TRUE(desk.editor.field(name).isEnabled()) << name;
  }
}

// While a new line is being started, the measure types are still those of the line table's row, the line
// left: after a line of loose glass only tip to tip ("2") is offered and shown.
TEST(CurrentLine, ALineStartedAfterLooseGlassIsOfferedOnlyTipToTip) {
  EditorDesk desk;
  Row glass = desk.addLine(desk.order, {"IGU", 24, 36});
  glass.set(fmeasurety, "2");
  glass.set(fgloa1, 0.75);
  desk.editor.open();
  startNewLine(desk.editor);
  ASSERT_TRUE(desk.editor.isStartingLine());

  const Prompt& types = desk.editor.field(entry::kMeasureType);
  std::vector<std::string> offered;
  for (const Choice& type : types.choices) offered.push_back(trim(type.code));
  EXPECT_THAT(offered, testing::ElementsAre("2"));
  EXPECT_EQ(trim(types.value()), "2");
}

// After a 3310T door the line started is offered the measure types of any other model, in a list that is
// closed as the door's is.
TEST(CurrentLine, ALineStartedAfterA3310TDoorHasItsMeasureTypesClosed) {
  EditorDesk desk;
  desk.addLine(desk.order, {"3310T", 36, 80});
  desk.editor.open();
  startNewLine(desk.editor);
  ASSERT_TRUE(desk.editor.isStartingLine());

  const Prompt& types = desk.editor.field(entry::kMeasureType);
  std::vector<std::string> offered;
  for (const Choice& type : types.choices) offered.push_back(trim(type.code));
  EXPECT_THAT(offered, testing::AllOf(testing::Contains("1"), testing::Contains("2"),
                                      testing::Not(testing::Contains("3"))));
  EXPECT_FALSE(types.isEnabled());
}

// A click that takes an accessory in hand sets its supplemental and material costs to 0; its list price is
// its own price.
TEST(ListClick, AnAccessoryTakenInHandShowsNoMaterialOrSupplementalCost) {
  EditorDesk desk;
  desk.addLine(desk.order);
  Row part = desk.addAccessory(desk.order, "LK100WH", 25);
  part.set(fcost, 12.5);
  desk.editor.open();
  desk.editor.selectRow(1);
  ASSERT_TRUE(desk.editor.onAccessory());

  const CurrentLine& current = desk.order.currentLine();
  EXPECT_EQ(current.gretail, 25);
  EXPECT_EQ(current.gmat_cost, 0);
  EXPECT_EQ(current.gsupp_cost, 0);
}

// A deletion on a batched plant order leaves the line numbers as they are, also where it leaves an added mull
// in hand: the units the plant has batched carry their line's number.
TEST(LineDelete, AnAddedMullLeftInHandLeavesABatchedPlantOrderAsNumbered) {
  EditorDesk desk(sample::Kind::Plant, OrderKind::WorkOrder);
  desk.addLine(desk.order);
  const Row doomed = desk.addLine(desk.order);
  const Row mull = desk.addLine(desk.order, {"ADDMULL", 0, 0});
  Row batched = desk.addLine(desk.order);
  batched.set(fbdate, Date(2026, 3, 9));
  batched.set(favailbat, 0);
  desk.editor.open();
  desk.editor.selectRow(1);
  ASSERT_EQ(desk.editor.line(), doomed);

  desk.prompts.answers = {Answer::Yes};
  deleteLineInHand(desk.editor);
  ASSERT_EQ(desk.editor.line(), mull);
  EXPECT_EQ(mull[fitemno], 3);
  EXPECT_EQ(batched[fitemno], 4);
}

}  // namespace
}  // namespace rvde
