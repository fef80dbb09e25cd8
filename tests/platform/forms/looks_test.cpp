// Pictures on buttons and in headings, faces of type, instructions in choosers, and forms that stay on top.

#include <gmock/gmock.h>

#include "platform/tables/table.h"
#include "support/project_folders.h"
#include "support/user.h"

namespace rvde {
namespace {

using namespace forms;
using testing::IsSupersetOf;

// Checks how forms look by measuring them: the edges of controls and cells in pixels, the widths
// of text, scroll positions and which form lies over which. A test builds its own user and, where
// it needs them, its own forms, so the tests share nothing but the constants and the image helper.
// Controls are laid out and the form opened before anything is measured. Where a prompt or a
// second form would hold up the test, it is begun through the user's start, which lets the test
// act while it is open.
constexpr TextField kModel{"model", 8};
constexpr LogicalField kTicked{"ticked"};

// Builds the path from the source folder, so it does not depend on where the tests are run from.
// It does not check that the picture exists.
std::filesystem::path shippedImage(std::string_view name) {
  return sourceFolder() / "sample" / "images" / name;
}

TEST(Looks, APictureButtonAndAPictureHeadingShowTheirPicturesInPlaceOfWords) {
  User user;
  Form form("Pictures");
  Button flip;
  flip.named("Flip").picture(shippedImage("redarrow32.bmp")).pressedPicture(shippedImage("redarrow32b.bmp"));
  Button log;
  log.named("Transaction Log").picture(shippedImage("tranlog.png"));
  Label note("GRIDS");
  note.face("Arial").bold().points(20);
  DataGrid grid;
  Table pieces = Table::inMemory({kTicked, kModel});
  for (const char* model : {"3110", "3120"}) pieces.append().set(kModel, model);
  grid.named("pieces").lines(3).columns(
      {{.heading = "Sel", .field = kTicked, .editable = true, .headingPicture = shippedImage("ok.png")},
       {.heading = "Model #", .field = kModel}});
  grid.setRows(pieces, pieces.rows());
  form.layOut(Column{Across{flip, log, note, Space{}}, grid});
  user.open(form);
  // A picture alone is a tile around it: no narrower than the 32 pixels it draws, and no wider than a word.
  for (const char* button : {"Flip", "Transaction Log"}) {
    // An area includes both its edges, so right - left is one less than the width: a difference of
    // 32 means 33 pixels drawn.
    const User::Area drawn = user.areaOf(button);
    EXPECT_GE(drawn.right - drawn.left, 32) << button;
    EXPECT_LT(drawn.right - drawn.left, 84) << button;
  }
  user.shot("picture_button_and_heading");
  form.close();
}

TEST(Looks, AKeyAloneOnTheFirstLineOfACaptionStandsOverTheWords) {
  User user;
  Form form("Keys");
  Button beside("[F2]  Settings");
  Button over("[F2]\nSettings");
  // The two captions hold the same words, so the buttons get names of their own to be found by.
  beside.named("beside");
  over.named("over");
  form.layOut(Column{Across{beside, over, Space{}}});
  user.open(form);
  const User::Area besideArea = user.areaOf("beside");
  const User::Area overArea = user.areaOf("over");
  EXPECT_LT(overArea.right - overArea.left, besideArea.right - besideArea.left);
  EXPECT_GT(overArea.bottom - overArea.top, besideArea.bottom - besideArea.top);
  user.shot("key_over_words");
  form.close();
}

TEST(Looks, SizesInPixelsAreDrawnToThePixelAndARuleStandsBesideItsBox) {
  User user;
  Form form("Pixels");
  TextBox pieces;
  pieces.named("Pieces").pixelsWide(60);
  Rule rule;
  rule.named("Rule");
  Label note("Measured tip to tip\rThe overall thickness", TextStyle::Plain);
  note.named("Note").wraps().align(Align::Centre).pixelsWide(296).pixelsHigh(38);
  ListBox list;
  list.named("Lines").lines(3).columns(
      {{.heading = "Ln#", .pixels = 24}, {.heading = "Model", .pixels = 69}, {.heading = "Mfg"}});
  list.setRows({{"1", "3121", "KTR"}});
  form.layOut(Column{Across{pieces, rule, Space{}}, Across{note, Space{}}, Width(400, list)});
  user.open(form);
  const User::Area box = user.areaOf("Pieces");
  const User::Area line = user.areaOf("Rule");
  // The 1 is added because left and right are both pixels of the box: 60 pixels from 10 would end
  // at 69.
  EXPECT_EQ(box.right - box.left + 1, 60);
  const User::Area noted = user.areaOf("Note");
  EXPECT_EQ(noted.right - noted.left + 1, 296);
  EXPECT_EQ(noted.bottom - noted.top + 1, 38);
  EXPECT_EQ(line.right - line.left + 1, 1);
  EXPECT_GT(line.left, box.right);
  EXPECT_EQ(line.bottom - line.top, box.bottom - box.top);
  // The first pair is spelled out because the list's type is deduced from it; the second can then
  // be plain braces.
  for (const auto& [heading, pixels] : {std::pair{"Ln#", 24}, {"Model", 69}}) {
    const auto [left, right] = user.cellEdges("Lines", 0, heading);
    EXPECT_EQ(right - left + 1, pixels) << heading;
  }
  const auto [left, right] = user.cellEdges("Lines", 0, "Mfg");
  // Of the list's 400 pixels, 24 and 69 are taken, which leaves 307. Asking for more than 200
  // leaves room for borders and the like.
  EXPECT_GT(right - left + 1, 200) << "the column without a width takes the rest";
  form.close();
}

TEST(Looks, ANotesBoxOfHalfALineMoreIsHalfwayBetweenTheWholeLinesAround) {
  User user;
  Form form("Notes");
  std::array<MemoBox, 3> boxes;
  for (int box = 0; box < 3; ++box) boxes[box].named(std::to_string(box + 4)).halfLines(box + 4);
  form.layOut(Column{boxes[0], boxes[1], boxes[2], Space{}});
  user.open(form);
  const auto height = [&](const char* box) {
    const User::Area area = user.areaOf(box);
    return area.bottom - area.top;
  };
  // The boxes get 4, 5 and 6 half lines, that is 2, 2.5 and 3 lines, so the first has to match a
  // box set to 2 whole lines.
  EXPECT_EQ(boxes[0].style().halfLines, MemoBox().lines(2).style().halfLines);
  const int halfALine = height("5") - height("4");
  EXPECT_GT(halfALine, 3);
  // A line with an odd number of pixels cannot be halved evenly: 17 gives steps of 8 and 9, hence
  // the tolerance of 1.
  EXPECT_NEAR(height("6") - height("5"), halfALine, 1);
  form.close();
}

TEST(Looks, AControlThatScrollsByItsOwnRuleIsNotBroughtIntoViewAndTheUsersScrollingIsAnEvent) {
  User user;
  Form form("Scrolling");
  Panel sheet;
  // The sheet is given the boxes while the vector still grows. Holding them by pointer keeps each
  // box at its address when the vector moves its contents.
  std::vector<std::unique_ptr<TextBox>> boxes;
  for (int box = 0; box < 80; ++box) {
    boxes.push_back(std::make_unique<TextBox>());
    boxes.back()->named("Box " + std::to_string(box));
    sheet.add(Element(*boxes.back()));
  }
  boxes[41]->scrollsOnArrival(false);
  form.layOut(Column{Scroll(Element(sheet))});
  user.open(form);
  boxes[40]->enter();
  user.areaOf("Box 40");
  const int afterTheUsual = sheet.scrollTop();
  EXPECT_GT(afterTheUsual, 0) << "an ordinary box is brought into view";
  user.press(Key::Tab);
  EXPECT_EQ(user.focused(), "Box 41");
  user.areaOf("Box 41");
  EXPECT_EQ(sheet.scrollTop(), afterTheUsual);
  EXPECT_GT(boxes[41]->topInScroll(), boxes[40]->topInScroll());
  // Stays 0 unless the handler runs, which is how the scroll made in code is told from the turn of
  // the wheel. The handler stores the position it sees, so the last check fails if it is called
  // too early.
  int scrolled = 0;
  sheet.onScroll([&] { scrolled = sheet.scrollTop(); });
  sheet.scrollTo(boxes[41]->topInScroll());
  EXPECT_EQ(sheet.scrollTop(), boxes[41]->topInScroll());
  EXPECT_EQ(scrolled, 0) << "a scroll made in code is no event";
  user.turnWheel("Box 41", 1);
  EXPECT_GT(sheet.scrollTop(), boxes[41]->topInScroll());
  EXPECT_EQ(scrolled, sheet.scrollTop()) << "the event comes once the view has moved";
  form.close();
}

TEST(Looks, AFaceThatTheComputerLacksGivesWayToItsMetricTwin) {
  User user;
  const auto widthIn = [](std::string face) {
    Label label;
    label.face(std::move(face)).points(12);
    return label.widthOf("Double Hung 3110 GRIDS");
  };
  EXPECT_EQ(widthIn("Arial"), widthIn("Liberation Sans"));
  EXPECT_EQ(widthIn("Times New Roman"), widthIn("Liberation Serif"));
  // Guards the two checks above, which would also pass if all these names gave way to one and the
  // same face.
  EXPECT_NE(widthIn("Times New Roman"), widthIn("Arial"));
}

TEST(Looks, AFolderChooserShowsItsInstructionUnderItsTitle) {
  User user;
  std::optional<std::filesystem::path> chosen;
  // The chooser waits for an answer, so it is started apart from the test body, which reads its
  // texts and then answers with no path.
  user.start([&] {
    chosen = user.prompts().chooseFolder({.title = "Select Location of Transfer File",
                                          .instruction = "Select the Transfer Files Drive and folder."});
  });
  EXPECT_THAT(user.chooserTexts(), IsSupersetOf({"Select Location of Transfer File",
                                                 "Select the Transfer Files Drive and folder."}));
  user.choosePath(std::nullopt);
  EXPECT_EQ(chosen, std::nullopt);
}

/// A modeless list that stays on top, a modeless lookup opened after it, and a message that the lookup shows.
TEST(Looks, AFormThatStaysOnTopStaysInFrontOfThoseOpenedAfterItButNotOfTheirMessages) {
  User user;
  Form list("Code 999 Work Orders");
  Form lookup("Display or Create a Work Order");
  list.staysOnTop();
  list.layOut(Column{"Double-Click on a Grid Line"});
  lookup.layOut(Column{"Order number"});
  lookup.key(Key::F5, [] { Application::current().prompts().tell("Sorry!", "Cannot locate Account Name:"); });
  user.start([&] {
    list.show();
    lookup.runBeside();
  });
  // Having the keys and lying on top are separate: the lookup answers to F5 although the list
  // covers it.
  EXPECT_EQ(user.frontForm(), "Display or Create a Work Order") << "the later form has the keys";
  EXPECT_TRUE(list.liesOver(lookup));
  EXPECT_FALSE(lookup.liesOver(list));
  user.press(Key::F5);
  ASSERT_EQ(user.frontForm(), "Sorry!");
  EXPECT_TRUE(user.form().liesOver(list)) << "a message is answered in front of all";
  user.answer("Sorry!");
  EXPECT_TRUE(list.liesOver(lookup));
  // Both forms are closed before the test returns, because they are locals that the started action
  // uses by reference.
  lookup.close();
  list.close();
  user.stop();
}

TEST(Looks, TheWaitWindowStandsAloneOnTopAndStepsAsideForAMessage) {
  User user;
  Prompts& prompts = user.prompts();
  constexpr std::string_view kUpdating = "Please wait while updating database . . .";
  user.start([&] {
    prompts.openWaitWindow(kUpdating);
    // The action pauses here with the wait window in front, which gives the test time to inspect
    // it. The Enter pressed below lets the action go on to the message.
    prompts.waitWithNotice("", 0);
    prompts.tell("Database", "Could not be saved.");
    prompts.closeWaitWindow();
  });
  // Stops the test if another form is in front, since the checks that follow ask about whichever
  // form that is.
  ASSERT_EQ(user.frontForm(), kUpdating);
  EXPECT_EQ(user.form().placement(), Placement::OwnWindow);
  EXPECT_FALSE(user.titleBar().shown);
  EXPECT_TRUE(user.form().isOnTop());
  EXPECT_TRUE(user.form().isCentredOnScreen());
  user.shot("wait_window");
  user.press(Key::Enter);
  EXPECT_EQ(user.frontForm(), "Database") << "the message is not hidden behind it";
  user.answer("Database");
  EXPECT_TRUE(user.hasEnded());
}

}  // namespace
}  // namespace rvde
