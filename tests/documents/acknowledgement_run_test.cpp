/*
 * Sends pending acknowledgements to a mail server run as a separate process and checks what
 * arrived, what was logged and what is still pending. A test writes a dealer's template, saves
 * orders and posts them as pending; chooseAll ticks them, and process groups them by dealer,
 * recipients and channel, sends the groups in batches and returns how many orders failed. The
 * server leaves numbered files in the scratch folder, so a file's number tells its place in the
 * sending. start() has to run before process, because it puts the server's port into the session.
 */
#include "documents/acknowledgement_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "documents/acknowledgement_settings.h"
#include "orders/acknowledgement_channels.h"
#include "orders/pending_acknowledgement.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "schema/acknowledgement_tables.h"
#include "schema/order_fields.h"
#include "schema/send_templates.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/order_output.h"
#include "support/acknowledgement_mailbox.h"
#include "support/peer_process.h"
#include "support/project_folders.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using ::testing::HasSubstr;

/// Twenty pending work orders of DEMO, acknowledged by e-mail, two fax numbers and one text address.
struct RunDesk : ::testing::Test {
  // The order of these members matters: the certificate is made inside the folder, so the folder
  // comes first. Members are destroyed in reverse, so the server object goes before the folder it
  // writes to.
  Workstation desk{sample::Kind::Plant};
  ScratchFolder folder;
  TestCertificate certificate = makeTestCertificate(folder.path());
  std::unique_ptr<PeerProcess> server;
  std::vector<std::string> numbers;

  void start(std::vector<std::string> more = {}) {
    server = std::make_unique<PeerProcess>(
        "smtp_server.py", acknowledgementServer(folder.path(), certificate, "Sash-Pass", more));
    sendAcknowledgementsThrough(desk.session, certificate, "Sash-Pass");
    // The port is known once the server is running, so it is written afterwards, both to the
    // login's mail data and to the gateway setting.
    desk.session.login().mail.gsmtpport = std::to_string(server->port());
    Settings& settings = desk.session.settings();
    settings.set(kGatewayMailPort.key, std::to_string(server->port()));
    settings.set(kFaxGatewayDomain.key, "fax.example");
    settings.set(kHomeAreaCode.key, "555");
  }

  // The code adds up the channels: 1 for e-mail, 10 for fax and 100 for text, so 111 asks for all
  // three.
  void listOrders(int count, std::string_view dealer = "DEMO", int code = 111) {
    Row dealerTemplate = acknowledgementTable(desk.session, contemp::table).append();
    dealerTemplate.set(contemp::fdealerno, dealer);
    dealerTemplate.set(contemp::fconaction, code);
    dealerTemplate.set(contemp::fto, "buyer@demo.example");
    // A carriage return separates the two fax numbers. The second lacks an area code and gets the
    // home one, 555, so 010-0198 is dialled as 15550100198.
    dealerTemplate.set(contemp::ffaxnumber, "555-010-0199\r010-0198");
    dealerTemplate.set(contemp::ftxtnumber, "5550100197@texts.example");
    for (int i = 0; i < count; ++i) {
      OpenOrder& order = desk.newOrder(OrderKind::WorkOrder, dealer);
      desk.save(order);
      static_cast<void>(postpendingconfirmation(order));
      // Kept in the order of creation, so that a test can tell from an index which batch an order
      // went into.
      numbers.push_back(trim(order.header()[fwkorderno]));
    }
  }

  // The rows come in DEALERWKO order, and that order decides who shares a batch and which message
  // goes first. The tick is set on the table's rows, so a test can see whether a run takes it off.
  std::vector<Row> chooseAll() {
    std::vector<Row> shown =
        acknowledgementTable(desk.session, pendconf::table).rows(pendconf::DEALERWKO).toVector();
    for (Row& row : shown) row.set(pendconf::fselect, true);
    return shown;
  }

  AcknowledgementRun run() {
    return AcknowledgementRun(desk.tables(OrderKind::WorkOrder), [this](const OpenOrder& order) {
      const std::filesystem::path pdf = folder / (order.output().gorderfilename + ".pdf");
      writeFile(pdf, "%PDF " + order.output().gorderfilename);
      return std::optional(pdf);
    });
  }

  // Counts upwards from 1.eml and stops at the first number that has no file.
  int messages() const {
    int count = 0;
    while (fileExists(folder / (std::to_string(count + 1) + ".eml"))) ++count;
    return count;
  }

  std::vector<std::string> logged() {
    std::vector<std::string> actions;
    for (const Row& row : acknowledgementTable(desk.session, confirmlog::table).rows())
      actions.push_back(row[confirmlog::faction]);
    return actions;
  }
};

TEST_F(RunDesk, TwentyOrdersGoOutInBatchesOfFifteenNineAndFour) {
  start();
  listOrders(20);
  AcknowledgementRun acknowledgements = run();
  EXPECT_EQ(acknowledgements.process(chooseAll()), 0);

  // Twenty orders make two e-mails (15 and 5), three fax batches (9, 9 and 2) for each of two
  // numbers, and five texts of four: 2 + 6 + 5 = 13.
  EXPECT_EQ(messages(), 2 + 6 + 5);
  EXPECT_EQ(occurrencesOf("application/pdf", readFile(folder / "1.eml")), 15);
  EXPECT_EQ(occurrencesOf("application/pdf", readFile(folder / "2.eml")), 5);
  // A fax batch goes to both numbers before the next batch starts, so files 3 and 4 hold the same
  // nine orders.
  EXPECT_THAT(readFile(folder / "3.txt"), HasSubstr("15550100199/to=DEMO"));
  EXPECT_THAT(readFile(folder / "4.txt"), HasSubstr("15550100198/to=DEMO"));
  // Files 3 to 8 are the faxes in pairs, which makes 7 the first copy of the last batch, with the
  // two orders left after 9 + 9.
  EXPECT_EQ(occurrencesOf("application/pdf", readFile(folder / "7.eml")), 2);
  EXPECT_THAT(readFile(folder / "9.txt"), HasSubstr("5550100197@texts.example"));
  // One entry for each order and channel, 20 x 3 = 60; the second fax number adds none.
  EXPECT_EQ(logged().size(), 60u);
  for (const std::string& action : logged()) EXPECT_TRUE(beginsWith(action, "Auto-")) << action;
  EXPECT_TRUE(acknowledgementTable(desk.session, pendconf::table).rows().empty());

  const Row header = desk.tables(OrderKind::WorkOrder).header(numbers[0]).value();
  EXPECT_TRUE(header[fprinted] && header[ffaxdoc] && header[ffaxcom]);
  EXPECT_FALSE(header[facktime].isBlank());
  EXPECT_THAT(header[ftranlog], HasSubstr("Follow-up Text acknowledgement sent - Auto Send "));
  EXPECT_THAT(readFile(folder / "3.eml"), HasSubstr("should be included in this fax"));
}

TEST_F(RunDesk, AFailedFaxBatchLeavesItsOrdersAndTheLaterOnesPending) {
  start({"--refuse-message", "5"});  // the second fax batch to the first number
  listOrders(20);
  AcknowledgementRun acknowledgements = run();
  // The first fax batch delivered nine orders. The nine in the refused batch and the two behind
  // them count as failed, 20 - 9 = 11.
  EXPECT_EQ(acknowledgements.process(chooseAll()), 11);

  Table& pending = acknowledgementTable(desk.session, pendconf::table);
  EXPECT_EQ(pending.rows().count(), 11);
  // Indexes 9 to 19 are those eleven orders. Their e-mail had already gone out, so fsendemail is 1
  // while fsendfax is -1, and the tick is taken off.
  for (std::size_t i = 9; i < 20; ++i) {
    const Row row = pending.find(pendconf::FWKORDERNO, pendconf::fwkorderno.padded(numbers[i])).value();
    EXPECT_EQ(row[pendconf::fsendfax], -1);
    EXPECT_EQ(row[pendconf::fsendemail], 1);
    EXPECT_FALSE(row[pendconf::fselect]);
    EXPECT_TRUE(isFailedAcknowledgement(row));
  }
  // Index 12 lies in the refused batch: its fax flag stays off, while fprinted, set for the
  // e-mail, is on.
  EXPECT_FALSE(desk.tables(OrderKind::WorkOrder).header(numbers[12]).value()[ffaxdoc]);
  EXPECT_TRUE(desk.tables(OrderKind::WorkOrder).header(numbers[12]).value()[fprinted]);
}

TEST_F(RunDesk, OnePerMessageDealersGetEachPdfAlone) {
  start();
  desk.session.settings().set(kOneAttachmentDealers.key, "DEMO2, CASH-1, OTHER");
  listOrders(2, "DEMO2", 1);
  // The dealer is in the list of one attachment per message, so two orders that would otherwise
  // share an e-mail go out as two.
  EXPECT_EQ(run().process(chooseAll()), 0);
  EXPECT_EQ(messages(), 2);
  EXPECT_THAT(readFile(folder / "1.eml"), HasSubstr("Subject: DEMO2_WO_" + numbers[0]));
  EXPECT_THAT(readFile(folder / "1.eml"), HasSubstr("__Acknowledgement"));
}

TEST_F(RunDesk, AFailedOrderWhoseNumberIsInsideAnothersStaysPending) {
  start({"--refuse-message", "1"});  // 123's message, which comes first
  desk.session.settings().set(kOneAttachmentDealers.key, "DEMO2, CASH-1, OTHER");
  Row dealerTemplate = acknowledgementTable(desk.session, contemp::table).append();
  dealerTemplate.set(contemp::fdealerno, "DEMO2");
  dealerTemplate.set(contemp::fconaction, 1);
  dealerTemplate.set(contemp::fto, "buyer@demo.example");
  // The numbers are chosen so that one contains the other; a search for 123 inside a longer text
  // would also find 1234. They are created in reverse, and chooseAll puts 123 first, so the
  // refused message is its own.
  for (const char* number : {"1234", "123"}) {
    OpenOrder& order = desk.newOrder(OrderKind::WorkOrder, "DEMO2");
    order.header().set(fwkorderno, number);
    desk.save(order);
    static_cast<void>(postpendingconfirmation(order));
  }
  EXPECT_EQ(run().process(chooseAll()), 1);

  Table& pending = acknowledgementTable(desk.session, pendconf::table);
  // The failure must stay with 123 alone: 1234 has left the pending table and is marked as
  // printed.
  ASSERT_EQ(pending.rows().count(), 1);
  EXPECT_EQ(trim(pending.rows().first().value()[pendconf::fwkorderno]), "123");
  EXPECT_EQ(pending.rows().first().value()[pendconf::fsendemail], -1);
  EXPECT_TRUE(desk.tables(OrderKind::WorkOrder).header("1234").value()[fprinted]);
  EXPECT_FALSE(desk.tables(OrderKind::WorkOrder).header("123").value()[fprinted]);
}

TEST_F(RunDesk, GroupsJoinOnDealerRecipientsAndChannel) {
  Table& pending = acknowledgementTable(desk.session, pendconf::table);
  // Rows are written straight to the pending table without saved orders, as this test stops at the
  // grouping and sends nothing.
  const auto row = [&](std::string_view order, int code, std::string_view to, std::string_view subject,
                       std::string_view faxes) {
    Row made = pending.append();
    made.set(pendconf::fdealerno, "DEMO");
    made.set(pendconf::fwkorderno, order);
    made.set(pendconf::fconaction, code);
    made.set(pendconf::fto, to);
    made.set(pendconf::fsubj, subject);
    made.set(pendconf::ffaxnumber, faxes);
    // The marks in this name are dropped, and leaving out the ampersand leaves two blanks side by
    // side. A comma kept in it would read as one more separator in the group's order entry.
    made.set(pendconf::fjobname, "Lake, \"West\" & Sons' LOT");
    made.set(pendconf::fattach, std::string(order) + ".pdf");
    return made;
  };
  AcknowledgementRun acknowledgements = run();
  // The result is the sum of the channels posted: 11 for e-mail and fax, 1 for e-mail alone, and 0
  // for code 4, which joins no group.
  EXPECT_EQ(acknowledgements.posttoemailtemp(row("101", 11, "a@x.example", "First", "555-0101")), 11);
  EXPECT_EQ(
      acknowledgements.posttoemailtemp(row("102", 11, "a@x.example\rb@x.example", "Second", "555-0101")), 11);
  EXPECT_EQ(acknowledgements.posttoemailtemp(row("103", 4, "a@x.example", "First", "555-0101")), 0);
  EXPECT_EQ(acknowledgements.posttoemailtemp(row("104", 1, "a@x.example", "First", "")), 1);

  const std::vector<MessageGroup>& groups = acknowledgements.groups();
  // 101 opens an e-mail group and a fax group. 102 has other recipients but the same fax number,
  // so it opens a second e-mail group and joins the fax group. 104 joins the first e-mail group.
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].channel, 1);
  EXPECT_EQ(groups[0].orders,
            (std::vector<std::string>{"101,,Lake West  Sons LOT", "104,,Lake West  Sons LOT"}));
  EXPECT_EQ(groups[1].channel, 10);
  // The group keeps the subject of the order that opened it, although 102 came with another.
  EXPECT_EQ(groups[1].subject, "First");
  EXPECT_EQ(groups[1].attachments, (std::vector<std::filesystem::path>{"101.pdf", "102.pdf"}));
  EXPECT_EQ(groups[2].channel, 1);
  EXPECT_EQ(groups[2].to, "a@x.example\rb@x.example");
}

TEST_F(RunDesk, AnEmailGroupJoinsOnTrimmedRecipientsAndKeepsEachListApart) {
  Table& pending = acknowledgementTable(desk.session, pendconf::table);
  const auto row = [&](std::string_view order, std::string_view to, std::string_view cc) {
    Row made = pending.append();
    made.set(pendconf::fdealerno, "DEMO");
    made.set(pendconf::fwkorderno, order);
    made.set(pendconf::fconaction, 1);
    made.set(pendconf::fto, to);
    made.set(pendconf::fcc, cc);
    made.set(pendconf::fattach, std::string(order) + ".pdf");
    return made;
  };
  AcknowledgementRun acknowledgements = run();
  EXPECT_EQ(acknowledgements.posttoemailtemp(row("201", "buyer@demo.example", "")), 1);
  // Blanks around the address do not count, so 202 joins the group of 201.
  EXPECT_EQ(acknowledgements.posttoemailtemp(row("202", "  buyer@demo.example  ", "")), 1);
  // Run together, these two would read the same as the first.
  EXPECT_EQ(acknowledgements.posttoemailtemp(row("203", "", "buyer@demo.example")), 1);
  EXPECT_EQ(acknowledgements.posttoemailtemp(row("204", "buyer@demo", ".example")), 1);

  const std::vector<MessageGroup>& groups = acknowledgements.groups();
  // Four rows make three groups, because the to and cc lists are compared one by one: 203 has the
  // address as a copy, and 204 has it split over both lists.
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].to, "buyer@demo.example");
  EXPECT_EQ(groups[0].attachments, (std::vector<std::filesystem::path>{"201.pdf", "202.pdf"}));
  EXPECT_EQ(groups[1].cc, "buyer@demo.example");
  EXPECT_EQ(groups[2].to, "buyer@demo");
}

TEST_F(RunDesk, EveryRunOfOneOpeningUsesItsFolderAndCountsOnlyItsOwnFailures) {
  listOrders(1, "DEMO", 1);
  // Captured by reference, so the count goes on over both runs and just the very first document is
  // refused.
  int made = 0;
  AcknowledgementRun acknowledgements(desk.tables(OrderKind::WorkOrder), [&](const OpenOrder& order) {
    // The first document cannot be made; the second time it can.
    if (made++ == 0) return std::optional<std::filesystem::path>();
    const std::filesystem::path pdf = folder / (order.output().gorderfilename + ".pdf");
    writeFile(pdf, "%PDF");
    return std::optional(pdf);
  });
  // The run was built before the server's port was set, so the mail settings must be taken up when
  // process is called.
  start();
  EXPECT_EQ(acknowledgements.process(chooseAll()), 1);
  EXPECT_EQ(acknowledgementTable(desk.session, pendconf::table).rows().count(), 1);
  // The order that failed is still pending and is chosen again. The result is 0 and not 1, as the
  // earlier failure is not counted twice.
  EXPECT_EQ(acknowledgements.process(chooseAll()), 0);
  EXPECT_EQ(acknowledgementTable(desk.session, pendconf::table).rows().count(), 0);
  EXPECT_EQ(messages(), 1);
  EXPECT_TRUE(std::filesystem::is_directory(acknowledgements.folder() / "DEMO"))
      << "the second run used the opening's folder";
}

TEST_F(RunDesk, AFaxGroupWithoutANumberHasFailed) {
  start();
  Row dealerTemplate = acknowledgementTable(desk.session, contemp::table).append();
  dealerTemplate.set(contemp::fdealerno, "DEMO");
  // Code 10 asks for a fax alone, and the template gives no number to send it to.
  dealerTemplate.set(contemp::fconaction, 10);
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder, "DEMO");
  desk.save(order);
  static_cast<void>(postpendingconfirmation(order));
  // Having nobody to send to counts as a failure and not as nothing to do, so the order stays
  // pending and can be sent later.
  EXPECT_EQ(run().process(chooseAll()), 1);

  EXPECT_EQ(messages(), 0);
  const Row row = acknowledgementTable(desk.session, pendconf::table).rows().first().value();
  EXPECT_EQ(row[pendconf::fsendfax], -1);
  EXPECT_FALSE(order.tables().header(order.number()).value()[ffaxdoc]);
  // The entry ends after "to " because the number that would follow is empty.
  EXPECT_THAT(logged(), ::testing::ElementsAre("** FAILED ***  Auto-Fax Attempt to "));
}

}  // namespace
}  // namespace rvde
