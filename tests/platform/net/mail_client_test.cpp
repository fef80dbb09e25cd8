/*
 * Sends messages with sendMail() to local SMTP server processes and checks what arrived. The
 * server stores the envelope in 1.txt and the message in 1.eml. Tests look at the raw lines of
 * 1.eml for what went over the wire, and received() passes the same file through a Python reader
 * to see what a mail program makes of it. Failures are checked by the kind and text of NetError,
 * and partly by the absence of 1.eml. The last tests do without the fixture and cover TLS from the
 * first byte, silent or closed ports and a server that hangs up.
 */
#include "platform/net/mail_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "platform/base/text.h"
#include "platform/net/net_error.h"
#include "platform/os/files.h"
#include "platform/os/programs.h"
#include "support/peer_process.h"
#include "support/project_folders.h"

namespace rvde {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr std::string_view kPassword = "Gl4zing-Secret";

/// A mail server with STARTTLS and a login, and what it received.
struct MailServerFixture : ::testing::Test {
  // Built from top to bottom: the certificate is written into folder, and the arguments of server
  // name files of both.
  ScratchFolder folder;
  TestCertificate certificate = makeTestCertificate(folder.path());
  // The login has to match peer(), and the refused address is the one that the refused recipient
  // case further down writes to.
  PeerProcess server{
      "smtp_server.py",
      {folder.path().string(), "60", "--tls", certificate.certificate.string(), certificate.key.string(),
       "--login", "plant", std::string(kPassword), "--refuse", "nobody@example.com"}};
  std::vector<std::string> log;

  // caFile is the server's own certificate, so the check after STARTTLS succeeds. The failure test
  // swaps it for another one, or changes the password, to get its errors.
  Peer peer() const {
    return {.host = "127.0.0.1",
            .port = server.port(),
            .user = "plant",
            .password = std::string(kPassword),
            .security = Security::StartTls,
            .caFile = certificate.certificate,
            .limits = {.connectSeconds = 5, .totalSeconds = 10}};
  }

  NetLog logger() {
    return [this](std::string_view line) { log.emplace_back(line); };
  }

  std::string allLogged() const {
    std::string text;
    for (const std::string& line : log) text += line + "\n";
    return text;
  }

  /// The first message, as a mail program reads it.
  std::string received() const {
    const std::filesystem::path out = folder / "read.txt";
    const StartResult read =
        SystemPrograms().run({"/usr/bin/python3",
                              {(sourceFolder() / "tests/support/peers/read_mail.py").string(),
                               (folder / "1.eml").string(), out.string()}});
    // If the reader cannot be run, its problem text is returned in place of the message. A
    // HasSubstr check then fails and prints it, but a Not(HasSubstr) check would pass, so it needs
    // a positive check beside it.
    return read ? readFile(out) : read.problem;
  }
};

// Texts are given in a one-byte character set: \xE9 is é, which the reader gives back as the two
// UTF-8 bytes \xC3\xA9. The lines of the body end in a lone \r. Each recipient stands in a
// different field, so that a test can tell which field an address came from.
MailMessage acknowledgement(const std::filesystem::path& attachment) {
  return {.from = "orders@quellmont.example",
          .fromName = "Quellmont Orders",
          .to = {"dealer@example.com"},
          .cc = {"office@example.com"},
          .bcc = {"archive@example.com"},
          .subject = "Work order 1000 acknowledged - \xE9t\xE9",
          .body = "Dear dealer,\rYour order is in production.\r\rThank you",
          .attachments = {{.file = attachment, .name = "WO1000.pdf", .contentType = "application/pdf"}}};
}

TEST_F(MailServerFixture, DeliversTheMessageToEveryRecipientWithItsAttachment) {
  const std::filesystem::path pdf = folder / "order.pdf";
  writeFile(pdf, std::string(3000, 'x'));
  sendMail(peer(), acknowledgement(pdf), logger());

  // The envelope holds the sender and then the recipients in the order to, cc, bcc. The bcc
  // address has to be in it, as the envelope decides who gets the message.
  const std::string envelope = readFile(folder / "1.txt");
  EXPECT_EQ(envelope,
            "orders@quellmont.example\ndealer@example.com\noffice@example.com\narchive@example.com\n");
  const std::string message = received();
  EXPECT_THAT(message, HasSubstr("subject: Work order 1000 acknowledged - \xC3\xA9t\xC3\xA9\n"));
  EXPECT_THAT(message, HasSubstr("from: Quellmont Orders <orders@quellmont.example>\n"));
  EXPECT_THAT(message, HasSubstr("cc: office@example.com\n"));
  // The reader prints each line end as a bar, so the \r\r of the body comes out as two bars, an
  // empty line.
  EXPECT_THAT(message, HasSubstr("body: Dear dealer,|Your order is in production.||Thank you"));
  EXPECT_THAT(message, HasSubstr("attachment: WO1000.pdf 3000\n"));
  // The counterpart to the envelope: in the message itself the address would tell the other
  // recipients about the hidden copy.
  EXPECT_THAT(message, Not(HasSubstr("archive@example.com")));
  EXPECT_THAT(allLogged(), HasSubstr("STARTTLS"));
  EXPECT_THAT(allLogged(), Not(HasSubstr(kPassword)));
}

// A PO number or a job name from a dealer's file ends up in a subject or an attachment's name; whatever it
// holds, it stays inside its own header, and a mail program reads the name back.
TEST_F(MailServerFixture, TextsFromOutsideStayInsideTheirHeaders) {
  const std::filesystem::path pdf = folder / "order.pdf";
  writeFile(pdf, std::string(300, 'x'));
  MailMessage message = acknowledgement(pdf);
  message.subject = "Work order 12\r\nBcc: other@example.com";
  message.fromName = "Quellmont\nX-Injected: 1";
  // A line break, then quotes and a semicolon, which have a meaning of their own in a header's
  // parameters, together with a letter outside ASCII. The last attachment has no name and is
  // expected under that of its file, order.pdf.
  message.attachments = {{.file = pdf, .name = "12\nX-Injected: 1.pdf", .contentType = "application/pdf"},
                         {.file = pdf, .name = "Fen\xEAtre \"A\"; 2\r.pdf"},
                         {.file = pdf}};
  sendMail(peer(), message);

  // Searches line by line, because a header counts only where it begins a line. The same words
  // further along a line, as in the subject below, are expected.
  for (const std::string& line : split(readFile(folder / "1.eml"), '\n')) {
    EXPECT_FALSE(beginsWithAnyCase(line, "X-Injected")) << line;
    EXPECT_FALSE(beginsWithAnyCase(line, "Bcc:")) << line;
  }
  const std::string read = received();
  // Each control character becomes one blank, so the CR LF after 12 leaves two of them, while the
  // single \n in the sender's name leaves one.
  EXPECT_THAT(read, HasSubstr("subject: Work order 12  Bcc: other@example.com\n"));
  // Unlike in the first test the name is in quotes, since a colon may not stand bare in the name
  // before an address.
  EXPECT_THAT(read, HasSubstr("from: \"Quellmont X-Injected: 1\" <orders@quellmont.example>\n"));
  EXPECT_THAT(read, HasSubstr("attachment: 12 X-Injected: 1.pdf 300\n"));
  EXPECT_THAT(read, HasSubstr("attachment: Fen\xC3\xAAtre \"A\"; 2 .pdf 300\n"));
  EXPECT_THAT(read, HasSubstr("attachment: order.pdf 300\n"));
}

// A name that a mail program would decode into another sender or another file is sent so that it reads as it
// was written, and a long one is folded, since a server refuses a line past 998 characters.
TEST_F(MailServerFixture, NamesThatLookEncodedOrRunLongAreReadBackAsWritten) {
  const std::filesystem::path pdf = folder / "order.pdf";
  writeFile(pdf, std::string(300, 'x'));
  MailMessage message = acknowledgement(pdf);
  // "admin@bank.example", as an encoded word.
  message.fromName = "=?UTF-8?B?YWRtaW5AYmFuay5leGFtcGxl?=";
  // The "a" puts the bounds of its pieces in the middle of a letter, where none may be cut.
  const std::string longName = "a" + std::string(400, '\xE9') + ".pdf";
  // The name has 39 + 80 + 4 = 123 characters, all of them ASCII: long enough to invite splitting,
  // although nothing in it needs encoding.
  const std::string longPlainName = "Acknowledgement of work order 1000 for " + std::string(80, 'M') + ".pdf";
  // The first name is an encoded word from end to end, the second has one in its middle, the third
  // needs both encoding and splitting, and the fourth needs neither.
  message.attachments = {{.file = pdf, .name = "=?UTF-8?Q?invoice.exe?="},
                         {.file = pdf, .name = "Order =?UTF-8?B?Li4vZXZpbA==?= 12.pdf"},
                         {.file = pdf, .name = longName},
                         {.file = pdf, .name = longPlainName}};
  sendMail(peer(), message);

  const std::string sent = readFile(folder / "1.eml");
  for (const std::string& line : split(sent, '\n')) {
    // The limit of 998 does not count the line end. As split() cuts at \n, a \r before it would be
    // counted here, which makes the check stricter by one and never looser.
    EXPECT_LE(line.size(), 998u) << line.substr(0, 60);
  }
  // In an encoded parameter é is written %C3%A9, and *= stands between the name of a piece and its
  // value. A piece that began with %A9 would have been cut between the two bytes of the letter.
  EXPECT_THAT(sent, Not(HasSubstr("*=%A9"))) << "a piece of a name begins inside a letter";
  // A plain name goes quoted, as every mail program reads it, however long.
  EXPECT_THAT(sent, HasSubstr("filename=\"" + longPlainName + "\""));
  const std::string read = received();
  EXPECT_THAT(read, HasSubstr("from: =?UTF-8?B?YWRtaW5AYmFuay5leGFtcGxl?= <orders@quellmont.example>\n"));
  EXPECT_THAT(read, HasSubstr("attachment: =?UTF-8?Q?invoice.exe?= 300\n"));
  EXPECT_THAT(read, HasSubstr("attachment: Order =?UTF-8?B?Li4vZXZpbA==?= 12.pdf 300\n"));
  // The 400 letters went in as one byte each and come back as two, so the expected name has 1 +
  // 800 + 4 = 805 bytes with its ending.
  std::string longRead = "a";
  for (int letter = 0; letter < 400; ++letter) longRead += "\xC3\xA9";
  EXPECT_THAT(read, HasSubstr("attachment: " + longRead + ".pdf 300\n"));
  EXPECT_THAT(read, HasSubstr("attachment: " + longPlainName + " 300\n"));
}

TEST_F(MailServerFixture, ALongSenderNameOrSubjectIsFoldedAndReadBackWhole) {
  const std::filesystem::path pdf = folder / "order.pdf";
  writeFile(pdf, "x");
  MailMessage message = acknowledgement(pdf);
  message.fromName = std::string(300, '\xEA');
  // As UTF-8 the 500 letters take 1000 bytes, so with the six letters around them the subject has
  // 1006 and could not stand on one line of 998 even before encoding. \xEA is ê, which is \xC3\xAA
  // in the text read back.
  message.subject = "Fen" + std::string(500, '\xEA') + "tre";
  sendMail(peer(), message);

  for (const std::string& line : split(readFile(folder / "1.eml"), '\n')) {
    EXPECT_LE(line.size(), 998u) << line.substr(0, 60);
  }
  std::string name;
  for (int letter = 0; letter < 300; ++letter) name += "\xC3\xAA";
  std::string subject = "Fen";
  for (int letter = 0; letter < 500; ++letter) subject += "\xC3\xAA";
  const std::string read = received();
  EXPECT_THAT(read, HasSubstr("sender: " + name + " <orders@quellmont.example>\n"));
  EXPECT_THAT(read, HasSubstr("subject: " + subject + "tre\n"));
}

TEST_F(MailServerFixture, AFailureNamesTheServerAndWhatItRefusedAndStoresNothing) {
  // One row of the table: what to send and to whom, then the kind and a part of the text that the
  // error must have.
  struct Case {
    std::string name;
    Peer peer;
    MailMessage message;
    NetError::Kind kind;
    std::string text;
  };
  // Every case departs from a working peer and message in one respect, so that its error can have
  // no other cause.
  Peer wrongPassword = peer();
  wrongPassword.password = "not-it";
  Peer untrusted = peer();
  std::filesystem::create_directory(folder / "other");
  untrusted.caFile = makeTestCertificate(folder / "other").certificate;
  // The empty path stands for no file, so the attachments are cleared right after. The other
  // messages are copied from this one and differ from it only in to.
  MailMessage refusedRecipient = acknowledgement({});
  refusedRecipient.attachments.clear();
  refusedRecipient.to = {"nobody@example.com"};
  refusedRecipient.cc.clear();
  refusedRecipient.bcc.clear();
  MailMessage smuggled = refusedRecipient;
  // Put between the brackets of RCPT TO:<...>, this text would close the first command and begin a
  // second one, whose closing bracket would be the client's own. The expected kind is Failed and
  // not Refused: the client turns the address down by itself, without the server's judgement.
  smuggled.to = {"dealer@example.com>\r\nRCPT TO:<other@example.com"};
  MailMessage plain = refusedRecipient;
  plain.to = {"dealer@example.com"};

  const std::vector<Case> cases{
      {"wrong password", wrongPassword, plain, NetError::Kind::LoginRefused, "refused the login"},
      {"untrusted", untrusted, plain, NetError::Kind::Untrusted, "could not be trusted"},
      {"refused recipient", peer(), refusedRecipient, NetError::Kind::Refused, "550"},
      {"smuggled command", peer(), smuggled, NetError::Kind::Failed, "is no e-mail address"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    try {
      sendMail(each.peer, each.message, logger());
      ADD_FAILURE() << "sent";
    } catch (const NetError& error) {
      EXPECT_EQ(error.kind(), each.kind);
      EXPECT_THAT(error.what(), HasSubstr("The mail server 127.0.0.1:" + std::to_string(server.port())));
      EXPECT_THAT(error.what(), HasSubstr(each.text));
    }
  }
  // All four cases share the server and its folder, so one look after the loop is enough to show
  // that none of them stored a message.
  EXPECT_FALSE(std::filesystem::exists(folder / "1.eml"));
  EXPECT_THAT(allLogged(), Not(HasSubstr(kPassword)));
}

TEST(MailServer, NobodyListeningOrNobodyAnsweringEndsInTime) {
  PeerProcess silent("silent_server.py", {"60"});
  const MailMessage message{.from = "a@example.com", .to = {"b@example.com"}, .subject = "s", .body = "b"};
  // The kind tells the two apart: a port where nobody listens gives Unreachable, while one that
  // takes the connection and says nothing gives TimedOut. Both errors have to name the address and
  // port.
  for (const auto& [port, kind] : {std::pair{unusedPort(), NetError::Kind::Unreachable},
                                   std::pair{silent.port(), NetError::Kind::TimedOut}}) {
    const Peer peer{.host = "127.0.0.1", .port = port, .limits = {.connectSeconds = 2, .totalSeconds = 2}};
    const auto start = std::chrono::steady_clock::now();
    try {
      sendMail(peer, message);
      ADD_FAILURE() << "sent";
    } catch (const NetError& error) {
      EXPECT_EQ(error.kind(), kind) << error.what();
      EXPECT_THAT(error.what(), HasSubstr("127.0.0.1:" + std::to_string(port)));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
  }
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

TEST(MailClient, SpeaksTlsFromTheFirstByteAndGivesUpOnAPeerThatStalls) {
  ScratchFolder folder;
  const TestCertificate certificate = makeTestCertificate(folder.path());
  PeerProcess server("smtp_server.py",
                     {folder.path().string(), "60", "--tls", certificate.certificate.string(),
                      certificate.key.string(), "--implicit-tls"});
  const MailMessage message{.from = "a@example.com", .to = {"b@example.com"}, .subject = "s", .body = "b"};
  // With Security::Tls the handshake comes before any SMTP text, so the server has to be started
  // with --implicit-tls to match. Neither side has a login here: the peer names no user and the
  // server gets no --login.
  sendMail({.host = "127.0.0.1",
            .port = server.port(),
            .security = Security::Tls,
            .caFile = certificate.certificate,
            .limits = {.connectSeconds = 5, .totalSeconds = 10}},
           message);
  // sendMail() returns nothing, so the stored message is the proof that it was delivered.
  EXPECT_TRUE(std::filesystem::exists(folder / "1.eml"));

  PeerProcess silent("silent_server.py", {"60"});
  const auto start = std::chrono::steady_clock::now();
  try {
    // With totalSeconds at 60, the total limit cannot be what ends the wait within the 8 seconds
    // allowed below; stallSeconds is set to 2 for that.
    sendMail({.host = "127.0.0.1",
              .port = silent.port(),
              .security = Security::None,
              .limits = {.connectSeconds = 5, .totalSeconds = 60, .stallSeconds = 2}},
             message);
    ADD_FAILURE() << "sent";
  } catch (const NetError& error) {
    EXPECT_EQ(error.kind(), NetError::Kind::TimedOut) << error.what();
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
}

TEST(MailClient, APeerThatHangsUpAfterTheDataHasNotTakenTheMessage) {
  ScratchFolder folder;
  PeerProcess server("smtp_server.py", {folder.path().string(), "60", "--drop-after-data"});
  const MailMessage message{.from = "a@example.com", .to = {"b@example.com"}, .subject = "s", .body = "b"};
  // A message counts as sent only when the server has confirmed it after the data. If the hang-up
  // were taken for success, a lost message would go unnoticed; the exception leaves it to the
  // caller whether to send again.
  EXPECT_THROW(sendMail({.host = "127.0.0.1",
                         .port = server.port(),
                         .security = Security::None,
                         .limits = {.connectSeconds = 5, .totalSeconds = 10}},
                        message),
               NetError);
}

}  // namespace
}  // namespace rvde
