// An acknowledgement whose mail server refuses the recipient: nothing is marked sent, the confirmation log
// and the message say what failed, and the mail password is nowhere to be seen.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "documents/acknowledgement_settings.h"
#include "documents/mail_transport.h"
#include "orders/acknowledgement_channels.h"
#include "orders/pending_acknowledgement.h"
#include "platform/os/files.h"
#include "schema/acknowledgement_tables.h"
#include "schema/order_fields.h"
#include "schema/send_templates.h"
#include "session/login.h"
#include "support/acknowledgement_mailbox.h"
#include "support/peer_process.h"
#include "support/project_folders.h"
#include "support/secret_search.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr std::string_view kPassword = "Transom-Pass-83";
constexpr std::string_view kRefused = "gone@bay.example";

// One set of values from the list at the end of the file. The two pointers name table columns, so
// a single test body can write the address to, and read the sent mark from, a different column for
// each channel.
struct RefusedChannel {
  std::string name;
  int code;
  const MemoField* recipients;
  const LogicalField* mark;
  std::string failedAction;

  // GoogleTest finds this through argument-dependent lookup and shows the name in its output,
  // where it would otherwise dump the bytes of the struct.
  friend void PrintTo(const RefusedChannel& given, std::ostream* out) { *out << given.name; }
};

class RefusedRecipient : public ::testing::TestWithParam<RefusedChannel> {};

TEST_P(RefusedRecipient, AnAcknowledgementThatNobodyTookIsNotMarkedSentAndSaysWhy) {
  const RefusedChannel& channel = GetParam();
  Workstation desk{sample::Kind::Plant};
  ScratchFolder folder;
  TestCertificate certificate = makeTestCertificate(folder.path());
  // The same password goes to the server and, below, to the desk, so that the refused recipient is
  // what the send fails on and not the login.
  PeerProcess server{"smtp_server.py", acknowledgementServer(folder.path(), certificate, kPassword,
                                                             {"--refuse", std::string(kRefused)})};
  // The port comes from the running server, so it can be set only after the start. It goes into
  // the gateway setting here and into the login's mail settings below, which lets both channels
  // use the one server.
  desk.session.settings().set(kGatewayMailPort.key, std::to_string(server.port()));
  sendAcknowledgementsThrough(desk.session, certificate, kPassword);
  desk.session.login().mail.gsmtpport = std::to_string(server.port());
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  const std::filesystem::path pdf = folder / "DEMO_WO_1000.pdf";
  writeFile(pdf, "%PDF-1.4 acknowledgement");
  static_cast<void>(postpendingconfirmation(order));
  // Needs the posting above to have run: the row is looked up by the order's dealer number, and
  // value() throws if there is none.
  Row row = acknowledgementTable(desk.session, contemp::table)
                .find(contemp::FDEALERNO, order.header()[fdealerno])
                .value();
  // 1 stands for email and 100 for text. The code has to agree with the recipient column that the
  // next line fills.
  row.set(contemp::fconaction, channel.code);
  row.set(*channel.recipients, kRefused);

  acknowledgementsinglesend(order, pdf);

  EXPECT_FALSE(order.header()[*channel.mark]);
  EXPECT_TRUE(order.header()[facktime].isBlank());
  EXPECT_THAT(std::string(order.header()[ftranlog]), Not(HasSubstr("acknowledgement sent")));
  std::vector<std::string> logged;
  for (const Row& entry : acknowledgementTable(desk.session, confirmlog::table).rows())
    logged.push_back(entry[confirmlog::faction]);
  // ElementsAre accepts exactly one entry, so a second attempt or an added success entry would
  // fail here as well.
  EXPECT_THAT(logged, ElementsAre(channel.failedAction + std::string(kRefused)));
  EXPECT_THAT(filesIn(folder.path(), "*.eml"), IsEmpty());
  // Stops the test here, because back() on an empty list is undefined.
  ASSERT_FALSE(desk.prompts.messages.empty());
  const Message& told = desk.prompts.messages.back();
  EXPECT_EQ(told.title, "Send Acknowledgement Session Completed");
  EXPECT_EQ(told.text,
            "The acknowledgement failed to send. Check your settings in the Acknowledgement Templates Table "
            "and try again");
  // What the mail server answered is in the log.
  const std::string log = join(desk.prompts.logLines, "\n");
  EXPECT_THAT(log, HasSubstr("127.0.0.1:" + std::to_string(server.port())));
  EXPECT_THAT(log, HasSubstr(kRefused));
  EXPECT_THAT(placesHolding(kPassword, desk.prompts, desk.files().root()), IsEmpty());
}

// The name becomes the last part of each test's name, so it must be unique and hold only
// characters that GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(SingleSend, RefusedRecipient,
                         ::testing::Values(RefusedChannel{"Email", 1, &contemp::fto, &fprinted,
                                                          "** FAILED ***  Auto-Email Attempt to "},
                                           RefusedChannel{"Text", 100, &contemp::ftxtnumber, &ffaxcom,
                                                          "** FAILED ***  Auto-Text Attempt to "}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rvde
