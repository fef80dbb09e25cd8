/*
 * Sends one acknowledgement through its e-mail and fax channels to a mail server running as a peer
 * process, then checks what is marked, logged, told and received. SetUp points the session at that
 * server and posts the order as pending, giveTemplate says which channels and addresses the dealer
 * has, and acknowledgementsinglesend does the work. Results are read back from the order header,
 * the log table, the recorded prompts and the numbered files the server leaves in the scratch
 * folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "documents/acknowledgement_settings.h"
#include "documents/mail_transport.h"
#include "orders/acknowledgement_channels.h"
#include "orders/pending_acknowledgement.h"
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

// The address that the template's number 010-0198 turns into: a 1 and the home area code 555 go in
// front, blanks in the company name become underscores, and its ampersand, comma and full stop
// drop out. The server refuses this one address, so a fax to it fails while the other mails go
// through.
constexpr std::string_view kRefusedFax = "15550100198/to=DEMO/co=Bay__Sons_Inc@fax.example";

/// A plant's work order of DEMO, whose acknowledgements reach a real server on this machine.
struct SingleSendDesk : ::testing::Test {
  Workstation desk{sample::Kind::Plant};
  ScratchFolder folder;
  // Members are built from top to bottom: the certificate is written into the folder, and the
  // server is started with both. They are destroyed from the bottom up, so the folder outlasts the
  // server that writes into it.
  TestCertificate certificate = makeTestCertificate(folder.path());
  PeerProcess server{"smtp_server.py", acknowledgementServer(folder.path(), certificate, "Sash-Pass",
                                                             {"--refuse", std::string(kRefusedFax)})};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  std::filesystem::path pdf = folder / "DEMO_WO_1000.pdf";

  void SetUp() override {
    desk.session.settings().set(kFaxGatewayDomain.key, "fax.example");
    desk.session.settings().set(kHomeAreaCode.key, "555");
    // The port is known once the server runs, so it is read from the process and not fixed in the
    // test.
    desk.session.settings().set(kGatewayMailPort.key, std::to_string(server.port()));
    sendAcknowledgementsThrough(desk.session, certificate, "Sash-Pass");
    order.header().set(fmcompany, "Bay & Sons, Inc.");
    order.header().set(fpono, "PO 7/#A.");
    writeFile(pdf, "%PDF-1.4 acknowledgement");
    static_cast<void>(postpendingconfirmation(order));
  }

  // Changes the dealer's template through the row that is found; that row must exist already, as
  // none is added here. In code the tens digit stands for fax and the units digit for e-mail, so
  // 11 asks for both and 10 for fax alone. Fax numbers are parted by a carriage return.
  void giveTemplate(int code, std::string_view to, std::string_view faxes) {
    Row row = acknowledgementTable(desk.session, contemp::table)
                  .find(contemp::FDEALERNO, order.header()[fdealerno])
                  .value();
    row.set(contemp::fconaction, code);
    row.set(contemp::fto, to);
    row.set(contemp::ffaxnumber, faxes);
  }

  std::vector<std::string> logged() {
    std::vector<std::string> actions;
    for (const Row& row : acknowledgementTable(desk.session, confirmlog::table).rows())
      actions.push_back(row[confirmlog::faction]);
    return actions;
  }
};

TEST_F(SingleSendDesk, EveryChannelIsTriedAndEachTryLogged) {
  giveTemplate(11, "buyer@bay.example", "(555) 010-0199\r010-0198");
  acknowledgementsinglesend(order, pdf);

  // fprinted goes with the e-mail and ffaxdoc with the fax. One accepted fax is enough for
  // ffaxdoc, although the second number was refused.
  EXPECT_TRUE(order.header()[fprinted]);
  EXPECT_TRUE(order.header()[ffaxdoc]);
  EXPECT_FALSE(order.header()[ffaxcom]);
  EXPECT_EQ(order.header()[facktime], desk.clock.now() - 18);
  // The e-mail is tried first, then the faxes in the template's order.
  EXPECT_THAT(logged(),
              ::testing::ElementsAre("Auto-Email to buyer@bay.example",
                                     "Auto-Fax to 15550100199/to=DEMO/co=Bay__Sons_Inc@fax.example",
                                     "** FAILED ***  Auto-Fax Attempt to " + std::string(kRefusedFax)));
  EXPECT_THAT(order.header()[ftranlog], HasSubstr("Email acknowledgement sent - Single Send 03/10/2026"));
  EXPECT_THAT(order.header()[ftranlog], HasSubstr("Fax acknowledgement sent - Single Send"));
  EXPECT_EQ(desk.prompts.messages.back().title, "Send Acknowledgement Session Completed");
  EXPECT_EQ(
      desk.prompts.messages.back().text,
      "There was at least one send failer in the following sessions: \r\rFax\r\rYou can check the status "
      "of sent items by using your Email \"Sent\" folder, the eFax Control Panel and/or the KTR "
      "Acknowledgements Log.");
  EXPECT_FALSE(desk.prompts.logLines.empty()) << "the mail server's answer is logged";
  EXPECT_TRUE(acknowledgementTable(desk.session, pendconf::table).rows().empty());

  // The server numbers the mails it accepts: 1 is the e-mail, 2 the first fax.
  const std::string envelope = readFile(folder / "2.txt");
  EXPECT_THAT(envelope, HasSubstr("15550100199/to=DEMO/co=Bay__Sons_Inc@fax.example"));
  const std::string first = readFile(folder / "1.eml");
  EXPECT_THAT(first, HasSubstr("DEMO_WO_"));
  EXPECT_THAT(first, HasSubstr("_PO-7"));
}

// The fax channel is chosen but has no number to try, so no attempt is logged. The user is still
// told of a failure, and the pending row goes all the same.
TEST_F(SingleSendDesk, AFaxChannelWithoutNumbersSendsNothingAndMarksNothing) {
  giveTemplate(10, "", "");
  acknowledgementsinglesend(order, pdf);
  EXPECT_TRUE(order.header()[facktime].isBlank());
  EXPECT_FALSE(order.header()[ffaxdoc]);
  EXPECT_THAT(order.header()[ftranlog], ::testing::Not(HasSubstr("Single Send")));
  EXPECT_TRUE(logged().empty());
  EXPECT_THAT(desk.prompts.messages.back().text, HasSubstr("The acknowledgement failed to send."));
  EXPECT_FALSE(std::filesystem::exists(folder / "1.eml"));
  EXPECT_TRUE(acknowledgementTable(desk.session, pendconf::table).rows().empty());
}

// Unlike a channel without numbers, this one makes an attempt, so the log gets a failure entry
// while the header stays unmarked.
TEST_F(SingleSendDesk, AFaxChannelWhoseEveryFaxIsRefusedMarksNothingSent) {
  giveTemplate(10, "", "010-0198");
  acknowledgementsinglesend(order, pdf);
  EXPECT_TRUE(order.header()[facktime].isBlank());
  EXPECT_FALSE(order.header()[ffaxdoc]);
  EXPECT_THAT(order.header()[ftranlog], ::testing::Not(HasSubstr("Fax acknowledgement sent")));
  EXPECT_THAT(logged(),
              ::testing::ElementsAre("** FAILED ***  Auto-Fax Attempt to " + std::string(kRefusedFax)));
  EXPECT_EQ(desk.prompts.messages.back().text,
            "The acknowledgement failed to send. Check your settings in the Acknowledgement Templates Table "
            "and try again");
  EXPECT_TRUE(acknowledgementTable(desk.session, pendconf::table).rows().empty());
}

// The template's code is read a digit a channel: 14 is fax, the e-mail digit 4 and the 5 of 5 choose nothing.
TEST_F(SingleSendDesk, TheTemplatesCodeChoosesEachChannelByItsDigit) {
  giveTemplate(14, "buyer@bay.example", "(555) 010-0199");
  acknowledgementsinglesend(order, pdf);
  EXPECT_THAT(logged(),
              ::testing::ElementsAre("Auto-Fax to 15550100199/to=DEMO/co=Bay__Sons_Inc@fax.example"));
  EXPECT_THAT(readFile(folder / "1.txt"), HasSubstr("15550100199/to=DEMO/co=Bay__Sons_Inc@fax.example"));
  EXPECT_TRUE(order.header()[ffaxdoc]);
  EXPECT_FALSE(order.header()[fprinted]);

  giveTemplate(5, "buyer@bay.example", "(555) 010-0199");
  acknowledgementsinglesend(order, pdf);
  // The single entry is the fax of the send before: 5 has no tens digit for fax, and its units
  // digit picks no e-mail.
  EXPECT_EQ(logged().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(folder / "2.eml"));
}

}  // namespace
}  // namespace rvde
