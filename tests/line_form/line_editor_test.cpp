/*
 * Exercises the LineEditor and the commands around it on orders built in memory by an EditorDesk,
 * without a screen. A test adds rows, then calls editor.open(), which takes the first line in hand
 * and may itself change rows; values set after open() are there to meet the next command and not
 * the opening. Answers are queued in desk.prompts.answers before the command that asks. Results
 * are read back through row handles, the order's state and log, the recorded prompts, or a second
 * Workstation that sees only what was stored and who holds the lock.
 */
#include "line_form/editor_desk.h"
#include "line_form/line_saving.h"
#include "line_form/size_readouts.h"
#include "option_controls/entry_controls.h"
#include "option_controls/size_checks.h"
#include "orders/order_commit.h"
#include "packages/lite_coatings.h"
#include "plant/batched_order.h"
#include "schema/glass_tables.h"
#include "schema/kxwin.h"
#include "schema/model_kinds.h"
#include "session/last_chosen.h"
#include "session/plant_switches.h"
#include "session/preferences.h"
#include "session/work_in_hand.h"
#include "support/failing_writes.h"
#include "support/rating_rows.h"

namespace rvde {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A work order at the plant, for the tests about batching, locks and the other plant's lines.
struct PlantDesk : EditorDesk {
  PlantDesk() : EditorDesk(sample::Kind::Plant, OrderKind::WorkOrder) {}

  // Marks the line as batched in two ways, by a batch date and by a count of 0 left in favailbat,
  // so that a test by either sign finds it.
  Row addBatchedLine() {
    Row line = addLine(order);
    line.set(fbdate, Date(2026, 3, 9));
    line.set(favailbat, 0);
    return line;
  }

  // Looks at the lock from outside: a second workstation opens the same order by its number and
  // tries to pass its lock. The order must therefore be stored before this is called.
  bool isLockedToOthers() {
    Workstation other = another();
    return !passedrecordlock(other.openOrder(OrderKind::WorkOrder, order.number()));
  }
};

// Two units of 36 side by side fill the mull's width of 72, and both have its full height of 48.
Row addMull(EditorDesk& desk, const char* unitModel = "3010") {
  Row line = desk.addLine(desk.order, {"N7MULL", 72, 48});
  for (int unit = 0; unit < 2; ++unit) desk.addUnit(desk.order, line, {unitModel, 36, 48});
  return line;
}

TEST(LineList, DescribesEachKindOfLine) {
  EditorDesk desk;
  desk.addLine(desk.order, {"3121", 35.5, 48});
  desk.addAccessory(desk.order, "LABOR", 40).set(ftaxable, -1);
  desk.addLine(desk.order, {"JAMBEXT", 12, 0});
  // The 50 characters are more than the list shows: the row is expected with 35 of them, and with
  // its part number cut at the hyphen.
  desk.addAccessory(desk.order, "DOORHANDLE-WH", 68).set(fdescript, std::string(50, 'x'));
  desk.addLine(desk.order, {"BX/HOLD", 0, 0});
  Row typedMull = desk.addLine(desk.order, {"ADDMULL", 0, 0});
  // The model is put in lower case after the row is made, to show that the list still knows it as
  // an added mull and takes its comment, trimmed, as the description.
  typedMull.set(fmodelno, "addmull");
  typedMull.set(fcomment, "  Between 1 and 3  ");
  desk.editor.open();

  std::vector<std::string> rows;
  for (const ListedLine& line : desk.editor.listedLines())
    rows.push_back(line.model + "|" + line.sizeOrDescription);
  EXPECT_THAT(rows, ElementsAre("3121|35 1/2 x 48", "LABOR|Taxable", "JAMBEXT|Jamb Extender - 12'",
                                "DOORHANDLE|" + std::string(35, 'x'), "BX/HOLD|Box & Hold Screens",
                                "addmull|Between 1 and 3"));
  // Four is the number of rows added with addLine; the two accessories are not counted.
  EXPECT_EQ(desk.order.state().gtotalwindows, 4);
}

// The row in hand lists what the size read-outs show: a vent sold alone, not sized exactly, by its sash.
TEST(LineList, AVentSoldAloneIsListedByItsSashWhileInHand) {
  EditorDesk desk;
  Table& models = desk.changeReference(kxwin::table);
  Row vent = models.find(kxwin::FMODELNO, "3121")->copy();
  // The reference table gets a model of its own for this test, a copy of 3121 with orientation O
  // and a sash allowance of 0.5 across.
  vent.set(kxwin::fmodelno, "3121-VO");
  vent.set(kxwin::forientn, "O");
  vent.set(kxwin::fsashadjh, 0.5);
  models.append(vent);
  Row line = desk.addLine(desk.order, {"3121-VO", 48, 36});
  line.set(fhormfsize, 48);
  line.set(fvermfsize, 36);
  line.set(fvent_exct, false);
  desk.editor.open();
  ASSERT_EQ(desk.editor.line(), line);
  line.set(fhorsash1, 10);
  line.set(fhorsash2, 20.5);
  // The width is the frame's 48 plus the allowance of 0.5, and the height is fhorsash2, 20.5. The
  // 10 in fhorsash1 must not appear.
  EXPECT_EQ(desk.editor.listedLines()[0].sizeOrDescription, "48 1/2 x 20 1/2");
}

// The row in hand lists the sizes that the read-outs show, and nothing where one of them is blank.
TEST(LineList, TheRowInHandListsNothingWithoutAWidth) {
  EditorDesk desk;
  Row line = desk.addLine(desk.order, {"3010", 36, 48});
  // Only the made width is cleared. The line was still entered as 36 x 48, so a list that fell
  // back on the entered size would show text here.
  line.set(fhormfsize, 0);
  line.set(fvermfsize, 48);
  desk.editor.open();
  ASSERT_EQ(desk.editor.line(), line);
  EXPECT_EQ(desk.editor.listedLines()[0].sizeOrDescription, "");
}

TEST(LineList, WhileAUnitsPageIsShownTheRowInHandListsThatUnitsSize) {
  EditorDesk desk;
  Row mull = desk.addLine(desk.order, {"NMULL", 60.5, 30});
  Row unit = desk.addUnit(desk.order, mull, {"3121", 30, 30});
  mull.set(fhormfsize, 60.5);
  mull.set(fvermfsize, 30);
  unit.set(fhormfsize, 30);
  unit.set(fvermfsize, 30);
  desk.editor.open();
  // Page 2 is the page of the mull's one unit, so the row turns from 60 1/2 x 30 to 30 x 30
  // although the mull is still the line in hand.
  desk.editor.showPage(2);
  EXPECT_EQ(desk.editor.listedLines()[0].sizeOrDescription, "30 x 30");
}

TEST(LineList, AnAddedMullFollowsTheLinesThatItJoins) {
  EditorDesk desk;
  const Row first = desk.addLine(desk.order);
  const Row second = desk.addLine(desk.order);
  Row mull = desk.addLine(desk.order, {"ADDMULL", 0, 0});
  // An added mull keeps the item numbers of the lines it joins in fhorsash2 and fversash2, and
  // their serial numbers in fglselecb1 and fglselecb2. The serial numbers do not change when lines
  // move, so they tell which line each item number has to follow.
  mull.set(fhorsash2, 1);
  mull.set(fglselecb1, first[fserialno]);
  mull.set(fversash2, 2);
  mull.set(fglselecb2, second[fserialno]);
  desk.editor.open();

  ASSERT_TRUE(desk.editor.moveRow(1, 0));
  desk.editor.selectRow(0);
  EXPECT_EQ(second[fitemno], 1);
  // The first line is now item 2 and the second is item 1, so the two stored numbers change
  // places.
  EXPECT_EQ(mull[fhorsash2], 2);
  EXPECT_EQ(mull[fversash2], 1);
}

TEST(LineList, ABatchedOrderKeepsItsNumbers) {
  PlantDesk desk;
  desk.addLine(desk.order);
  Row batched = desk.addBatchedLine();
  // Item 5 on the second of two lines is a gap made on purpose: any renumbering would turn it into
  // 1 or 2, and the last check would see it.
  batched.set(fitemno, 5);
  desk.editor.open();

  desk.editor.selectRow(1);
  EXPECT_FALSE(desk.editor.moveRow(1, 0));
  desk.editor.selectRow(0);
  desk.prompts.answers = {Answer::Yes};
  deleteLineInHand(desk.editor);
  EXPECT_EQ(desk.editor.line(), batched);
  EXPECT_EQ(batched[fitemno], 5);
}

TEST(LineList, AScreensSizeOrColourLeavesTheItemNumbersAsTheyAre) {
  EditorDesk desk;
  const Row screen = desk.addAccessory(desk.order, "SCRN", 0);
  Row later = desk.addAccessory(desk.order, "SCRN", 0);
  // The gap between items 1 and 3 would close if a change of the screen's size or colour
  // renumbered the lines.
  later.set(fitemno, 3);
  desk.editor.open();
  ASSERT_EQ(desk.editor.line(), screen);

  OptionPage& page = desk.editor.linePage();
  ASSERT_TRUE(page.has("optFhorscrn") && page.has("optFscreenclr"));
  page.find("optFhorscrn")->setValue("22");
  ASSERT_TRUE(page.find("optFhorscrn")->change());
  page.find("optFscreenclr")->setValue("WH");
  page.find("optFscreenclr")->change();
  EXPECT_EQ(screen[fhorscrn], 22);
  EXPECT_EQ(screen[fscreenclr], "WH");
  EXPECT_EQ(later[fitemno], 3);
}

TEST(LineList, AViewersPickOfAScreenRowShowsTheAccessoryPage) {
  for (const char* user : {"VIEW", "ADMIN"}) {
    SCOPED_TRACE(user);
    EditorDesk desk;
    desk.addLine(desk.order);
    desk.addAccessory(desk.order, "SCRN", 0);
    desk.save(desk.order);
    desk.logIn("DEMO", user);
    desk.order.state().geditmode = false;
    desk.editor.open();
    desk.editor.selectRow(1);
    ASSERT_TRUE(desk.editor.onAccessory());
    // The page is the accessory page for both users, but only ADMIN gets the screen's size field
    // on it. The std::string is needed because comparing two char pointers would compare addresses
    // and not the text.
    EXPECT_EQ(desk.editor.linePage().has("optFhorscrn"), user == std::string("ADMIN"));
  }
}

TEST(LineCommands, ALineNotYetPricedIsCopiedToo) {
  EditorDesk desk;
  desk.editor.open();
  ASSERT_TRUE(desk.startLine("3121"));
  ASSERT_FALSE(desk.editor.isPriced());
  // Copied and not bound by reference, because editor.line() stands for the new line once the
  // duplicate is in hand.
  const Row original = desk.editor.line();
  duplicateLineInHand(desk.editor);
  EXPECT_EQ(desk.order.lines().count(), 2);
  EXPECT_NE(desk.editor.line(), original);
  EXPECT_EQ(desk.editor.line()[fmodelno], original[fmodelno]);
}

TEST(LineCommands, ACopyHasItsOwnUnitsAndNothingOfItIsInProduction) {
  PlantDesk desk;
  Row mull = addMull(desk);
  // The mull is marked as in production on the line and on one unit, so that the copy can be
  // checked for both. Its quantity and net add-on are ordinary entries that the copy is to keep.
  mull.set(fqty, 3);
  mull.set(fbdate, Date(2026, 3, 9));
  mull.set(figu_po, true);
  mull.set(fnetaddon, 12);
  desk.order.unitsOf(mull).first()->set(fscrn_po, true);
  desk.order.state().gsomearebatched = true;
  desk.editor.open();
  duplicateLineInHand(desk.editor);

  const Row copy = desk.editor.line();
  EXPECT_EQ(copy[fitemno], 2);
  EXPECT_TRUE(copy[fbdate].isBlank());
  EXPECT_FALSE(copy[figu_po]);
  // The count starts afresh from the copied quantity: 3 of a mull with 2 units makes 6.
  EXPECT_EQ(copy[favailbat2], 6);
  EXPECT_EQ(desk.order.currentLine().gnetaddon, 12);
  // The original must still have its two units; a copy that took them over would leave none here.
  EXPECT_EQ(desk.order.unitsOf(mull).count(), 2);
  ASSERT_EQ(desk.order.unitsOf(copy).count(), 2);
  EXPECT_FALSE((*desk.order.unitsOf(copy).first())[fscrn_po]);
}

TEST(LineCommands, ADoubleClickedLineIsOfferedItsTwinInTheOtherSeries) {
  struct Case {
    const char* model;
    std::vector<std::pair<TextField, const char*>> set;
    const char* shown;
  };
  constexpr const char* kRefused =
      "3000 series Patio Doors, Awnings, Casements, 4000, 6000, Some Specialy Glass Packages, IGU's, and "
      "other non-window models cannot be converted.";
  // The first four cases are offered a twin and show how the number changes: a leading 3 and 1
  // change places, 3310T goes to 1010T as a special case, and a mull changes only its first
  // letter. The last three are refused, one for its model and two for a product line or package on
  // a model that is otherwise convertible.
  const Case cases[] = {
      {"3121", {}, "Convert this model 3121 to new model 1121"},
      {"1121", {}, "Convert this model 1121 to new model 3121"},
      {"3310T", {}, "Convert this model 3310T to new model 1010T"},
      {"NMULL", {}, "Convert this model NMULL to new model OMULL"},
      {"3821", {}, kRefused},
      {"3121", {{fline, "QARN6"}}, kRefused},
      {"3121", {{fpackname, "PAVEN"}}, kRefused},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.model);
    EditorDesk desk;
    Row line = desk.addLine(desk.order, {entry.model, 48, 36});
    // The mull letter changes on a mull, with its units or before they are made.
    if (isMulled(line)) {
      for (int unit = 0; unit < 2; ++unit) desk.addUnit(desk.order, line, {"3010", 24, 36});
      line.set(fnumunits, 2);
    }
    desk.editor.open();
    // These values are set after open(), so that it is the conversion that meets them and not the
    // opening.
    for (const auto& [field, value] : entry.set) line.set(field, value);
    // The answer No lets the offer be read from the prompt while the line keeps its model, which
    // the last check relies on.
    desk.prompts.answers = {Answer::No};
    convertLineInHand(desk.editor);
    ASSERT_FALSE(desk.prompts.messages.empty());
    EXPECT_EQ(desk.prompts.messages.back().text, entry.shown);
    EXPECT_EQ(line[fmodelno], entry.model);
  }
}

TEST(LineCommands, ALineLockedToTheOtherPlantGetsNoConversionDialogNorItsBatchedMessage) {
  PlantDesk desk;
  desk.addLine(desk.order, {"3121", 48, 36});
  desk.editor.open();
  desk.order.state().gsomearebatched = true;
  desk.order.state().ginterplantlockdetail = true;
  // Both flags are set, yet not even the message for batched orders appears: the lock to the other
  // plant settles the matter first. The single-line command below does speak, with one message.
  convertChosenLines(desk.editor);
  EXPECT_TRUE(desk.prompts.messages.empty());

  convertLineInHand(desk.editor);
  ASSERT_EQ(desk.prompts.messages.size(), 1U);
  EXPECT_EQ(desk.prompts.messages.back().title, "Series Conversion");
}

TEST(LineCommands, OfTheAccessoriesOnlyAScreenIsCopied) {
  EditorDesk desk;
  desk.addAccessory(desk.order, "LABOR", 40);
  desk.addAccessory(desk.order, "SCRN", 0).set(finvno, "70001");
  desk.editor.open();
  duplicateLineInHand(desk.editor);
  // The labour line was in hand and the count is still 2, so the command did nothing.
  EXPECT_EQ(desk.editor.lineCount(), 2);

  desk.editor.selectRow(1);
  duplicateLineInHand(desk.editor);
  EXPECT_EQ(desk.editor.line()[fitemno], 3);
  // The number given to the original screen does not go with the copy, which starts blank.
  EXPECT_EQ(desk.editor.line()[finvno], "");
}

TEST(LineCommands, DeletingTheOnlyLineAwaitsANewOneAndCanBeSaved) {
  EditorDesk desk;
  desk.addLine(desk.order);
  desk.save(desk.order);
  desk.editor.open();
  desk.prompts.answers = {Answer::Yes};
  deleteLineInHand(desk.editor);
  // With no line left the editor goes straight to waiting for a model. Saving must still work in
  // that state, or the deletion would not reach the stored order.
  EXPECT_TRUE(desk.editor.isStartingLine());

  editOrSave(desk.editor);
  Workstation other = desk.another();
  EXPECT_TRUE(other.openOrder(OrderKind::Quote, desk.order.number()).lines().empty());
}

TEST(LineCommands, APlantThatCostsInOrderEntryStillDeletesALineOfNoRecordedMaterial) {
  PlantDesk desk;
  desk.session.plantSwitches().gdocostinginorderentry = true;
  desk.addLine(desk.order);
  desk.addLine(desk.order);
  desk.editor.open();
  desk.prompts.answers = {Answer::Yes};
  deleteLineInHand(desk.editor);
  EXPECT_EQ(desk.order.lines().count(), 1);
  // The title is matched with its leading blank, as the prompts carry it. Without the blank this
  // check could not fail.
  EXPECT_THAT(desk.prompts.titles(), testing::Not(testing::Contains(" Sorry!")));
}

TEST(LineCommands, AScreenLeftInHandByADeleteShowsTheRatingsWithoutTheDeletedWindow) {
  EditorDesk desk;
  Row window = desk.addLine(desk.order, {"3010", 25, 40});
  desk.addAccessory(desk.order, "SCRN", 0);
  desk.editor.open();
  // The rating table is emptied first, so the only rating is the 0.30 given to this window, and
  // the average over one window is that same 0.30.
  rate(desk, desk.emptyTable(kxnfrc::table), glazed(window), 0.30);
  desk.editor.refreshRatings();
  EXPECT_EQ(desk.order.state().guvalweightedave, 0.30);

  desk.prompts.answers = {Answer::Yes};
  deleteLineInHand(desk.editor);
  ASSERT_EQ(desk.editor.line()[fpartno], "SCRN");
  desk.editor.refreshRatings();
  EXPECT_EQ(desk.order.state().guvalweightedave, 0) << "no window is left to rate";
}

TEST(LineSaving, AFailedSaveKeepsEditModeAndTheLock) {
  PlantDesk desk;
  desk.addLine(desk.order);
  desk.editor.open();
  // The desk starts in edit mode, so the first call saves and the second goes back in and takes
  // the lock. Both must happen before the writes are made to fail.
  editOrSave(desk.editor);
  editOrSave(desk.editor);
  desk.enter(entry::kLocation, "DEN");

  // At a plant the order check commits the lines too, so the user gives up twice.
  const FailingWrites failing({.file = "kxwot"});
  desk.prompts.answers = {Answer::No, Answer::No};
  editOrSave(desk.editor);
  EXPECT_TRUE(desk.editor.isEditing());
  EXPECT_TRUE(desk.isLockedToOthers());
}

TEST(LineSaving, AReviewedOrderStoresItsLinesWhenItsUnitsCannotBeStored) {
  PlantDesk desk;
  addMull(desk);
  // With this flag the opening itself stores the order. Only the file of the units fails, so the
  // lines are written while the units keep their pending changes and the order stays marked as
  // unsaved.
  desk.session.work().gviewedt = true;
  const FailingWrites failing({.file = "kxwow"});
  desk.prompts.answers = {Answer::No};
  desk.editor.open();
  EXPECT_TRUE(desk.order.tables().units().hasPendingChanges());
  EXPECT_FALSE(desk.order.tables().lines().hasPendingChanges());
  EXPECT_TRUE(desk.order.state().gdirtydata);
}

TEST(LineSaving, EveryWayIntoEditModeTakesTheLock) {
  // Each way is a name for the trace and a lambda without captures, which is why it converts to a
  // plain function pointer. The loop below gives each a saved order in view mode.
  const std::pair<const char*, void (*)(PlantDesk&)> ways[] = {
      {"F7 in view mode", [](PlantDesk& desk) { startNewLine(desk.editor); }},
      {"F7 on an accessory",
       [](PlantDesk& desk) {
         // The accessory is added and put in hand directly, with no package step, because the
         // order made by the loop has windows only.
         desk.editor.makeCurrent(desk.addAccessory(desk.order, "LABOR", 40), PackageStep::None);
         startNewLine(desk.editor);
       }},
      {"a received order",
       [](PlantDesk& desk) {
         desk.order.state().gnotaudited = true;
         editOrSave(desk.editor);
       }},
      {"the other plant's line",
       [](PlantDesk& desk) {
         editOrSave(desk.editor);
         desk.editor.selectRow(1);
         // The second line belongs to another plant, so its fields stay closed even in edit mode.
         // Going back to the first line must leave both edit mode and the lock in place, which the
         // checks after the loop's call confirm.
         EXPECT_FALSE(desk.editor.field(entry::kQuantity).isEnabled());
         desk.editor.selectRow(0);
       }},
  };
  for (const auto& [name, enter] : ways) {
    SCOPED_TRACE(name);
    PlantDesk desk;
    desk.addLine(desk.order);
    desk.addLine(desk.order).set(fmfgplant, "CRV");
    desk.save(desk.order);
    desk.order.state().geditmode = false;
    desk.editor.open();
    enter(desk);
    EXPECT_TRUE(desk.editor.isEditing());
    EXPECT_TRUE(desk.isLockedToOthers());
  }
}

TEST(LineSaving, AnAcknowledgedOrderOpensAndStaysInViewMode) {
  PlantDesk desk;
  desk.addLine(desk.order);
  // Set while the desk is still in edit mode, so the opening has to switch to view mode by itself;
  // the three commands after it must not switch back.
  desk.order.state().gackreq = true;
  desk.editor.open();
  editOrSave(desk.editor);
  startNewLine(desk.editor);
  convertLineInHand(desk.editor);
  EXPECT_FALSE(desk.order.state().geditmode);
  EXPECT_TRUE(desk.editor.hasLine());
}

TEST(LineSaving, AStaffUserIsKeptToViewModeOnlyOnAWorkOrderAtPriorityTwoOrLess) {
  // The limit lies between 2 and 3: priorities 0 and 2 are refused, and 3, 5 and 555 are let
  // through.
  for (const auto& [priority, editable] : {std::pair{2, false}, std::pair{0, false}, std::pair{5, true},
                                           std::pair{3, true}, std::pair{555, true}}) {
    SCOPED_TRACE(priority);
    PlantDesk desk;
    desk.addLine(desk.order);
    desk.order.header().set(fpriority, priority);
    desk.save(desk.order);
    desk.logIn("PLANT", "STAFF");
    // Put back to view mode, so that editOrSave is an attempt to start editing and not a save.
    desk.order.state().geditmode = false;
    desk.editor.open();
    editOrSave(desk.editor);
    EXPECT_EQ(desk.order.state().geditmode, editable);
  }
}

TEST(LineSaving, ABatchedPlantOrderIsStillTakenIntoEditModeAndSaved) {
  PlantDesk desk;
  desk.addBatchedLine();
  desk.save(desk.order);
  desk.order.state().gsomearebatched = true;
  desk.order.state().geditmode = false;
  desk.editor.open();
  // Prompts given at the opening are dropped, so that the check for a refusal looks only at what
  // editOrSave says.
  desk.prompts.messages.clear();
  editOrSave(desk.editor);
  EXPECT_TRUE(desk.editor.isEditing());
  EXPECT_TRUE(desk.isLockedToOthers());
  EXPECT_THAT(desk.prompts.titles(), testing::Not(testing::Contains(" Sorry!")));

  desk.enter(entry::kLocation, "DEN");
  editOrSave(desk.editor);
  EXPECT_FALSE(desk.order.state().geditmode);
  EXPECT_FALSE(desk.isLockedToOthers());
  // Read through a second workstation, since the row in this desk's memory would show DEN even if
  // nothing had been stored.
  Workstation other = desk.another();
  EXPECT_EQ(trim((*other.openOrder(OrderKind::WorkOrder, desk.order.number()).lines().first())[flocation]),
            "DEN");
}

TEST(CurrentLine, AnAccessoryInHandKeepsTheWindowsLocationAndLogsTheWindowsSerialNumber) {
  EditorDesk desk;
  Row window = desk.addLine(desk.order);
  window.set(flocation, "KITCHEN");
  desk.addAccessory(desk.order, "LABOR", 40);
  desk.save(desk.order);
  desk.order.state().geditmode = false;
  desk.editor.open();
  desk.editor.selectRow(1);
  ASSERT_TRUE(desk.editor.onAccessory());
  EXPECT_EQ(trim(desk.editor.field(entry::kLocation).text), "KITCHEN");
  EXPECT_TRUE(desk.editor.field(entry::kLocation).locked);

  // The order was put in view mode, so this call begins the session and the next one ends it. Both
  // log entries name the window's serial number, although the accessory is the line in hand.
  editOrSave(desk.editor);
  ASSERT_TRUE(desk.editor.isEditing());
  EXPECT_THAT(desk.log(), HasSubstr("Begin Window Detail editing session. Edit Mode is now on. Serial # " +
                                    trim(window[fserialno]) + "."));
  editOrSave(desk.editor);
  EXPECT_THAT(desk.log(), HasSubstr("End Window Detail editing session. Edit Mode is now Off. Serial # " +
                                    trim(window[fserialno]) + "."));
}

TEST(CurrentLine, ALineBeingStartedIsShownByTheRulesOfTheLineLeft) {
  struct Case {
    const char* left;
    bool colourShown;
    const char* quantity;
    bool quantityLocked;
  };
  // After a box for screens the new line shows no colour and a locked quantity of 1; after a
  // window it shows the colour and an open quantity of 0.
  for (const Case& c : {Case{"BX/HOLD", false, "1", true}, Case{"3121", true, "0", false}}) {
    SCOPED_TRACE(c.left);
    EditorDesk desk;
    desk.addLine(desk.order,
                 {c.left, c.left == std::string("3121") ? 48 : 0, c.left == std::string("3121") ? 36 : 0});
    desk.editor.open();
    // Drops the line in hand without naming a model, which leaves the editor between two lines.
    desk.editor.dropLine();
    ASSERT_TRUE(desk.editor.isStartingLine());
    EXPECT_EQ(desk.editor.field(entry::kColour).visible, c.colourShown);
    EXPECT_EQ(desk.editor.field(entry::kQuantity).text, c.quantity);
    EXPECT_EQ(desk.editor.field(entry::kQuantity).locked, c.quantityLocked);
  }
}

TEST(EntryFields, AQuantityReachesTheUnitsAndAnAccessorysAmount) {
  EditorDesk desk;
  const Row mull = addMull(desk);
  Row part = desk.addAccessory(desk.order, "ROLLER-PD", 10);
  part.set(fupchgamt, 2);
  part.set(fdiscount, 25);
  desk.editor.open();

  desk.enter(entry::kQuantity, "3");
  // Three mulls of two units give 6 on the line, while each unit counts its own 3.
  EXPECT_EQ(mull[favailship], 6);
  EXPECT_EQ((*desk.order.unitsOf(mull).last())[favailbat], 3);
  EXPECT_FALSE(desk.enter(entry::kQuantity, "0"));
  // A quantity of 0 keeps the focus in the box and sets the line to 1, not back to the 3 it had.
  EXPECT_EQ(mull[fqty], 1);

  desk.editor.selectRow(1);
  desk.enter(entry::kQuantity, "4");
  // The upcharge is added before the discount: (10 + 2) x 4 = 48, less 25 percent is 36.
  EXPECT_EQ(part[famount], 36);
}

// Each keystroke in the quantity box stores what it shows; only leaving the box refuses more than 999.
TEST(EntryFields, EachKeystrokeInTheQuantityStoresItUntilTheBoxIsLeft) {
  EditorDesk desk;
  const Row line = desk.addLine(desk.order);
  desk.editor.open();
  Prompt& box = desk.editor.field(entry::kQuantity);
  // Imitates a keystroke: the text is set and typed() is called, but neither change() nor leave(),
  // so the check made on leaving the box does not run yet.
  const auto type = [&](std::string_view text) {
    box.setValue(text);
    box.control().typed(box);
  };
  box.focus();

  type("1500");
  EXPECT_EQ((std::array{line[fqty], line[favailbat], line[favailbat2], line[favailinv]}),
            (std::array{1500, 1500, 1500, 1500}));
  // A number wider than a line's quantity waits in the box for the check as it is left.
  type("15000");
  // The line keeps the 1500 of the keystroke before. Only change() refuses the entry, and it then
  // sets the quantity to 1.
  EXPECT_EQ(line[fqty], 1500);
  EXPECT_FALSE(box.change());
  EXPECT_THAT(desk.prompts.titles(), testing::Contains("Invalid Quantity!"));
  EXPECT_EQ(line[fqty], 1);
}

// A window too large for its model is set to 0 by 0, and its size boxes then show a plain 0 in any notation.
TEST(EntryFields, AWindowZeroedForItsMaximumsShowsAPlainZeroInItsSizeBoxes) {
  EditorDesk desk;
  desk.session.preferences().gnumericentrymode = 10;
  const Row line = desk.addLine(desk.order, {"3010", 130, 60});
  desk.editor.open();

  updatesinglewindowsize(desk.editor);
  ASSERT_EQ(line[fhormfsize], 0);
  EXPECT_EQ(desk.editor.field(entry::kWidth).text, "0");
  EXPECT_EQ(desk.editor.field(entry::kHeight).text, "0");
}

// Before the user is told that a window is too large, its size boxes and its price show what it has become.
// A mulled line is told twice: of its unit, once that is cut down and priced, and then of its 0 by 0, which
// it is priced at after the message.
TEST(EntryFields, AWindowTooLargeShowsItsNewSizeAndPriceBeforeTheUserIsTold) {
  struct Shown {
    std::string width;
    Decimal netPrice;
  };
  // Calls whenTold before the message is recorded, so the width and price are caught at the moment
  // the user would read it and not after the command has ended.
  struct Witness : RecordedPrompts {
    std::function<void()> whenTold;
    Answer show(const Message& message) override {
      if (message.title == "Size Restrictions") whenTold();
      return RecordedPrompts::show(message);
    }
  };
  struct Run {
    Decimal before;
    std::vector<Shown> shown;
    Decimal after;
  };
  const auto check = [](EditorDesk& desk) {
    Run run;
    Witness witness;
    const CurrentLine& current = desk.order.currentLine();
    witness.whenTold = [&] {
      run.shown.push_back({desk.editor.field(entry::kWidth).text, current.gpriceperwindow});
    };
    desk.editor.open();
    run.before = current.gpriceperwindow;
    // The witness is a local object, so it is put in place for the size check alone and taken out
    // again before it goes out of scope.
    desk.prompts.screen = &witness;
    checkLineSize(desk.editor);
    desk.prompts.screen = nullptr;
    // Prices the line again from its final size, which gives the value that the prices seen during
    // the messages are compared with.
    desk.editor.refreshPricing();
    run.after = current.gpriceperwindow;
    return run;
  };

  EditorDesk single;
  single.addLine(single.order, {"3010", 130, 60});
  const Run window = check(single);
  ASSERT_EQ(window.shown.size(), 1u);
  EXPECT_EQ(window.shown[0].width, "0");
  // The single window was already priced at its 0 by 0 when the message came, so pricing it again
  // changes nothing.
  EXPECT_EQ(window.shown[0].netPrice, window.after);
  EXPECT_NE(window.after, window.before);

  EditorDesk mulled;
  Row mull = mulled.addLine(mulled.order, {"NMULL", 80, 40});
  mull.set(fnumunits, 0);
  mull.set(forient, "S");
  for (const char* model : {"3010", "3411"}) mulled.addUnit(mulled.order, mull, {model, 0, 0});
  const Run units = check(mulled);
  ASSERT_EQ(units.shown.size(), 2u);
  EXPECT_NE(units.shown[0].width, "0");
  EXPECT_NE(units.shown[0].netPrice, units.before) << "priced with its unit cut down";
  EXPECT_EQ(units.shown[1].width, "0");
  // At the second message the boxes show 0 but the price is still that of the first message; the
  // price of the 0 by 0 mull comes only afterwards.
  EXPECT_EQ(units.shown[1].netPrice, units.shown[0].netPrice);
  EXPECT_NE(units.after, units.shown[1].netPrice);
}

TEST(EntryFields, ABlackFrameLosesItsPaintAndGetsABlackScreen) {
  EditorDesk desk;
  Row line = desk.addLine(desk.order);
  line.set(faccy, "BZBZNONE");
  desk.editor.open();
  desk.enter(entry::kColour, "BC");

  EXPECT_EQ(line[fcolor], "BC");
  // Both painted sides fall back to NO, so BZBZNONE becomes NONONONE, and the screen colour
  // changes along with the frame.
  EXPECT_EQ(line[faccy], "NONONONE");
  EXPECT_EQ(line[fscreenclr], "KS");
  EXPECT_THAT(desk.log(), HasSubstr("from WH to BC."));
}

TEST(EntryFields, CplusOnAUnitPageShowsTheColourItGaveTheUnit) {
  EditorDesk desk;
  Row line = desk.addLine(desk.order, {"NMULL", 60.5, 30});
  Row unit = desk.addUnit(desk.order, line, {"3121", 30, 30});
  desk.editor.open();
  unit.set(fpackname, "CPLUS");
  unit.set(fppackage, true);
  // No colour chosen yet on this order.
  desk.order.lastChosen().set("fcolor", "");
  // The package was put on the unit after the opening, so the pages have to be built again before
  // it can act. The black it brings goes to the unit only, and the line stays WH.
  desk.editor.rebuildPages();
  desk.editor.showPage(2);
  EXPECT_EQ(unit[fcolor], "BC");
  EXPECT_EQ(line[fcolor], "WH");
  EXPECT_EQ(desk.editor.field(entry::kColour).value(), "BC");
}

TEST(EntryFields, EachChangeOfALineIsLoggedInTheWordsOfTheTrade) {
  EditorDesk desk;
  Row line = desk.addLine(desk.order);
  line.set(flocation, "DEN");
  line.set(fmeasurety, "1");
  const Row other = desk.addLine(desk.order, {"3221", 30, 60});
  // The serial numbers are kept as text because the second line is later removed and replaced,
  // after which its row can no longer be relied on.
  const std::string serial = line[fserialno];
  const std::string otherSerial = other[fserialno];
  desk.editor.open();
  desk.enter(entry::kLocation, "KITCHEN");
  desk.enter(entry::kQuantity, "4");
  desk.enter(entry::kColour, "AD");
  desk.enter(entry::kMeasureType, "2");
  desk.editor.selectRow(1);
  // The first attempt to change the model is answered No, so the old row stays and only the log
  // tells of it. The second is answered Yes and gives a new row with its own serial number in the
  // same place, item 2.
  desk.prompts.answers = {Answer::No};
  desk.enter(entry::kModel, "3121");

  for (const std::string& expected : std::vector<std::string>{
           "Begin Work Order Detail session. Edit Mode is on. Serial # " + serial + ".",
           "Changed Location from DEN to KITCHEN for Serial # " + serial + ".",
           "Changed Quantity for Serial # " + serial + " from 1 to 4.",
           "Changed color for Model # 3121 Serial # " + serial + " from WH to AD.",
           "Changed Measure Type from 1 to 2 for Serial # " + serial + ".",
           "Changed to new line item. Serial # " + otherSerial + ".",
           "Aborted attempt to change/replace Model # 3221 Serial # " + otherSerial + ".",
       }) {
    EXPECT_THAT(desk.log(), HasSubstr(expected));
  }
  EXPECT_EQ(other[fmodelno], "3221");

  desk.prompts.answers = {Answer::Yes};
  desk.enter(entry::kModel, "3121");
  const Row replacing = desk.editor.line();
  EXPECT_EQ(replacing[fitemno], 2);
  EXPECT_THAT(desk.log(), HasSubstr("Removed Model # 3221 Serial # " + otherSerial + " for replacement."));
  EXPECT_THAT(desk.log(), HasSubstr("Selected new Model # 3121  Serial # " + replacing[fserialno] + "."));
}

TEST(EntryFields, BlackIsRefusedOnceForUnitsThatAreNotMadeInIt) {
  EditorDesk desk;
  const Row mull = addMull(desk, "3310");
  const Row unit = *desk.order.unitsOf(mull).first();
  desk.editor.open();

  desk.enter(entry::kColour, "BC");
  EXPECT_THAT(desk.prompts.titles(), testing::Contains("Color BC Restriction"));
  EXPECT_EQ(mull[fcolor], "WH");
  // The refusal keeps the colour but turns the 3310 unit into a 3010, which is why the same entry
  // goes through the second time.
  EXPECT_EQ(unit[fmodelno], "3010");
  desk.enter(entry::kColour, "BC");
  EXPECT_EQ(unit[fcolor], "BC");
}

TEST(EntryFields, OpeningRemembersTheFirstFramedWindowAndChangesNothingToSave) {
  EditorDesk desk;
  desk.order.state().geditmode = false;
  // This line comes first but has no frame, so the remembered colour must come from the window
  // after it.
  desk.addLine(desk.order, {"JAMBEXT", 12, 0});
  Row line = desk.addLine(desk.order);
  line.set(fcolor, "AD");
  line.set(fglstr, "30");
  line.set(faccy, "BZNO");
  Row lowerCase = desk.addLine(desk.order);
  lowerCase.set(fline, "tevr2");
  lowerCase.set(faccy, "BZNO");
  desk.editor.open();

  EXPECT_EQ(lowerCase[faccy], "BZNONONE") << "product lines are told in any case";
  EXPECT_EQ(desk.order.lastChosen().text("color"), "AD");
  EXPECT_EQ(desk.order.lastChosen().text("fglstr"), "30");
  // A short paint code is filled out on opening, BZNO to BZNONONE. That counts as tidying and not
  // as an edit, so the order is not marked as changed.
  EXPECT_EQ(line[faccy], "BZNONONE");
  EXPECT_FALSE(desk.order.state().gdirtydata);
}

TEST(EntryFields, OpeningRemembersOnlyALineOfAWholeStandardProductLine) {
  EditorDesk desk;
  desk.order.state().geditmode = false;
  desk.order.lastChosen().set("color", "WH");
  // None of these counts: two are only parts of a product line's code and the third is in lower
  // case. All have colour BC, so remembering any of them would replace the WH set above.
  for (const std::string_view piece : {"QARN", "EVR2", "qarn3"}) {
    Row line = desk.addLine(desk.order);
    line.set(fline, piece);
    line.set(fcolor, "BC");
  }
  desk.editor.open();
  EXPECT_EQ(desk.order.lastChosen().text("color"), "WH");

  Row standard = desk.addLine(desk.order);
  standard.set(fline, "QARN6");
  standard.set(fcolor, "AD");
  // The same editor is opened again, so that the added line is looked at; it is the only one with
  // a whole code, and its AD is remembered.
  desk.editor.open();
  EXPECT_EQ(desk.order.lastChosen().text("color"), "AD");
}

TEST(EntryFields, AQuantityOnATbarLineCountsItsStagesAsOneFrameAndLeavesItUnbatched) {
  PlantDesk desk;
  Row tbar = addMull(desk);
  tbar.set(ftbar, true);
  desk.editor.open();

  desk.enter(entry::kQuantity, "3");
  EXPECT_EQ(
      (std::array{tbar[favailbat], tbar[favailschd], tbar[favailcomp], tbar[favailship], tbar[favailinv]}),
      (std::array{3, 3, 3, 3, 3}));
  // This counter alone still counts both units, 3 x 2 = 6; the other five take the line as one
  // frame.
  EXPECT_EQ(tbar[favailbat2], 6);
  // Nothing of it is made, so no test of the plant's, with a batch date or without, takes it for batched.
  EXPECT_FALSE(somearebatched(desk.order, kByCounters, BatchWarning::Quiet));
  tbar.set(fbdate, Date(2026, 3, 9));
  EXPECT_FALSE(isBatched(tbar));
}

TEST(EntryFields, TheUnitCountTakesTheOptionsBackToTheirTopOnTheLinesPage) {
  EditorDesk desk;
  addMull(desk);
  desk.editor.open();
  desk.editor.showPage(2);
  // The opening may have left requests of its own, so they are cleared and the flag below can only
  // come from the focus.
  desk.editor.requests() = {};
  desk.editor.field(entry::kUnits).focus();
  EXPECT_TRUE(desk.editor.requests().scrollOptionsHome);
  // Compared by address: entering the unit count has left the unit's page, shown as page 2, for
  // the line's own.
  EXPECT_EQ(&desk.editor.activePage(), &desk.editor.linePage());
}

TEST(EntryFields, EnteringTheMeasureTypeOfALineWithoutUnitsTakesTheOptionsBackToTheirTop) {
  for (const int units : {0, 2}) {
    EditorDesk desk;
    Row line = desk.addLine(desk.order);
    // The count alone is set, with no unit rows added, so the behaviour turns on fnumunits.
    line.set(fnumunits, units);
    desk.editor.open();
    desk.editor.requests() = {};
    desk.editor.field(entry::kMeasureType).focus();
    EXPECT_EQ(desk.editor.requests().scrollOptionsHome, units == 0) << units << " units";
  }
}

TEST(EntryFields, AFirstLineWhoseModelIsNoLongerMadeIsEntitledButOfferedNoPackages) {
  EditorDesk desk;
  desk.order.lastChosen().set("fpackname", "QM");
  Row line = desk.addLine(desk.order);
  // The row is made as a current model and renumbered afterwards. Its package is blanked too, so
  // that the QM found after the opening must come from the last choice.
  line.set(fmodelno, "3199");
  line.setBlank(fpackname);
  desk.editor.open();

  EXPECT_TRUE(desk.editor.field(entry::kPackage).choices.empty());
  EXPECT_EQ(line[fpackname], "QM");
  EXPECT_TRUE(line[fppackage]);
}

TEST(EntryFields, ADoorHeldToItsBlindShowsTheLimitInItsHeightBox) {
  EditorDesk desk;
  desk.addLine(desk.order, {"6821", 71.5, 86});
  desk.editor.open();
  Row& line = desk.editor.line();
  line.set(fglassty1, "CL");
  line.set(flowe, "270");
  line.set(fblind, "W");
  // Makes sure that the door is still taller than the limit of 82; otherwise the check below would
  // prove nothing.
  ASSERT_GT(line[fvermfsize], 82);
  checkforblindsizerestrictions(desk.editor);
  EXPECT_EQ(line[fvermfsize], 82);
  EXPECT_EQ(desk.editor.field(entry::kHeight).text, "82.0000");
  EXPECT_EQ(desk.prompts.messages.back().title, "Interior Blinds");
}

// Picking the blind holds the door to it, and the size boxes then take the line's sizes again from what they
// show: the height box's "82.0000" is read as decimal inches, an entered height of 82 that a rough opening
// nets to 81.5, and the boxes go on in decimal inches.
TEST(EntryFields, ABlindPickedForATallDoorIsTakenAgainFromItsHeightBoxInDecimalInches) {
  EditorDesk desk;
  Row door = desk.addLine(desk.order, {"6821", 71.5, 86});
  door.set(fglassty1, "CL");
  door.set(flowe, "270");
  door.set(fgrid, "N");
  // With this measure type the entered height is a rough opening, so the made height comes out
  // half an inch less: 82 gives 81.5.
  door.set(fmeasurety, "1");
  desk.editor.open();
  Row& line = desk.editor.line();
  ASSERT_EQ(line[fversize], 86);
  Prompt* blinds = desk.editor.linePage().find("optFblind");
  ASSERT_NE(blinds, nullptr);
  blinds->focus();
  blinds->setValue("W");
  ASSERT_TRUE(blinds->change());
  blinds->leave();
  EXPECT_EQ(line[fblind], "W");
  EXPECT_EQ(line[fversize], 82);
  EXPECT_EQ(line[fvermfsize], 81.5);
  // Decimal inches are written in 8 characters.
  EXPECT_EQ(desk.editor.field(entry::kHeight).text, " 82.0000");
}

TEST(SizeReadouts, CaptionsAndSizesGoByTheBuild) {
  EditorDesk desk;
  Row line = desk.addLine(desk.order, {"3121", 47.5, 36});
  line.set(fhorgl1, 21.25);
  line.set(fhorgl2, 20);
  line.set(fglass, 3);
  line.set(foperate, 2);
  SizeReadouts sizes = sizeReadouts(desk.session, line);
  EXPECT_EQ(sizes.frame.width, "47 1/2");
  // The height is part of the joined text and adds nothing to it, because no glass height was set.
  // The read-outs are a snapshot, so they are taken again after each change of the row.
  EXPECT_EQ(sizes.lite1.caption + sizes.lite1.width + sizes.lite1.height, "Center:21 1/4");

  line.set(forientn, "P");
  line.set(fshelf, true);
  line.set(fhorshelf, 30);
  sizes = sizeReadouts(desk.session, line);
  EXPECT_EQ(sizes.lite1.caption + sizes.lite1.width + sizes.screen.caption, "Glass Shelf:30");

  line.set(fmodelno, "3121-VC");
  line.set(fvent_exct, true);
  sizes = sizeReadouts(desk.session, line);
  // For this vent the first lite is blank, though fhorgl1 still holds 21.25, and only the second
  // is shown.
  EXPECT_EQ(sizes.lite1.width + "|" + sizes.lite2.width, "|20");

  // A vent sold alone shows its sash as the size made, with the model's allowance on the frame's leg.
  Table& models = desk.changeReference(kxwin::table);
  for (const char* orientation : {"O", "S"}) {
    Row vent = models.find(kxwin::FMODELNO, "3121")->copy();
    vent.set(kxwin::fmodelno, std::string("3121-V") + orientation);
    vent.set(kxwin::forientn, orientation);
    vent.set(kxwin::fsashadjh, 0.5);
    vent.set(kxwin::fsashadjv, 0.25);
    models.append(vent);
  }
  line.set(fvent_exct, false);
  line.set(fhorsash1, 10);
  line.set(fhorsash2, 20.5);
  line.set(fmodelno, "3121-VO");
  sizes = sizeReadouts(desk.session, line);
  // For orientation O the allowance goes on the width, 47.5 + 0.5 = 48, and the sash gives the
  // height, 20 1/2.
  EXPECT_EQ(sizes.frame.width + " x " + sizes.frame.height, "48 x 20 1/2");
  EXPECT_EQ(sizes.lite1.width + sizes.lite2.width + sizes.screen.width, "");
  line.set(fmodelno, "3121-VS");
  sizes = sizeReadouts(desk.session, line);
  // For orientation S the two change roles: the sash gives the width, and the height is 36 + 0.25
  // = 36 1/4.
  EXPECT_EQ(sizes.frame.width + " x " + sizes.frame.height, "20 1/2 x 36 1/4");

  // An added mull shows its stored glass lite 1 and screen like any line, but not the item numbers that its
  // page keeps where a window keeps the glass of lite 2.
  Row mull = desk.addLine(desk.order, {"ADDMULL", 0, 0});
  mull.set(fhorgl1, 10);
  mull.set(fvergl1, 20);
  mull.set(fhorscrn, 11);
  mull.set(fverscrn, 21);
  mull.set(fhorgl2, 1);
  mull.set(fvergl2, 2);
  sizes = sizeReadouts(desk.session, mull);
  EXPECT_EQ(sizes.lite1.caption + sizes.lite1.width + " x " + sizes.lite1.height, "Glass Size:10 x 20");
  EXPECT_EQ(sizes.screen.caption + sizes.screen.width + " x " + sizes.screen.height, "Screen Size:11 x 21");
  EXPECT_EQ(sizes.lite2.width + sizes.lite2.height, "");
}

TEST(LiteCoatings, ALiteGetsACoatingOfItsOwnOnlyWhereItsGlassNeedsOne) {
  EditorDesk desk;
  // Emptied, so that the three rows added here alone decide which glass comes with which coating.
  Table& grid = desk.emptyTable(igagrid::table);
  for (const auto& [type, coating, standsInFor] :
       {std::tuple{"42", "366", ""}, {"CL", "366", ""}, {"BZ", "270", "366 340"}}) {
    Row glass = grid.append();
    glass.set(igagrid::fglassty, type);
    glass.set(igagrid::flowe, coating);
    glass.set(igagrid::fsub_for, standsInFor);
  }
  Row line = desk.addLine(desk.order);
  // The line's coating is 366N. Glass 42 takes its listed 366, BZ takes 270 because that row
  // stands in for 366, CL is left blank although it is listed with 366, and XX, which has no row,
  // keeps what it had.
  for (const auto& [type, coating] : {std::pair{"42", "366"}, {"CL", ""}, {"BZ", "270"}, {"XX", "180"}}) {
    line.set(fglassty2, type);
    // Set again for each glass, so that a coating left alone can be told from one that was
    // blanked.
    line.set(flowe2, "180");
    updatelowe(desk.session, line, "366N");
    EXPECT_EQ(line[flowe2], coating) << type;
  }
}

TEST(LiteCoatings, TripleCoatingsHaveDualCounterparts) {
  // The final N is not simply carried over: 3C1N gives 366N and BC1 gives 340, but BC1N has no
  // counterpart and gives an empty text.
  for (const auto& [triple, dual] : {std::pair{"3C1N", "366N"},
                                     {"BC1", "340"},
                                     {"BC1N", ""},
                                     {"DC1", ""},
                                     {"I85N", "452N"},
                                     {"I89", "366"}}) {
    EXPECT_EQ(comconvertlowe(0, triple), dual) << triple;
  }
  // The first argument matters too: the code that gives 366N with 0 gives nothing with 3.
  EXPECT_EQ(comconvertlowe(3, "3C1N"), "");
}

}  // namespace
}  // namespace rvde
