#include "line_form/editor_desk.h"
#include "line_form/line_saving.h"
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

}  // namespace
}  // namespace rvde
