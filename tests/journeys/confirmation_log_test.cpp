/*
 * Exercises the viewer of the confirmation log and the list of unacknowledged orders: filters,
 * exports, searches and the pop-up with a row's whole text. Tests that need log entries write them
 * with updateconfirmationlog before they open the viewer, then steer it by captions and keys. An
 * export is checked by its file, whose path reportOf takes out of the closing message. The grid's
 * user.text gives the current row's dealer, which is how the search tests see where they landed.
 */
#include "documents/ui/confirmation_log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "orders/acknowledgement_channels.h"
#include "orders/ui/unacknowledged_orders.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "schema/order_fields.h"
#include "session/installation.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;
using testing::HasSubstr;
using testing::Not;

struct LogJourney : testing::Test {
  LogJourney() {
    desk.prompts.screen = &user.prompts();
    // The export does not create this folder and fails without it.
    makeFolder(desk.session.installation().greportdir);
  }

  // Returns the content of the file named in the answer. When no path follows the phrase, the
  // answer itself comes back, so a failed expectation prints the message that was shown.
  std::string reportOf(std::string_view answer) const {
    const std::string path = textAfter(answer, " has been sent to ");
    return path.empty() ? std::string(answer) : readFile(path);
  }

  Workstation desk{sample::Kind::Plant};
  User user;
};

TEST_F(LogJourney, TheExportOfFailedSendsHoldsOnlyThem) {
  // Three cases to tell apart: a delivered A, a failed A marked by the start of its action text,
  // and a delivered C.
  for (const auto& [order, type, action] :
       {std::tuple{"200100", "A", "Auto-Email to a@x.example"},
        {"200101", "A", "** FAILED ***  Auto-Fax Attempt to 1555@fax.example"},
        {"200102", "C", "Auto-Text to 555@texts.example"}}) {
    updateconfirmationlog(desk.session, {.dealer = "DEMO", .order = order, .type = type, .action = action});
  }
  user.start([&] { showconfirmlog(desk.tables(OrderKind::WorkOrder)); });
  user.shot("confirmation_log");
  EXPECT_EQ(user.the<forms::Button>("Send to Excel").accessLetter(), 'S');
  // Alt+S puts on the filter for failed sends although the export button has the same letter, so
  // the export below needs a click.
  user.press(forms::alt('S'));
  user.click("Send to Excel");
  const std::string failedOnly = reportOf(user.answer("Acknowledged-Confirmed Log Report"));
  EXPECT_THAT(failedOnly,
              HasSubstr("fdealerno,fwkorderno,ftype,fpono,fjobname,fdatetime,fmachuser,fktruser\r\n"));
  EXPECT_THAT(failedOnly, HasSubstr("\"200101\""));
  EXPECT_THAT(failedOnly, Not(HasSubstr("200100")));

  // Confirmations keeps type C, here 200102. That one was delivered, so the failed filter has to
  // go first.
  user.click("Clear Failed Filter");
  user.click("Confirmations");
  desk.clock.pause(1);
  user.click("Send to Excel");
  const std::string confirmations = reportOf(user.answer("Acknowledged-Confirmed Log Report"));
  EXPECT_THAT(confirmations, HasSubstr("\"200102\""));
  EXPECT_THAT(confirmations, Not(HasSubstr("200101")));

  // The dealer box's own index holds every row.
  user.click("Dealer #");
  desk.clock.pause(1);
  user.click("Send to Excel");
  const std::string all = reportOf(user.answer("Acknowledged-Confirmed Log Report"));
  EXPECT_THAT(all, HasSubstr("\"200100\""));
  EXPECT_THAT(all, HasSubstr("\"200102\""));
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(LogJourney, AWorkOrderSearchStopsWhereTheNumberWouldStandAmongTheRowsShown) {
  for (const auto& [dealer, order, action] :
       {std::tuple{"D1", "200100", "** FAILED ***  Auto-Email Attempt to a@x.example"},
        {"D2", "200102", "Auto-Email to a@x.example"},
        {"D3", "200104", "** FAILED ***  Auto-Fax Attempt to 1555@fax.example"}}) {
    updateconfirmationlog(desk.session, {.dealer = dealer, .order = order, .type = "A", .action = action});
  }
  user.start([&] { showconfirmlog(desk.tables(OrderKind::WorkOrder)); });
  // 200101 is in no row, so the search stops at the next higher number, 200102.
  user.type("W/O #", "200101");
  EXPECT_EQ(user.text("grdConfirmLog"), "D2");
  // Numbers compare as text, so 3 sorts after 200104.
  user.type("W/O #", "3");
  EXPECT_EQ(user.text("grdConfirmLog"), "") << "past the last number no row is current";
  user.type("W/O #", "");
  EXPECT_EQ(user.text("grdConfirmLog"), "D1");

  user.press(forms::alt('S'));
  // With the filter on, 200102 is not shown, so the next number is 200104.
  user.type("W/O #", "200101");
  EXPECT_EQ(user.text("grdConfirmLog"), "D3") << "the next failed send";

  // An empty date box, once left, goes to the first attempt.
  user.click("Clear Failed Filter");
  user.check("Normal DateTime");
  // Starts from the last row, so that the jump to the first can be seen.
  user.pickRow("grdConfirmLog", 2);
  user.click("Delivery Date");
  user.press(Key::Tab);
  EXPECT_EQ(user.text("grdConfirmLog"), "D1");
  EXPECT_EQ(user.focused(), "grdConfirmLog");
  user.press(Key::Escape);
}

TEST_F(LogJourney, ADateFindsTheDaysFirstAttemptAndADoubleClickShowsTheWholeText) {
  // Written out of date order: the viewer shows the 9th, 10th and 11th as rows 0, 1 and 2.
  for (const auto& [dealer, day, action] : {std::tuple{"D11", 11, "Auto-Text to 555@texts.example"},
                                            {"D09", 9, "Auto-Email to a@x.example"},
                                            {"D10", 10, "Auto-Fax to 1555@fax.example\r1556@fax.example"}}) {
    desk.clock.set(DateTime(Date(2026, 3, day), 9, 30));
    updateconfirmationlog(desk.session, {.dealer = dealer, .order = "200100", .type = "A", .action = action});
  }
  user.start([&] { showconfirmlog(desk.tables(OrderKind::WorkOrder)); });
  EXPECT_FALSE(user.has("Delivery Date"));
  user.check("Normal DateTime");
  EXPECT_FALSE(user.has("Date-Time"));
  user.pickRow("grdConfirmLog", 2);
  user.type("Delivery Date", "03/10/2026");
  // Typing a date moves nothing yet; the search runs when Tab leaves the box, unlike the order
  // number search, which follows the typing.
  EXPECT_EQ(user.text("grdConfirmLog"), "D11");
  user.press(Key::Tab);
  EXPECT_EQ(user.text("grdConfirmLog"), "D10");
  EXPECT_EQ(user.focused(), "grdConfirmLog");

  // Every row shows the text on several lines.
  auto& grid = user.the<forms::DataGrid>("grdConfirmLog");
  // The fax entry has two numbers parted by a carriage return, so a row must be taller than one
  // line for both to show.
  EXPECT_GT(grid.textLines(), 1);
  EXPECT_TRUE(grid.headings().at(6).wraps);
  EXPECT_EQ(grid.headings().at(6).text, "Delivery Method");

  EXPECT_FALSE(user.has("Delivery Method Text"));
  user.clickCell("grdConfirmLog", 1, "Delivery Method", forms::Click::Double);
  EXPECT_EQ(user.text("Delivery Method Text"), "Auto-Fax to 1555@fax.example\r1556@fax.example");
  EXPECT_FALSE(user.canUse("Delivery Method Text"));
  user.click("Close");
  EXPECT_FALSE(user.has("Delivery Method Text"));

  user.check("Normal DateTime", false);
  EXPECT_TRUE(user.has("Date-Time"));
  EXPECT_FALSE(user.has("Delivery Date"));
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(LogJourney, TheUnacknowledgedListHidesAllButNewOrdersWhenAsked) {
  std::vector<std::string> numbers;
  for (const int priority : {999, 555, 2}) {
    OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
    // Set before the save, so that the stored order carries the priority.
    order.header().set(fpriority, priority);
    desk.save(order);
    numbers.push_back(trim(order.header()[fwkorderno]));
  }
  // Nothing was logged for this order, so both kinds of message, A and C, are still missing.
  EXPECT_EQ(missingMessages(desk.tables(OrderKind::WorkOrder).header(numbers[0]).value()), "AC");
  user.start([&] { showunconfirmedorders(desk.tables(OrderKind::WorkOrder)); });
  user.shot("unacknowledged_orders");
  user.fill("Search for W/O #", "X12");
  EXPECT_EQ(user.answer("Unconfirmed Work Orders"), "Cannot find work order X12.");
  // Keeps the order with priority 999 and drops those with 555 and 2 from the export.
  user.check("Hide Cash-In-Advance & On Hold Orders");
  user.click("Send to Excel");
  const std::string report = reportOf(user.answer("Unacknowledged-Confirmed Report"));
  EXPECT_THAT(report, HasSubstr("fwkorderno,fdealerno,fedt,fpriority"));
  EXPECT_THAT(report, HasSubstr("\"" + numbers[0] + "\""));
  EXPECT_THAT(report, Not(HasSubstr(numbers[1])));
  EXPECT_THAT(report, Not(HasSubstr(numbers[2])));
  user.press(Key::Escape);
}

TEST_F(LogJourney, TheLogScrollsUpAndDownOnly) {
  user.start([&] { showconfirmlog(desk.tables(OrderKind::WorkOrder)); });
  EXPECT_EQ(user.the<forms::DataGrid>("grdConfirmLog").scrollBars(), forms::ScrollBars::DownOnly);
  user.press(Key::Escape);
}

TEST_F(LogJourney, OnlyTheDeliveryMethodOpensItsWholeTextOnADoubleClick) {
  updateconfirmationlog(
      desk.session, {.dealer = "D1", .order = "200100", .type = "A", .action = "Auto-Email to a@x.example"});
  user.start([&] { showconfirmlog(desk.tables(OrderKind::WorkOrder)); });
  for (const char* column : {"Dealer #", "W/O #", "Delivery Date-Time", "Delivered By"}) {
    user.clickCell("grdConfirmLog", 0, column, forms::Click::Double);
    EXPECT_FALSE(user.has("Delivery Method Text")) << column;
    // Closes a pop-up that came up by mistake, so the next column is again tested with none open.
    if (user.has("Delivery Method Text")) user.click("Close");
  }
  // The same row does open from this column, so the loop above did not pass for want of a text.
  user.clickCell("grdConfirmLog", 0, "Delivery Method", forms::Click::Double);
  EXPECT_EQ(user.text("Delivery Method Text"), "Auto-Email to a@x.example");
  user.click("Close");
  user.press(Key::Escape);
}

TEST_F(LogJourney, WithoutAReportFolderTheExportIsNotCreated) {
  updateconfirmationlog(
      desk.session, {.dealer = "D1", .order = "200100", .type = "A", .action = "Auto-Email to a@x.example"});
  // Undoes the fixture's makeFolder before the viewer opens, so the export has nowhere to write.
  std::filesystem::remove_all(desk.session.installation().greportdir);
  user.start([&] { showconfirmlog(desk.tables(OrderKind::WorkOrder)); });
  user.click("Send to Excel");
  EXPECT_EQ(user.answer("Acknowledged-Confirmed Log Report"),
            "Could not create the Acknowledged-Confirmed Log Report.");
  // The failed export must not have made the folder either.
  EXPECT_FALSE(fileExists(desk.session.installation().greportdir));
  user.press(Key::Escape);
}

TEST_F(LogJourney, TheViewerStaysOnTopOfTheOtherWindows) {
  user.start([&] { showconfirmlog(desk.tables(OrderKind::WorkOrder)); });
  EXPECT_TRUE(user.form().isOnTop());
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

}  // namespace
}  // namespace rvde
