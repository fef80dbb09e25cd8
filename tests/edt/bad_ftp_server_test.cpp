// The dealer's EDT send against FTP servers that let it down: one that refuses the login, one that hangs up
// in the middle of the file and one whose disk fills. The order must not be marked sent, the user is told
// which server and which step failed, no piece of the file is left where the plant would collect it, and
// the password is nowhere to be seen.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "edt/order_sending.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/settings_tables.h"
#include "session/credentials.h"
#include "session/installation.h"
#include "session/settings.h"
#include "support/peer_process.h"
#include "support/project_folders.h"
#include "support/secret_search.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr std::string_view kPassword = "Casement-Key-41";

struct BadFtpCase {
  std::string name;
  std::vector<std::string> serverOptions;
  std::string typedPassword;
  std::string failedStep;
  std::string reason;

  friend void PrintTo(const BadFtpCase& given, std::ostream* out) { *out << given.name; }
};

class BadFtpServer : public ::testing::TestWithParam<BadFtpCase> {
 protected:
  Workstation desk;
  ScratchFolder root;
  std::unique_ptr<PeerProcess> server;
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);

  void SetUp() override {
    std::vector<std::string> arguments{root.path().string(), "demo", std::string(kPassword), "60"};
    for (const std::string& option : GetParam().serverOptions) arguments.push_back(option);
    server = std::make_unique<PeerProcess>("ftp_server.py", arguments);
    const std::string address = "127.0.0.1:" + std::to_string(server->port());
    desk.session.settings().set(guseftpservername.key, address);
    Table settings = desk.session.open(rvedt::table);
    CredentialRow login = CredentialRow::ofEdt(desk.session.settings(), *settings.rows().first());
    login.set(rvedt::fftpserver, address);
    login.set(rvedt::fftpuser, "demo");
    login.set(rvedt::fftppass, GetParam().typedPassword);
    login.set(rvedt::fftpserdir, "/");
    Row mulled = desk.addLine(order, {"3421T", 72, 48});
    desk.addUnit(order, mulled, {"3121", 36, 48});
    desk.addUnit(order, mulled, {"3121", 36, 48});
    mulled.set(fnumunits, 2);
    desk.save(order);
  }

  std::string shownText() const {
    std::string text;
    for (const Message& message : desk.prompts.messages) text += message.title + ": " + message.text + "\n";
    return text;
  }
};

TEST_P(BadFtpServer, TheOrderStaysUnsentAndTheUserIsToldWhatFailed) {
  ASSERT_TRUE(comedtmark(order));
  // Go on with the send, try the failed step once more, then give up.
  desk.prompts.answers = {Answer::Yes, Answer::Retry, Answer::Cancel};
  calledttransmit(order);

  const std::string server = "The FTP server 127.0.0.1:" + std::to_string(this->server->port());
  EXPECT_EQ(desk.prompts.titles(),
            (std::vector<std::string>{" Electronic Data Transfer", "FTP Protocol Error", "FTP Protocol Error",
                                      "Edt Submission"}));
  // The box gives the code and its text; which server, step and reason it was is in the log.
  EXPECT_THAT(desk.prompts.messages.at(1).text, HasSubstr("FTP protocal error: "));
  EXPECT_THAT(desk.prompts.messages.at(1).text, Not(HasSubstr(server)));
  EXPECT_THAT(join(desk.prompts.logLines, "\n"),
              AllOf(HasSubstr(server), HasSubstr(GetParam().failedStep), HasSubstr(GetParam().reason)));
  EXPECT_THAT(desk.prompts.messages.back().text, HasSubstr("There was a problem with the EDT submission."));

  const Row stored = desk.session.open(kxwom::table).find(kxwom::FWKORDERNO, order.number()).value();
  EXPECT_FALSE(stored[fedt]);
  EXPECT_EQ(stored[fedtstatus], "");
  EXPECT_THAT(stored[ftranlog], HasSubstr("EDT Transmission Failed -"));
  EXPECT_THAT(std::string(stored[ftranlog]), Not(HasSubstr("Successful")));
  EXPECT_TRUE(desk.session.open(edtwom::table).rows().empty()) << "the order is no longer selected";

  EXPECT_THAT(filesIn(root.path(), "*"), IsEmpty()) << "the plant would collect a cut-off order";
  EXPECT_THAT(placesHolding(GetParam().typedPassword, desk.prompts, desk.files().root()), IsEmpty())
      << shownText();
}

INSTANTIATE_TEST_SUITE_P(
    EdtSend, BadFtpServer,
    ::testing::Values(BadFtpCase{"RefusesTheLogin", {}, "Sash-Guess-7", "refused the login", "Access denied"},
                      BadFtpCase{"HangsUpMidFile",
                                 {"--drop-after", "700"},
                                 std::string(kPassword),
                                 "failed while storing \"DEMO-ADMIN-_",
                                 "the connection was lost"},
                      BadFtpCase{"FillsItsDisk",
                                 {"--disk-full", "700"},
                                 std::string(kPassword),
                                 "failed while storing \"DEMO-ADMIN-_",
                                 "the transfer was broken off"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rvde
