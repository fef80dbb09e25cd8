/*
 * Drives the deferred-screen dialogs as a user would: the picker of route lists and manifests, the
 * date prompt, the posting choice, and the part search behind the sub-unit model box. A test hands
 * the dialog call to user.start, which comes back while the dialog is still open, and then reads
 * the screen and presses keys. The lambda stores the dialog's return value in a local variable, so
 * that variable holds the answer only once a key or button has closed the dialog. The picker
 * builds its choices from table files in the installation's gshipdir, so shipList has to run
 * before start.
 */
#include "deferred_screens/ui/screen_dialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "option_controls/units/unit_controls.h"
#include "platform/os/files.h"
#include "schema/kxitm.h"
#include "schema/ship_lists.h"
#include "session/installation.h"
#include "support/option_desk.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;

class ScreenDialogs : public testing::Test {
 protected:
  // The dialogs ask through desk.prompts, so it has to point at this user's screen before a test
  // body opens one.
  ScreenDialogs() { desk.prompts.screen = &user.prompts(); }
  // Members are destroyed after this body, desk first and user last. Stopping here ends a dialog
  // left open, for example by a failed ASSERT, while the desk it works on still exists.
  ~ScreenDialogs() override { user.stop(); }

  // Writes a list table with a single row. Route, delivery date and delivery number are not stored
  // in the row: the picker reads them from the file name, so a test chooses them through name, and
  // only dealer and through date come from the row.
  void shipList(std::string_view name, std::string_view dealer, Date through) {
    const std::filesystem::path folder = makeFolder(desk.session.installation().gshipdir);
    Table list =
        Table::create(folder / (std::string(name) + ".dbf"), shiplist::table.layout(), shiplist::table.tags);
    Row first = list.append();
    first.set(shiplist::fdealers, dealer);
    first.set(shiplist::freqthru, through);
  }

  User user;
  Workstation desk{sample::Kind::Plant};
};

TEST_F(ScreenDialogs, ThePickerDecodesAListsNameAndKeepsTheCallersDateForScreens) {
  // The name carries month and day but no year. With the clock at 20 December 2026, 0103 is read
  // as 3 January 2027, the coming one; XYZ is the route and 004 the delivery number.
  desk.clock.set(DateTime(Date(2026, 12, 20), 9, 0));
  shipList("XYZ0103S-004", "DEMO", Date(2026, 12, 30));
  shipList("XYZ1220M-001", "DEMO", Date(2026, 12, 30));
  ShipListPick pick{.chosen = {.gshipname = "XYZ0103S-004", .gcompldate = Date(2026, 12, 24)}};
  std::string result;
  user.start([&] { result = rvship2b(desk.session, 4, pick); });
  EXPECT_EQ(user.rows("Route Number").size(), 1U) << "a manifest is no route list";
  EXPECT_EQ(user.text("Delivery Route: "), "XYZ");
  EXPECT_EQ(user.text("Delivery Date: "), "Sunday,  January 3,  2027");
  EXPECT_EQ(user.text("Delivery  #: "), "004");
  user.shot("route_list_picker");
  user.press(Key::F5);
  EXPECT_FALSE(user.hasEnded()) << "the Open button has no function key";
  user.click("Open");
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(result, "XYZ0103S-004");
  EXPECT_EQ(pick.chosen.gshipdate, Date(2027, 1, 3));
  // Mode 4 leaves the caller's 24 December alone although the list's row says 30 December.
  EXPECT_EQ(pick.chosen.gcompldate, Date(2026, 12, 24));
  EXPECT_EQ(pick.chosen.gdealerno, "DEMO");

  // Runs on the same pick, so the 24 December kept by mode 4 is what mode 1 has to replace, and it
  // does so on opening, before anything is clicked.
  user.start([&] { result = rvship2b(desk.session, 1, pick); });
  EXPECT_EQ(pick.chosen.gcompldate, Date(2026, 12, 30)) << "the list's own date outside mode 4";
  user.press(Key::Escape);
  EXPECT_EQ(result, "CANCEL");
}

TEST_F(ScreenDialogs, WithoutRouteListsThePickerAnswersBlankAndKeepsTheCallersDealer) {
  ShipListPick pick{.chosen = {.gshipfile = "XYZ0103S-004",
                               .gshipdate = Date(2026, 1, 3),
                               .gshipstr = "last chosen",
                               .gdealerno = "DEMO",
                               .gcompldate = Date(2026, 12, 24)}};
  // A starting value other than blank shows that the blank answer checked below was really
  // returned by the dialog.
  std::string result = "unset";
  user.start([&] { result = rvship2b(desk.session, 4, pick); });
  // One row is listed even with no list in the folder, and it decodes to an empty route.
  EXPECT_EQ(user.rows("Route Number").size(), 1U);
  EXPECT_EQ(user.text("Delivery Route: "), "");
  user.click("Open");
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(result, "");
  EXPECT_EQ(pick.chosen.gdealerno, "DEMO");
  EXPECT_EQ(pick.chosen.gcompldate, Date(2026, 12, 24));
  EXPECT_EQ(pick.chosen.gshipfile, "XYZ0103S-004") << "no list chosen keeps what the last one set";
  EXPECT_EQ(pick.chosen.gshipdate, Date(2026, 1, 3));
  EXPECT_EQ(pick.chosen.gshipstr, "last chosen");
}

TEST_F(ScreenDialogs, ManifestsAreListedAndExplainedWhenChosen) {
  shipList("XYZ0103S-004", "DEMO", Date(2026, 12, 30));
  shipList("XYZ1220M-001", "DEMO", Date(2026, 12, 30));
  ShipListPick pick;
  std::string result;
  user.start([&] { result = rvship2b(desk.session, 3, pick); });
  const auto& kind = user.the<forms::RadioGroup>("List Kind");
  EXPECT_EQ(kind.options()[0].tooltip, "Display only Shipping List's.");
  EXPECT_EQ(kind.options()[1].tooltip, "Display only Manifest's.");
  // Choosing a kind filters the names again: of the two lists written above, only the one with M
  // after its date, XYZ1220M-001, stays.
  user.click("Manifest");
  EXPECT_EQ(user.titleBar().caption, " Open Manifest ");
  EXPECT_TRUE(user.sees("Manifest Number:"));
  ASSERT_EQ(user.rows("Route Number").size(), 1U);
  EXPECT_EQ(user.text("Delivery  #: "), "") << "nothing is chosen yet";
  user.pick("Route Number", "XYZ1220M-001");
  EXPECT_EQ(user.text("Delivery  #: "), "") << "a name is read as the list is left";
  // Tab moves the focus off the list, and that is when the name is decoded into its parts.
  user.press(Key::Tab);
  EXPECT_EQ(user.text("Delivery  #: "), "001");
  user.click("Open");
  EXPECT_EQ(result, "XYZ1220M-001");
}

TEST_F(ScreenDialogs, InModeOneTheDealerAndDateWaitForTheUserToPickRouteLists) {
  shipList("XYZ0103S-004", "DEMO", Date(2026, 12, 30));
  ShipListPick pick;
  user.start([&] { rvship2b(desk.session, 1, pick); });
  EXPECT_FALSE(user.canUse("Dealer Number"));
  EXPECT_FALSE(user.canUse("Thru Reqrd Date"));
  user.click("Route List");
  EXPECT_TRUE(user.canUse("Dealer Number"));
  EXPECT_TRUE(user.canUse("Thru Reqrd Date"));
  EXPECT_EQ(user.titleBar().caption, " Open Route List ") << "no plant city before a picked kind";
  user.press(Key::Escape);
}

TEST_F(ScreenDialogs, ADateAndAWayOfPostingAreAskedFor) {
  Date date;
  user.start([&] { date = comgetdate1(desk.session, "Completed Not Shipped Thru"); });
  // The note depends on the prompt text passed in: it is shown for this one and absent for "New
  // Required Date" below.
  EXPECT_TRUE(user.sees("*DATE includes next day up to 3:59:59AM"));
  user.fill("Date", "03/24/2026");
  user.click("Ok");
  EXPECT_EQ(date, Date(2026, 3, 24));

  user.start([&] { date = comgetdate1(desk.session, "New Required Date"); });
  EXPECT_FALSE(user.sees("*DATE includes next day up to 3:59:59AM"));
  user.fill("Date", "03/24/2026");
  user.press(Key::Escape);
  // The variable still held 24 March from the first prompt, so a blank date here proves that
  // Escape returns one.
  EXPECT_TRUE(date.isBlank());

  int answer = -1;
  user.start([&] { answer = comdefscrnaction(desk.session, "PO", " SCRN0310.csv "); });
  // The value was passed with a space at both ends and is shown trimmed.
  EXPECT_EQ(user.text("Value"), "SCRN0310.csv");
  user.shot("screen_posting_choice");
  user.press(Key::Escape);
  // Escape answers 0, which differs from the starting -1, while accepting the choice picked below
  // answers 3.
  EXPECT_EQ(answer, 0);
  user.start([&] { answer = comdefscrnaction(desk.session, "SHIPPING", "XYZ"); });
  user.click("Post Only if the Line Item has NO posted entry");
  user.click("Accept");
  EXPECT_EQ(answer, 3);
}

TEST(SubUnitModelBox, F2TakesAPartNumberCutToTheBox) {
  OptionDesk desk;
  User user;
  desk.prompts.screen = &user.prompts();
  Table& parts = desk.emptyTable(kxitm::table);
  Row part = parts.append();
  part.set(kxitm::fpartno, "SUBUNIT-MODEL-2040");
  part.set(kxitm::fforsale, "T");
  desk.enter();
  Prompt& box = desk.form.linePage().add("txtSubmodelno", txtsubmodelno);
  box.text = "3121";

  bool taken = false;
  user.start([&] { taken = box.control().key(box, PromptKey::F2); });
  user.press(Key::F12);
  EXPECT_TRUE(taken);
  EXPECT_EQ(box.text, "3121") << "a search given up leaves the box as it was";
  user.start([&] { box.control().key(box, PromptKey::F2); });
  user.press(Key::Enter);
  // The part number has 18 characters and the box keeps the first 15, so 040 falls off the end.
  EXPECT_EQ(box.text, "SUBUNIT-MODEL-2");
  // The return value tells whether the box used the key: true for F2 even when the search is given
  // up, false for Enter.
  EXPECT_FALSE(box.control().key(box, PromptKey::Enter));
  user.stop();
}

}  // namespace
}  // namespace rvde
