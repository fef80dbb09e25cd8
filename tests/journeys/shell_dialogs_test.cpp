/*
 * Plays small modal dialogs as a user would: one-value prompts, button messages, the parts search
 * and the dealer item list with its import and its picker. A dialog is opened inside user.start,
 * which comes back while the dialog still waits, so keys, clicks and checks can follow from the
 * test body. The answer reaches the captured variable only once the dialog has closed, so a test
 * reads it after the closing key. Session, tables and files come from the shared Workstation,
 * while the box layout is checked as plain arithmetic without a screen.
 */
#include <gmock/gmock.h>

#include <functional>
#include <utility>

#include "dealers/ui/dealer_items_form.h"
#include "dealers/ui/parts_search.h"
#include "platform/os/files.h"
#include "schema/dealer_lists.h"
#include "schema/kxitm.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "support/user.h"
#include "support/workstation.h"
#include "widgets/small_dialogs.h"

namespace rvde {
namespace {

using forms::Click;
using forms::Key;

// Joins the two halves of the stage: prompts raised through the desk are shown to the user object,
// which answers them. The join is made in the constructor body because both members must exist by
// then.
struct SmallDialogs : testing::Test {
  SmallDialogs() { desk.prompts.screen = &user.prompts(); }

  Workstation desk;
  User user;
};

TEST_F(SmallDialogs, OneValuePromptAnswersTheValueOrNothing) {
  std::optional<Value> answer;
  // The answer is cut to five characters and put in capitals: "casement" comes back as "CASEM".
  user.start([&] { answer = comget1data(desk.session, {"Search for...", "", 5, "!"}); });
  user.type("casement");
  user.shot("one_value");
  user.press(Key::Enter);
  EXPECT_EQ(answer, Value("CASEM"));

  user.start([&] {
    answer = comget1data(desk.session, {"Enter Mileage", 0, 2, "", ValueRequest::Cancel::Hidden});
  });
  // With Cancel hidden, Escape leaves the prompt open, so the typing that follows still reaches it
  // and Enter ends it with 12.5.
  user.press(Key::Escape);
  user.type("12.5");
  user.press(Key::Enter);
  EXPECT_EQ(answer, Value(12.5));

  // The prompt starts from true, yet Escape must give no value at all. The variable still holds
  // 12.5 from before, so nullopt can only come from this call.
  user.start([&] { answer = comget1data(desk.session, {"Rush?", true}); });
  user.press(Key::Escape);
  EXPECT_EQ(answer, std::nullopt);
}

TEST_F(SmallDialogs, TheOneValuePromptAloneEndsOnlyByItsButtons) {
  // Each opener is paired with whether its form shows a close box. Escape ends all three, with or
  // without one.
  const std::pair<std::function<void()>, bool> dialogs[] = {
      {[this] {
         comget1data(desk.session, {"Search for...", "", 5, "!"});
       },
       false},
      {[this] { commessageeditbox(desk.session, "Send the EDT file 1001.txt to orders@plant.example"); },
       true},
      {[this] { comshowformulahelp(desk.session, "$ stands for the price."); }, true},
  };
  for (const auto& [open, hasCloseBox] : dialogs) {
    user.start(open);
    EXPECT_EQ(user.seesCloseBox(), hasCloseBox) << user.frontForm();
    user.press(Key::Escape);
    EXPECT_TRUE(user.hasEnded()) << user.frontForm();
  }
}

TEST_F(SmallDialogs, ButtonMessageAnswersThePlaceOfItsButton) {
  // The empty label in the middle still takes up a place. Places count from 1, so "Windows &
  // Screens" answers 3 and not 2, which leaves 0 free to mean Escape.
  const ButtonMessage message{"Paint", "Q", "What is to be painted?", {"Windows", "", "Windows & Screens"}};
  int pressed = -1;
  user.start([&] { pressed = exmsgbox(desk.session, message); });
  user.shot("button_message");
  user.click("Windows & Screens");
  EXPECT_EQ(pressed, 3);
  user.start([&] { pressed = exmsgbox(desk.session, message); });
  user.press(Key::Escape);
  EXPECT_EQ(pressed, 0);
}

// The signs lie in "PicsandLogos" before the data directory's first "DATA\", found in any case and also where
// it ends a longer folder's name.
TEST_F(SmallDialogs, AButtonMessageTakesItsSignBeforeTheFirstDataOfTheDataDirectory) {
  const std::filesystem::path root = desk.files().root();
  const std::filesystem::path data = root / "MYDATA" / "KTR" / "DATA";
  // The recursive copy creates the last folder itself but not the ones above it, so these have to
  // exist first.
  std::filesystem::create_directories(data.parent_path());
  std::filesystem::copy(desk.session.gdatadir(), data, std::filesystem::copy_options::recursive);
  // Both pairs are built before the loop switches the database, so the first holds the folder in
  // use at the start. In the second, the first "DATA\" is the end of "MYDATA\", which leaves
  // root\MY.
  for (const auto& [folder, sign] : {std::pair{desk.session.gdatadir(), root / "KTR" / "PicsandLogos"},
                                     std::pair{data, root / "MY" / "PicsandLogos"}}) {
    useDatabase(desk.session, folder);
    user.start([&] { exmsgbox(desk.session, {"Paint", "q", "What is to be painted?", {"Ok"}}); });
    EXPECT_EQ(user.the<forms::Picture>("sign").style().file, sign / "question.png");
    user.press(Key::Escape);
  }
}

TEST(ButtonMessageMeasures, TheBoxSizesItselfToItsMessageAndItsRowsOfButtons) {
  using Area = ButtonMessageMeasures::Area;
  struct Case {
    const char* what;
    // Filled in this order: the pixel widths of the message's lines, letter height, icon width,
    // the places of the buttons in use, then button width and height.
    ButtonMessageParts parts;
    Area message;
    // Each button's place with its area, given as left, top, width and height. Places 0 to 3 make
    // up the first row and 4 to 7 the second. With 12 pixels between buttons, three of 150 start
    // at 12, 174 and 336, and the box ends at 336 + 150 + 12 = 498.
    std::vector<std::pair<int, Area>> buttons;
    int width;
    int height;
  };
  // Letters 15 high, an icon 48 wide and buttons 30 high.
  const Case cases[] = {
      {"one short line and three buttons in one centred row",
       {{50}, 15, 48, {0, 1, 2}, 150, 30},
       {199, 40, 200, 33},
       {{0, {12, 97, 150, 30}}, {1, {174, 97, 150, 30}}, {2, {336, 97, 150, 30}}},
       498,
       139},
      {"a line of 700 pixels wraps into three lines of a 350-pixel area",
       {{700}, 15, 48, {0}, 130, 30},
       {86, 40, 350, 67},
       {{0, {146, 131, 130, 30}}},
       423,
       173},
      {"buttons only in the second row stand below the room of a first",
       {{150, 20}, 15, 48, {4, 5, 6, 7}, 150, 30},
       {280, 40, 200, 50},
       {{4, {12, 156, 150, 30}},
        {5, {174, 156, 150, 30}},
        {6, {336, 156, 150, 30}},
        {7, {498, 156, 150, 30}}},
       660,
       198},
      {"an empty message without buttons", {{}, 15, 48, {}, 100, 30}, {87, 40, 0, 0}, {}, 73, 12},
  };
  for (const Case& given : cases) {
    const ButtonMessageMeasures measures = measureButtonMessage(given.parts);
    EXPECT_EQ(measures.message, given.message) << given.what;
    EXPECT_EQ(measures.buttons, given.buttons) << given.what;
    EXPECT_EQ(measures.width, given.width) << given.what;
    EXPECT_EQ(measures.height, given.height) << given.what;
  }
}

TEST_F(SmallDialogs, PartsSearchOffersOnlyWhatIsForSale) {
  Table& parts = desk.emptyTable(kxitm::table);
  // KEEPER sorts between the two parts for sale, so one Down from BALANCE would stop on it if it
  // were listed.
  for (const auto& [number, forSale] : {std::pair("BALANCE", "T"), {"KEEPER", "F"}, {"LATCH", "T"}}) {
    Row part = parts.append();
    part.set(kxitm::fpartno, number);
    part.set(kxitm::fforsale, forSale);
  }
  std::string picked;
  for (const Key key : {Key::Enter, Key::F12}) {
    user.start([&] { picked = combrowmods(desk.session); });
    user.press(Key::Down);
    user.shot("parts_search");
    user.press(key);
    // The F12 round starts with "LATCH" still in the variable, so the empty string shows that
    // leaving the search overwrites an earlier pick.
    EXPECT_EQ(picked, key == Key::Enter ? "LATCH" : "");
  }
}

TEST_F(SmallDialogs, DealerItemsAreEditedAtOnceAndEmptyOnesDropped) {
  Table& items = desk.session.table(dealeritems::table);
  items.append().set(dealeritems::facctname, "DEMO2");
  user.start([&] { editdealeritems(desk.session); });
  // The list shows the account's own three items; the DEMO2 row just appended is not among them.
  EXPECT_EQ(user.rows("").size(), 3);
  user.click("Add New Item");
  user.fill("Item Type", "labor");
  user.fill("Code", "trim");
  user.fill("Description", " Trim one opening");
  user.fill("Amount", "42.5");
  user.shot("dealer_items");

  user.fill("search", "none");
  user.answer("Cannot find CodeNONE");
  user.fill("search", "ha");
  user.click("Delete Existing Item");
  user.answer("Delete Item Type LABOR Code HAUL ?", Answer::Yes);
  user.click("Add New Item");
  // Only the type is entered before Escape, so this item is dropped when the form closes.
  user.type("Item Type", "labor");
  user.press(Key::Escape);

  // Three own items and DEMO2's make 4; TRIM adds one, HAUL is deleted and the unfinished item is
  // gone, which gives 4 again.
  EXPECT_EQ(items.rows().count(), 4);
  const Row added = items.find(dealeritems::FCODE, "TRIM").value();
  // Text is stored in capitals and without its leading blank.
  EXPECT_EQ(added[dealeritems::fdesc], "TRIM ONE OPENING");
  EXPECT_EQ(added[dealeritems::fprice], 42.5);
}

TEST_F(SmallDialogs, LeavingTheItemSearchEmptyStillListsTheItemsByTypeAndCode) {
  user.start([&] { editdealeritems(desk.session); });
  // Rows count from 0: code order is DOOR, HAUL, RETRO, so row 1 changes only if the empty search
  // really sorts the list anew.
  ASSERT_EQ(user.cell("", 1, "Code"), "HAUL") << "in code order at first";
  user.fill("search", "");
  // By type and code: INSTALL DOOR, INSTALL RETRO, LABOR HAUL.
  EXPECT_EQ(user.cell("", 1, "Code"), "RETRO");
  EXPECT_EQ(user.cell("", 2, "Code"), "HAUL");
  user.press(Key::Escape);
}

TEST_F(SmallDialogs, TheItemImportOffersCsvFilesByName) {
  user.start([&] { editdealeritems(desk.session); });
  user.click("Import Items");
  user.click("Browse");
  EXPECT_EQ(desk.prompts.fileRequest.title, "Select Import Items file");
  EXPECT_EQ(desk.prompts.fileRequest.kindOfFiles, "Import Text File (csv)");
  user.click("Start the Import");
  user.answer(
      "Could not open the Import File. Make sure that it is not being used by another application and "
      "then try again.");
}

// The import shows the table again limited to the login account's rows, as the list shows it before: items
// of another account neither become visible in this account's list nor fall to its clean-up on Exit.
TEST_F(SmallDialogs, AfterAnImportOnlyTheAccountsOwnItemsAreListed) {
  Row foreign = desk.session.table(dealeritems::table).append();
  // Apart from its account the row is blank, so the clean-up on Exit would take it if the import
  // left it in view.
  foreign.set(dealeritems::facctname, "DEMO2");
  const std::filesystem::path file = desk.files().root() / "items.csv";
  writeFile(file, "LABOR,L100,Install one retrofit window,185.00\r\n");
  user.start([&] { editdealeritems(desk.session); });
  EXPECT_EQ(user.rows("").size(), 3);
  user.click("Import Items");
  // The path has to be set before Browse, which takes it as the user's choice of file.
  desk.prompts.chosenPath = file;
  user.click("Browse");
  user.click("Start the Import");
  user.answer("Import action has been completed.");
  EXPECT_EQ(user.rows("").size(), 4) << "the account's three and the one imported, not DEMO2's";
  user.click("Exit");
  EXPECT_FALSE(foreign.isDeleted()) << "DEMO2's empty row is not this account's to clear away";
}

TEST_F(SmallDialogs, TheItemImportStaysOnTop) {
  user.start([&] { editdealeritems(desk.session); });
  user.click("Import Items");
  // Makes sure the import form is in front, as the next check asks about whichever form that is.
  ASSERT_EQ(user.frontForm(), desk.session.caption("Import Dealer Items"));
  EXPECT_TRUE(user.form().isOnTop());
}

TEST_F(SmallDialogs, APickedDealerItemFillsTheAccessory) {
  const OpenOrder& order = desk.newOrder();
  // DEMO2's items are not offered to DEMO, though DEMO and the part 2LAB spell the key of its LAB item.
  Row foreign = desk.session.table(dealeritems::table).append();
  foreign.set(dealeritems::facctname, "DEMO2");
  foreign.set(dealeritems::fcategory, "LAB");
  foreign.set(dealeritems::fcode, "ZZ1");
  // CAULK matches no item type, LABORS is longer than the type LABOR, and 2LAB joined to DEMO
  // gives "DEMO2LAB", the same letters as DEMO2 joined to LAB.
  for (const char* part : {"CAULK", "LABORS", "2LAB"}) {
    user.start([&] {
      EXPECT_EQ(pickDealerItem(desk.session, desk.addAccessory(order, part, 9)), DealerItemOffer::NoItems);
    });
    ASSERT_TRUE(user.hasEnded()) << part;
  }

  const Row labour = desk.addAccessory(order, "LABOR", 9);
  // The inner expectation runs only when the double click below ends the pick.
  user.start([&] { EXPECT_EQ(pickDealerItem(desk.session, labour), DealerItemOffer::Picked); });
  EXPECT_EQ(user.text(""), "LABOR");
  user.clickCell("", 1, "Code", Click::Double);
  // The description begins with the item's code, hence HAUL twice. The price goes to fnetaddon,
  // and famount is 0.
  EXPECT_EQ(labour[fdescript], "HAUL HAUL AWAY ONE OLD UNIT");
  EXPECT_EQ(labour[fnetaddon], 25);
  EXPECT_EQ(labour[famount], 0);
}

TEST_F(SmallDialogs, ItemsWhoseTypeBeginsWithTheAccessorysPartAreOffered) {
  // The lookup compares as far as the part number reaches: LABOR items serve the part LAB.
  const OpenOrder& order = desk.newOrder();
  const Row accessory = desk.addAccessory(order, "LAB", 9);
  user.start([&] { pickDealerItem(desk.session, accessory); });
  // The list must be open before its text can be read; a part without items ends the call at once.
  ASSERT_FALSE(user.hasEnded());
  EXPECT_EQ(user.text(""), "LABOR");
  user.press(Key::Escape);
}

}  // namespace
}  // namespace rvde
