/*
 * Sends order confirmations through a local SMTP server process and checks the messages it stores,
 * the marks left on the order headers and the rows added to the confirmation log. The server
 * writes numbered files into the scratch folder, the .eml holding the message and the .txt its
 * recipient, so a missing number means that nothing more was sent. Two tests start from a typed
 * list of order numbers; the other two hand a ready list for one dealer to comsendconfirmationsfor
 * and look at the result per channel.
 */
#include "documents/production_confirmations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "documents/acknowledgement_settings.h"
#include "orders/acknowledgement_channels.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "schema/acknowledgement_tables.h"
#include "schema/order_fields.h"
#include "schema/send_templates.h"
#include "session/login.h"
#include "support/acknowledgement_mailbox.h"
#include "support/peer_process.h"
#include "support/project_folders.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct ConfirmationDesk : ::testing::Test {
  Workstation desk{sample::Kind::Plant};
  ScratchFolder folder;
  TestCertificate certificate = makeTestCertificate(folder.path());
  // Must come after folder and certificate, since the server is started with both while the
  // fixture is being constructed.
  PeerProcess server{"smtp_server.py", acknowledgementServer(folder.path(), certificate, "Sash-Pass")};

  void SetUp() override {
    sendAcknowledgementsThrough(desk.session, certificate, "Sash-Pass");
    // The port is known only from the running server, so it is filled in here and not in fixed
    // settings.
    desk.session.login().mail.gsmtpport = std::to_string(server.port());
  }

  // Saves an order and returns its number trimmed, ready to be joined into a typed list or
  // compared. With dated false the completion and ship dates stay unset, and such an order is
  // listed in the message but its header is not marked as confirmed.
  std::string addOrder(std::string_view dealer, std::string_view pono, bool dated = true) {
    OpenOrder& order = desk.newOrder(OrderKind::WorkOrder, dealer);
    order.header().set(fpono, pono);
    if (dated) {
      order.header().set(fcompldate, Date(2026, 4, 2));
      order.header().set(feshpdate, Date(2026, 4, 3));
    }
    desk.save(order);
    return trim(order.header()[fwkorderno]);
  }

  void giveTemplate(std::string_view dealer, int code, std::string_view to) {
    // The row acts as a handle on the table: the values set below reach it without a separate
    // save.
    Row row = acknowledgementTable(desk.session, contemp::table).append();
    row.set(contemp::fdealerno, dealer);
    row.set(contemp::fconaction, code);
    row.set(contemp::fto, to);
  }
};

TEST_F(ConfirmationDesk, EachDealerGetsOneMessageListingItsOrdersInTypedOrder) {
  giveTemplate("DEMO", 1, "demo@dealer.example");
  giveTemplate("DEMO2", 1, "demo2@dealer.example");
  const std::string a1 = addOrder("DEMO", "PO-A1");
  const std::string b1 = addOrder("DEMO2", "PO-B1");
  const std::string a2 = addOrder("DEMO", "PO-A2", false);

  // Mixes a single space, a double space and a line break as separators, and ends with a number
  // that matches no order. The two DEMO orders are not adjacent, yet they must share one message.
  sendTypedConfirmations(desk.tables(OrderKind::WorkOrder), a1 + " " + b1 + "  " + a2 + "\r\n99999",
                         desk.clock.now());

  const std::string first = readFile(folder / "1.eml");
  EXPECT_THAT(readFile(folder / "1.txt"), HasSubstr("demo@dealer.example"));
  EXPECT_THAT(first, HasSubstr("WO#: " + a1));
  EXPECT_THAT(first, HasSubstr("WO#: " + a2));
  // Both numbers were found just above, so this compares two real positions.
  EXPECT_LT(first.find("WO#: " + a1), first.find("WO#: " + a2));
  EXPECT_THAT(first, HasSubstr("Est. Completion: 04/02/2026"));
  EXPECT_THAT(first, Not(HasSubstr(b1)));
  EXPECT_THAT(readFile(folder / "2.txt"), HasSubstr("demo2@dealer.example"));
  EXPECT_FALSE(fileExists(folder / "3.eml"));

  OrderTables& orders = desk.tables(OrderKind::WorkOrder);
  const Row confirmed = orders.header(a1).value();
  // This header mark is not the result per channel: an order confirmed by e-mail alone still gets
  // 111.
  EXPECT_EQ(confirmed[fconsent], "111");
  EXPECT_EQ(confirmed[fcontime], desk.clock.now());
  EXPECT_THAT(confirmed[ftranlog], HasSubstr("Email Confirmation sent 03/10/2026 09:30:00 AM."));
  const Row undated = orders.header(a2).value();
  // The undated order went out in the same message, but its header gets neither the mark nor a log
  // line.
  EXPECT_EQ(trim(undated[fconsent]), "");
  EXPECT_EQ(undated[ftranlog].find("Confirmation"), std::string::npos);

  std::vector<std::string> logged;
  for (const Row& row : acknowledgementTable(desk.session, confirmlog::table).rows())
    logged.push_back(trim(row[confirmlog::fwkorderno]) + " " + row[confirmlog::ftype] + " " +
                     row[confirmlog::faction]);
  // Log rows follow the dealers, not the typing: a2 comes before b1 although it was typed after
  // it. The undated order is logged here all the same.
  EXPECT_THAT(logged, ::testing::ElementsAre(a1 + " C Auto-Email to demo@dealer.example",
                                             a2 + " C Auto-Email to demo@dealer.example",
                                             b1 + " C Auto-Email to demo2@dealer.example"));
}

TEST_F(ConfirmationDesk, ATabDoesNotPartTwoNumbers) {
  giveTemplate("DEMO", 1, "demo@dealer.example");
  const std::string a1 = addOrder("DEMO", "PO-A1");
  const std::string a2 = addOrder("DEMO", "PO-A2");

  // Spaces and line breaks part entries but a tab does not, so both numbers form one entry and
  // neither order is confirmed.
  sendTypedConfirmations(desk.tables(OrderKind::WorkOrder), a1 + "\t" + a2, desk.clock.now());

  EXPECT_FALSE(fileExists(folder / "1.eml")) << "one entry that names no order";
  EXPECT_EQ(acknowledgementTable(desk.session, confirmlog::table).rows().count(), 0);
}

TEST_F(ConfirmationDesk, AFailedFaxIsLoggedAndMarkedBeforeTheEmail) {
  desk.session.settings().set(kFaxGatewayDomain.key, "fax.example");
  // The tens digit 1 asks for the fax and the units digit 1 for the e-mail, so both channels are
  // tried.
  giveTemplate("DEMO", 11, "demo@dealer.example");
  Row row = acknowledgementTable(desk.session, contemp::table).find(contemp::FDEALERNO, "DEMO").value();
  row.set(contemp::ffaxnumber, "(555) 010-0199");
  const std::string a1 = addOrder("DEMO", "PO-A1");
  desk.session.login().mail.gpassword2 = "Sash-Pass";

  // The fax gateway refuses everything sent to it: no such recipient on this server.
  std::vector<ConfirmedOrder> list{{a1, "PO-A1", "", Date(2026, 4, 2), Date(2026, 4, 3)}};
  // Refusal goes by the exact recipient, so this address must match the one the sender builds: the
  // fax number reduced to digits with a 1 in front, the dealer, then the company in its gateway
  // form. The company is read from the saved order, which therefore has to exist first.
  PeerProcess refusing{
      "smtp_server.py",
      acknowledgementServer(
          folder.path(), certificate, "Sash-Pass",
          {"--refuse", "15550100199/to=DEMO/co=" +
                           gatewayName(desk.tables(OrderKind::WorkOrder).header(a1).value()[fmcompany]) +
                           "@fax.example"})};
  // SetUp pointed the session at the first server, which would accept the fax, so the port has to
  // move before sending.
  desk.session.login().mail.gsmtpport = std::to_string(refusing.port());
  comsendconfirmationsfor(desk.tables(OrderKind::WorkOrder), "DEMO", list, desk.clock.now());
  // The middle digit stands for the fax and the last for the e-mail. The refused fax leaves a 0
  // and does not stop the e-mail.
  EXPECT_EQ(list[0].result, "001");
  const std::string log = desk.tables(OrderKind::WorkOrder).header(a1).value()[ftranlog];
  EXPECT_THAT(log, HasSubstr("Fax Confirmation FAILED"));
  EXPECT_LT(log.find("Fax Confirmation FAILED"), log.find("Email Confirmation sent"));
  EXPECT_EQ(desk.tables(OrderKind::WorkOrder).header(a1).value()[fconsent], "111");
}

// A template's code is read a digit a channel: 14 sends the fax, and neither 4 nor 5 is an e-mail digit.
TEST_F(ConfirmationDesk, TheTemplatesCodeChoosesEachChannelByItsDigit) {
  desk.session.settings().set(kFaxGatewayDomain.key, "fax.example");
  desk.session.login().mail.gpassword2 = "Sash-Pass";
  giveTemplate("DEMO", 14, "demo@dealer.example");
  Row row = acknowledgementTable(desk.session, contemp::table).find(contemp::FDEALERNO, "DEMO").value();
  row.set(contemp::ffaxnumber, "(555) 010-0199");
  const std::string a1 = addOrder("DEMO", "PO-A1");
  std::vector<ConfirmedOrder> list{{a1, "PO-A1", "", Date(2026, 4, 2), Date(2026, 4, 3)}};

  comsendconfirmationsfor(desk.tables(OrderKind::WorkOrder), "DEMO", list, desk.clock.now());
  // Code 14 gives 1 for the fax, while the 4 selects no e-mail, so only the middle digit is set
  // and a single message goes out.
  EXPECT_EQ(list[0].result, "010");
  EXPECT_THAT(readFile(folder / "1.txt"), HasSubstr("15550100199/to=DEMO"));
  EXPECT_THAT(readFile(folder / "1.txt"), Not(HasSubstr("demo@dealer.example")));
  EXPECT_FALSE(fileExists(folder / "2.eml"));

  // Code 5 has no tens digit, so there is no fax either.
  row.set(contemp::fconaction, 5);
  // Clears the 010 of the first call, which would otherwise hide whether the second call set
  // anything.
  list[0].result = "000";
  comsendconfirmationsfor(desk.tables(OrderKind::WorkOrder), "DEMO", list, desk.clock.now());
  EXPECT_EQ(list[0].result, "000");
  // The first call used number 1, so a message from the second would have appeared as number 2.
  EXPECT_FALSE(fileExists(folder / "2.eml"));
}

}  // namespace
}  // namespace rvde
