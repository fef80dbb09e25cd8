/*
 * Runs the two mail senders, mailssl and mailsslcomponent, against a local mail server, and the
 * hand-offs to mail programs against a desk that records program starts instead of making them.
 * MailDesk starts the server on demand and points both senders at it; the server leaves each
 * accepted mail as a numbered envelope (.txt) and message (.eml) in the scratch folder. The tests
 * compare those files, the session log and the recorded prompts with what was asked for. The last
 * test checks that a stored mailbox password reaches the login's mail settings in readable form.
 */
#include "documents/mail_transport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "documents/acknowledgement_settings.h"
#include "platform/os/files.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/settings_password.h"
#include "support/acknowledgement_mailbox.h"
#include "support/another_user.h"
#include "support/peer_process.h"
#include "support/project_folders.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Given both to the server and to the account, and searched for word for word in the session log,
// so it must be a text that could not turn up there by chance.
constexpr std::string_view kPassword = "Mull1on-Secret";

// The hash is worked out by Python, apart from the code under test. Both paths travel as arguments
// (argv[1] and argv[2] after -c), so no character in them can alter the script. If the program
// fails, its problem text comes back in place of a hash, and the comparison that then fails shows
// it.
std::string sha256Of(const std::filesystem::path& file) {
  const std::filesystem::path out = file.string() + ".sha";
  const StartResult ran = SystemPrograms().run(
      {"/usr/bin/python3",
       {"-c",
        "import hashlib,sys; open(sys.argv[2],'w').write(hashlib.sha256(open(sys.argv[1],'rb').read())"
        ".hexdigest())",
        file.string(), out.string()}});
  return ran ? readFile(out) : ran.problem;
}

/// A plant's desk whose mail account is a real server on this machine.
struct MailDesk : ::testing::Test {
  Workstation desk{sample::Kind::Plant};
  ScratchFolder folder;
  TestCertificate certificate = makeTestCertificate(folder.path());

  // Empty until startServer, because each test picks its own server options. It is declared after
  // the folder and so destroyed before it.
  std::unique_ptr<PeerProcess> server;

  // Must run before a send that is to arrive. The two senders take their ports from different
  // places: mailssl from the login's gsmtpport, whose text also carries the mode, as in \"2525
  // (TLS)\", and mailsslcomponent from the gateway port setting. Both are set to the same server
  // here.
  void startServer(std::vector<std::string> more = {}) {
    server = std::make_unique<PeerProcess>(
        "smtp_server.py", acknowledgementServer(folder.path(), certificate, kPassword, more));
    sendAcknowledgementsThrough(desk.session, certificate, kPassword);
    desk.session.login().mail.gsmtpport = std::to_string(server->port()) + " (TLS)";
    desk.session.settings().set(kGatewayMailPort.key, std::to_string(server->port()));
  }

  // The bytes are no real PDF: they run from A to W and start over, since i % 23 goes from 0 to
  // 22. With a varied pattern, a lost or shifted block changes the hash, which a run of one letter
  // would show only through its length.
  std::filesystem::path pdf(std::string_view name, std::size_t size) const {
    const std::filesystem::path file = folder / std::string(name);
    std::string bytes(size, 'p');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('A' + i % 23);
    writeFile(file, bytes);
    return file;
  }

  /// Message n as a mail program reads it.
  std::string received(int n = 1) const {
    const std::filesystem::path out = folder / ("read" + std::to_string(n) + ".txt");
    // The message is decoded by a separate Python script, so headers and attachments are judged by
    // another reader than the code that wrote them.
    const StartResult read =
        SystemPrograms().run({"/usr/bin/python3",
                              {(sourceFolder() / "tests/support/peers/read_mail.py").string(),
                               (folder / (std::to_string(n) + ".eml")).string(), out.string()}});
    return read ? readFile(out) : read.problem;
  }

  // A missing log reads as an empty text. A check that something is absent would then pass by
  // itself, so it needs a check beside it that something is present.
  std::string sessionLog() const {
    const std::filesystem::path file = desk.session.installation().gkesdir / "MailSSL.LOG";
    return fileExists(file) ? readFile(file) : "";
  }
};

// The address lists are given untidily on purpose: a semicolon at the end makes no empty
// recipient, and the blanks around the blind copy and the subject are trimmed.
TEST_F(MailDesk, MailsslSendsToEveryListWithTheBlindCopyOnlyInTheEnvelope) {
  startServer();
  const auto first = pdf("WO1000.pdf", 5000);
  const auto second = pdf("WO1001.pdf", 7000);
  const bool sent = mailssl(desk.session, {.to = "a@x.example; b@x.example;",
                                           .cc = "c@x.example",
                                           .bcc = " d@x.example ",
                                           .subject = "  Acknowledgements ",
                                           .body = "Attached.",
                                           .attachments = {first, second}});

  ASSERT_TRUE(sent) << ::testing::PrintToString(desk.prompts.logLines);
  EXPECT_EQ(desk.prompts.notices, (std::vector<std::string>{"Sending email...", "Closing Email Service..."}));
  // The envelope holds the sender first, then To, Cc and Bcc in that order. The blind copy d must
  // be here to be delivered, and must be missing from the message that all recipients can read.
  EXPECT_EQ(readFile(folder / "1.txt"),
            "ack@quellmont.example\na@x.example\nb@x.example\nc@x.example\nd@x.example\n");
  const std::string message = received();
  EXPECT_THAT(message, HasSubstr("to: a@x.example, b@x.example\n"));
  EXPECT_THAT(message, HasSubstr("cc: c@x.example\n"));
  EXPECT_THAT(message, HasSubstr("subject: Acknowledgements\n"));
  EXPECT_THAT(message, Not(HasSubstr("d@x.example")));
  EXPECT_THAT(message, HasSubstr("content: application/pdf " + sha256Of(first)));
  EXPECT_THAT(message, HasSubstr("content: application/pdf " + sha256Of(second)));
  EXPECT_TRUE(desk.prompts.messages.empty());
  // This proves that the log was written, which gives the three checks for absence below their
  // meaning: no password, no line that starts with AUTH, no mail body.
  EXPECT_THAT(sessionLog(), HasSubstr("STARTTLS"));
  EXPECT_THAT(sessionLog(), Not(HasSubstr(kPassword)));
  EXPECT_THAT(sessionLog(), Not(HasSubstr("\nAUTH ")));
  EXPECT_THAT(sessionLog(), Not(HasSubstr("Attached.")));
}

// The installation folder may be shared with other users, who may plant a link at the log's name.
TEST_F(MailDesk, MailsslCopiesNoFileThatALinkAtItsLogLeadsTo) {
  if (!canActAsAnotherUser()) GTEST_SKIP() << "only root can act as another user";
  startServer();
  const std::filesystem::path log = desk.session.installation().gkesdir / "MailSSL.LOG";
  const std::filesystem::path phrase = folder / "rvde-key";
  writePrivateFile(phrase, "BAY WINDOW");
  // The other user needs write access to the installation folder to be able to plant the link
  // there.
  openToEveryone(log.parent_path());
  ASSERT_TRUE(plantLink(log, phrase));

  // The link must not stop the mail: the send still has to succeed.
  ASSERT_TRUE(mailssl(desk.session, {.to = "a@x.example", .subject = "Acknowledgements"}));

  EXPECT_EQ(readFile(phrase), "BAY WINDOW");
  // While the link stands, reading the log would read the phrase file itself and find its text
  // there, so the content is checked only once a file of its own has the log's name.
  if (!std::filesystem::is_symlink(log)) {
    EXPECT_THAT(readFile(log), Not(HasSubstr("BAY WINDOW")));
  }
}

// Each case is sent twice, first silently and then aloud. Both sends answer false, but only the
// second may show a message.
TEST_F(MailDesk, MailsslTellsWhatFailedUnlessSilentAndAnswersFalse) {
  startServer({"--refuse", "nobody@x.example"});
  MailSettings& mail = desk.session.login().mail;
  // title is compared whole and firstLine as a part of the message. notices tells how far the send
  // came: nothing for a blank To, one text when no session was opened, and the closing text as
  // well once the server had been reached and refused the recipient.
  struct Case {
    std::string name;
    std::function<void()> arrange;
    std::string to;
    std::string title;
    std::string firstLine;
    std::vector<std::string> notices;
  };
  const std::vector<std::string> sending{"Sending email..."};
  const std::string rightPassword = mail.gpassword2;
  const std::string rightPort = mail.gsmtpport;
  const std::vector<Case> cases{
      {"blank To",
       [] {},
       " ; ",
       "No Email Address",
       "No \"Send To\" email Address Provided. Email processing will terminate.",
       {}},
      {"wrong password", [&] { mail.gpassword2 = "wrong"; }, "a@x.example", "Email Unsuccessful",
       "Cannot connect to the SMTP server.\r\rError Code:   67\r", sending},
      {"nobody listening", [&] { mail.gsmtpport = std::to_string(unusedPort()); }, "a@x.example",
       "Email Unsuccessful", "Cannot connect to the SMTP server.", sending},
      {"refused recipient",
       [] {},
       "nobody@x.example",
       "Email Unsuccessful",
       "Could not connect to the Email Server.\r\rError Code:   55\rError:        The mail server",
       {"Sending email...", "Closing Email Service..."}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // Each case starts from the working account, as arrange changes the shared mail settings and
    // would otherwise spoil the cases after it.
    mail.gpassword2 = rightPassword;
    mail.gsmtpport = rightPort;
    each.arrange();
    desk.prompts.messages.clear();
    desk.prompts.notices.clear();
    EXPECT_FALSE(mailssl(desk.session, {.to = each.to, .subject = "s"}, true));
    EXPECT_TRUE(desk.prompts.messages.empty());
    EXPECT_EQ(desk.prompts.notices, each.notices) << "a silent send shows its status too";
    EXPECT_FALSE(mailssl(desk.session, {.to = each.to, .subject = "s"}));
    ASSERT_EQ(desk.prompts.messages.size(), 1u);
    EXPECT_EQ(desk.prompts.messages[0].title, each.title);
    EXPECT_THAT(desk.prompts.messages[0].text, HasSubstr(each.firstLine));
  }
  // None of the eight sends, two for each of four cases, left a mail at the server.
  EXPECT_FALSE(fileExists(folder / "1.eml"));
  EXPECT_THAT(sessionLog(), Not(HasSubstr(kPassword)));
  EXPECT_THAT(sessionLog(), Not(HasSubstr("wrong")));
}

TEST_F(MailDesk, TheGatewaySenderAttachesPdfsOnItsOwnPortAndOnlyAtAPlant) {
  startServer();
  desk.session.login().mail.gsmtpport = "9";  // never used by the gateway sender
  // The name ends in .txt, yet the attachment has to arrive as application/pdf: this sender does
  // not go by the file's ending.
  const auto document = pdf("WO1000.txt", 900);
  const OutgoingMail fax{
      .to = "15550100199/to=BAY_12@fax.example", .subject = "s", .attachments = {document}};
  ASSERT_TRUE(mailsslcomponent(desk.session, "127.0.0.1", "ack@quellmont.example", kPassword, fax));
  EXPECT_THAT(received(), HasSubstr("content: application/pdf " + sha256Of(document)));

  // One missing attachment holds back the whole mail, even though the first file is there; the
  // notice names the missing one.
  const OutgoingMail missing{.to = "a@x.example", .attachments = {document, folder / "gone.pdf"}};
  EXPECT_FALSE(mailsslcomponent(desk.session, "127.0.0.1", "ack@quellmont.example", kPassword, missing));
  EXPECT_THAT(desk.prompts.notices.back(), HasSubstr("gone.pdf"));
  EXPECT_FALSE(fileExists(folder / "2.eml"));
  // A send that fails closes its connection under the same status text.
  desk.session.settings().set(kGatewayMailPort.key, std::to_string(unusedPort()));
  EXPECT_FALSE(mailsslcomponent(desk.session, "127.0.0.1", "ack@quellmont.example", kPassword, fax));
  EXPECT_EQ(desk.prompts.notices.back(), "Closing the Email Server...");

  // The port still leads to nobody, so a true answer here shows that no connection was tried: away
  // from a plant database the sender reports success without sending.
  desk.session.database().gplantdatabase = false;
  EXPECT_TRUE(mailsslcomponent(desk.session, "127.0.0.1", "ack@quellmont.example", kPassword, fax));
  EXPECT_FALSE(fileExists(folder / "2.eml"));
}

// The name is put in lower case and both kinds of slash become hyphens, so ../Ann gives
// ..-ann.htm, a plain file name that stays inside the installation folder.
TEST(MailClients, TheDefaultBodyIsNamedAfterTheUserAsAFileNameCanHoldIt) {
  Workstation desk;
  for (const auto& [user, name] : {std::pair{"Ann", "ann.htm"},
                                   {"J.Smith", "j.smith.htm"},
                                   {"../Ann", "..-ann.htm"},
                                   {"..\\Ann", "..-ann.htm"}}) {
    desk.session.login().gusername = user;
    EXPECT_EQ(defaultBodyFile(desk.session), desk.session.installation().gkesdir / name) << user;
  }
}

// The blanks around the name are trimmed, the one between its words stays.
TEST(MailClients, TheDefaultBodyKeepsTheBlanksInsideTheUserName) {
  Workstation desk;
  desk.session.login().gusername = " Ann Lee ";
  EXPECT_EQ(defaultBodyFile(desk.session), desk.session.installation().gkesdir / "ann lee.htm");
}

TEST(MailClients, TheHandOffsStartTheirProgramsWithArgumentVectors) {
  Workstation desk;
  desk.session.settings().set(kOrderMailbox.key, "orders@quellmont.example");
  desk.session.login().gusername = "Ann";
  writeFile(defaultBodyFile(desk.session), "<HTML><body>Hello</body></HTML>");
  const std::filesystem::path pdf = "/tmp/orders/W1000_PO-7.pdf";

  openoutlook(desk.session, "Quote 1000", pdf, true);
  ASSERT_EQ(desk.programs.calls.size(), 1u);
  EXPECT_EQ(desk.programs.calls[0].program, "xdg-email");
  EXPECT_THAT(desk.programs.calls[0].arguments,
              ElementsAre("--subject", "Quote 1000", "--body", "Email submission of EDT text file document.",
                          "--attach", pdf.string(), "orders@quellmont.example"));

  desk.session.login().mail.gclientdir = "/opt/thunderbird/thunderbird";
  // The line break in the subject could otherwise start a header of its own. Carriage return and
  // line feed each become a blank, and the apostrophe becomes byte 0x92, because a plain one would
  // end the quoted value in the -compose argument.
  openthunder(desk.session, "Bay's order\r\nBcc: x@evil.example", pdf);
  ASSERT_EQ(desk.programs.calls.size(), 2u);
  const ProgramCall& compose = desk.programs.calls[1];
  EXPECT_EQ(compose.program, "/opt/thunderbird/thunderbird");
  ASSERT_EQ(compose.arguments.size(), 2u);
  EXPECT_EQ(compose.arguments[0], "-compose");
  EXPECT_THAT(compose.arguments[1],
              HasSubstr("subject='Bay\x92s order  Bcc: x@evil.example',format=1,attachment='" + pdf.string() +
                        "',message='"));
  // The message value stands last, so what follows message=' is the path of the body file and one
  // closing quote, which is cut off before the file is read.
  const std::string bodyFile = textAfter(compose.arguments[1], "message='");
  EXPECT_THAT(readFile(bodyFile.substr(0, bodyFile.size() - 1)), HasSubstr("<body>Hello</body>"));
  EXPECT_TRUE(desk.prompts.messages.empty());
}

TEST(MailClients, AMailProgramThatDoesNotStartLeavesThePathOnTheClipboard) {
  Workstation desk;
  desk.session.settings().set(kOrderMailbox.key, "orders@quellmont.example");
  // With a problem set, each program start fails with this text.
  desk.programs.problem = "xdg-email was not found";
  openoutlook(desk.session, "Quote 1000", "/tmp/W1000.pdf");
  EXPECT_EQ(desk.prompts.clipboard, "/tmp/W1000.pdf");
  // No mail program was running, so it could not be started: the instructions alone, without a word of
  // a connection.
  ASSERT_EQ(desk.prompts.messages.size(), 1u);
  EXPECT_TRUE(desk.prompts.messages[0].inTextArea) << "the instructions stand in a read-only text area";
  EXPECT_THAT(desk.prompts.messages[0].text, HasSubstr("Send to:  orders@quellmont.example\r\r"));
  EXPECT_THAT(desk.prompts.messages[0].text, HasSubstr("\r\r  /tmp/W1000.pdf\r\rChoose to send your Email."));
  EXPECT_THAT(desk.prompts.messages[0].text,
              testing::EndsWith("process.\rContact The Quellmont Window Company for more information.)\r"));

  openthunder(desk.session, "Quote 1000", "/tmp/W1000.pdf");
  EXPECT_EQ(desk.prompts.messages.back().title, "Thunderbird");
}

// The password makes a round trip: passwordAsSetting writes the stored form, and emailserversetup
// has to turn it back into the same text. No port is set here, and 587, the usual port for mail
// submission, comes out.
TEST(AcknowledgementMailbox, TakesItsPasswordAsRvdeIniHoldsIt) {
  Workstation desk{sample::Kind::Plant};
  Settings& settings = desk.session.settings();
  settings.set(kAckMailServer.key, "mail.quellmont.example");
  settings.set(kAckMailUser.key, "acknowledgements@quellmont.example");
  // In hexadecimal digits, as rvde-sample protect writes it.
  settings.set(kAckMailPassword.key, passwordAsSetting(settings, kPassword));
  emailserversetup(desk.session);
  const MailSettings& mail = desk.session.login().mail;
  EXPECT_EQ(mail.gsmtp, "mail.quellmont.example");
  EXPECT_EQ(mail.gsmtpport, "587");
  EXPECT_EQ(mail.gusername2, "acknowledgements@quellmont.example");
  EXPECT_EQ(mail.gpassword2, kPassword);
}

}  // namespace
}  // namespace rvde
