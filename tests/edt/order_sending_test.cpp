/*
 * Runs the selecting, sending, e-mailing and manual export of an order against an FTP server
 * process on this machine. The fixture stores one work order with a mulled line of two sub-units
 * and one accessory, and the counts in the tests follow from that. Most tests first call
 * comedtmark, which puts copies of the order into the edtwom, edtwot, edtwow and edtwac tables,
 * and then a call that carries the order out. Dialogs take their answers from the queue in
 * desk.prompts.answers and are recorded in desk.prompts.messages, so the answers must be queued
 * before the call. Results are read from the server's folder, the header's EDT fields, the copies
 * left over and the recorded dialogs.
 */
#include "edt/order_sending.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "edt/edt_file.h"
#include "edt/ftp_upload.h"
#include "edt/order_mailing.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/settings_tables.h"
#include "session/credentials.h"
#include "session/installation.h"
#include "session/settings.h"
#include "support/failing_writes.h"
#include "support/peer_process.h"
#include "support/project_folders.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Goes both to the server process and to the stored login, so the two agree unless a test stores
// another password.
constexpr std::string_view kPassword = "Glazing-Secret-2";

// The order of the members matters: the server's arguments read root, and order refers to an order
// that desk holds. At the end the server goes before the folder that it serves.
struct OrderSendingTest : ::testing::Test {
  Workstation desk;
  ScratchFolder root;
  // The server knows the account as "demo", and the last argument lets it run for 60 seconds.
  PeerProcess server{"ftp_server.py", {root.path().string(), "demo", std::string(kPassword), "60"}};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);

  void SetUp() override {
    const std::string address = "127.0.0.1:" + std::to_string(server.port());
    // The server in force and the server of the stored login are given the same address, so the
    // login counts as that server's own.
    desk.session.settings().set(guseftpservername.key, address);
    useFtpLogin(address, std::string(kPassword));
    // The slash is deliberate: it cannot stand in a file name, and the tests of the manual and the
    // e-mailed file expect it as "PO-7".
    order.header().set(fpono, "PO/7");
    Row mulled = desk.addLine(order, {"3421T", 72, 48});
    desk.addUnit(order, mulled, {"3121", 36, 48});
    desk.addUnit(order, mulled, {"3121", 36, 48});
    // Keeps the line's own count in step with the two sub-units just added.
    mulled.set(fnumunits, 2);
    desk.addAccessory(order, "LABOR", 100);
    // Stored before a test begins, so a later isPending() tells about the tested call and not
    // about this setup.
    desk.save(order);
  }

  // Overwrites the first row of the settings table, which must therefore hold one. Tests call it
  // again to point the login at another server or to give a wrong password.
  void useFtpLogin(const std::string& address, const std::string& password) {
    Table settings = desk.session.open(rvedt::table);
    Row row = *settings.rows().first();
    row.set(rvedt::fftpserver, address);
    // The space is deliberate: the server's account is "demo", so a send that succeeds with this
    // login shows that the blank was dropped on the way.
    row.set(rvedt::fftpuser, "de mo");
    row.set(rvedt::fftppass, password);
    row.set(rvedt::fftpserdir, "/");
  }

  // Counts by the order's number, which sub-unit copies carry too. Where a test wants a copies
  // table to be empty altogether, it counts the rows of that table directly.
  int copiesOf(const TableDefinition& copies) const {
    return desk.session.open(copies)
        .rows()
        .where([&](const Row& row) { return row[fwkorderno] == order.number(); })
        .count();
  }

  // The server stores uploads in the fixture's own folder, so a text file there is one that really
  // went through FTP.
  std::vector<std::filesystem::path> sentFiles() const { return filesIn(root.path(), "*.txt"); }
};

// Selecting twice must not double the copies: one header, one line and one accessory remain, and
// the table of sub-units holds two rows, not four.
TEST_F(OrderSendingTest, SelectingCopiesTheOrderOnceWithSubUnitsBeforeTheirLine) {
  ASSERT_TRUE(comedtmark(order));
  ASSERT_TRUE(comedtmark(order));
  EXPECT_EQ(copiesOf(edtwom::table), 1);
  EXPECT_EQ(copiesOf(edtwot::table), 1);
  EXPECT_EQ(copiesOf(edtwac::table), 1);
  EXPECT_EQ(desk.session.open(edtwow::table).rows().count(), 2);
  EXPECT_TRUE(order.header()[fedt]);
  // This pair stands between selection and sending. A send puts the file name in the stamp and the
  // time of transmission in the status.
  EXPECT_EQ(order.header()[fedtstamp], "PENDING");
  EXPECT_EQ(order.header()[fedtstatus], "SELECTED");
  EXPECT_FALSE(order.header().isPending()) << "the selection is stored";
}

// After a send every copy that carries the order's number goes, a sub-unit's too where no copied line of the
// order claims it any more.
TEST_F(OrderSendingTest, ASendTakesEveryCopyWithTheOrdersNumberOutOfTheCopies) {
  ASSERT_TRUE(comedtmark(order));
  {
    Table units = desk.session.open(edtwow::table);
    // fserialno2 ties a sub-unit to its line, and no copied line has this serial. Clearing that
    // went from line to line would leave this row behind.
    Row stray = units.append();
    stray.set(fwkorderno, order.number());
    stray.set(fserialno2, "STRAY");
  }
  // The two sub-units of the mulled line and the stray one.
  ASSERT_EQ(copiesOf(edtwow::table), 3);
  desk.prompts.answers = {Answer::Yes};
  calledttransmit(order);
  ASSERT_EQ(sentFiles().size(), 1u);
  EXPECT_EQ(copiesOf(edtwow::table), 0);
}

// A selection whose order could not be stored is not taken as made: the user would be offered to send an
// order that its own record does not hold as selected.
TEST_F(OrderSendingTest, ASelectionThatCannotBeStoredLeavesNoCopiesAndTheOrderUnselected) {
  // Declines the offer to try the failed store again.
  desk.prompts.answers = {Answer::No};
  {
    // Only the order header's table fails. The copies' tables can still be written, so a copy that
    // was made and not taken back would show up in the counts below.
    const FailingWrites failing({.file = "kxwom"});
    EXPECT_FALSE(comedtmark(order));
  }
  EXPECT_EQ(desk.prompts.messages.back().title, "Post Live Data");
  EXPECT_EQ(copiesOf(edtwom::table), 0);
  EXPECT_EQ(copiesOf(edtwot::table), 0);
  EXPECT_EQ(copiesOf(edtwac::table), 0);
  EXPECT_EQ(desk.session.open(edtwow::table).rows().count(), 0);
  EXPECT_FALSE(order.header()[fedt]);
  EXPECT_EQ(trim(order.header()[fedtstatus]), "");
}

TEST_F(OrderSendingTest, ASentOrderIsOnTheServerAndMarkedTransmitted) {
  ASSERT_TRUE(comedtmark(order));
  desk.prompts.answers = {Answer::Yes};
  calledttransmit(order);
  // Read once and kept, because the file's name is needed again for the header, the log and the
  // closing message.
  const std::vector<std::filesystem::path> sent = sentFiles();
  ASSERT_EQ(sent.size(), 1u);
  const std::string name = sent[0].filename().string();
  EXPECT_THAT(name, StartsWith("DEMO-ADMIN-_"));
  // Only the length is compared, as the last nine characters are not fixed here: 12 for
  // "DEMO-ADMIN-_", 9 more and 4 for ".txt" make 25.
  EXPECT_EQ(name.size(), std::string("DEMO-ADMIN-_123456789.txt").size());
  const std::string text = readFile(sent[0]);
  // The header record opens the file, and each record begins with the name of its table.
  EXPECT_THAT(text, StartsWith("KXWOM|"));
  // The header inside the file differs from the local one. In the file the status holds the name
  // without ".txt" and the stamp is a fixed text, while locally the stamp holds the full file
  // name.
  EXPECT_THAT(text,
              HasSubstr("|FEDTSTAMP|C|Text File Submission|FEDTSTATUS|C|" + textBefore(name, ".txt") + "|"));
  // The leading line break counts only records that begin a line, not a field that happens to
  // contain the tag.
  EXPECT_EQ(occurrencesOf("\nKXWOW|", text), 2);
  EXPECT_EQ(order.header()[fedtstamp], name);
  EXPECT_EQ(order.header()[fedtstatus], "TRANSMITTED 03/10/2026 09:30:00 AM");
  EXPECT_THAT(order.header()[ftranlog], HasSubstr("EDT Transmission Successful - " + name));
  EXPECT_FALSE(order.header().isPending());
  EXPECT_EQ(copiesOf(edtwom::table), 0);
  EXPECT_EQ(desk.session.open(edtwow::table).rows().count(), 0);
  EXPECT_EQ(desk.prompts.messages.back().title, " Electronic Data Transfer");
  EXPECT_THAT(desk.prompts.messages.back().text, HasSubstr("Session:  " + textBefore(name, ".txt")));
  EXPECT_EQ(desk.prompts.messages.back().icon, Icon::None);
}

// Sent without a question, every order of the family goes, its records tagged for the header alias given.
TEST_F(OrderSendingTest, ASendOfEveryOrderTagsItsRecordsForTheHeaderAlias) {
  // No comedtmark comes before this call: it is given the order tables themselves and returns the
  // name of the file, which then lies in the server's folder.
  const std::string fileName = BuildAndSendEdtTextFile(desk.session, order.tables(), "womtfile");
  ASSERT_FALSE(fileName.empty());
  const std::string text = readFile(root / fileName);
  EXPECT_THAT(text, StartsWith("WOMTFILE|"));
  EXPECT_THAT(text, HasSubstr("|FWKORDERNO|C|" + order.number() + "|"));
  // Only the first three letters follow the kind of record: "womtfile" for headers gives WOTTFILE
  // for lines, WOWTFILE for sub-units and WACTFILE for accessories.
  for (const std::string tag : {"\nWOTTFILE|", "\nWOWTFILE|", "\nWACTFILE|"})
    EXPECT_THAT(text, HasSubstr(tag));
  // With an alias given, no record may keep the tag of its own table, such as KXWOT.
  EXPECT_THAT(text, ::testing::Not(HasSubstr("\nKXW")));
}

// Host names are blind to letter case, so a stored server that differs from the one in force only so is the
// same server: its login is used as it stands, and the stored settings are left alone.
TEST_F(OrderSendingTest, AStoredServerThatDiffersOnlyInCaseIsUsedAsStoredAndKept) {
  const std::string port = std::to_string(server.port());
  // The setting in capitals and the stored row in small letters differ in nothing else, since both
  // carry the same port.
  desk.session.settings().set(guseftpservername.key, "LOCALHOST:" + port);
  useFtpLogin("localhost:" + port, std::string(kPassword));
  ASSERT_TRUE(comedtmark(order));
  desk.prompts.answers = {Answer::Yes};
  calledttransmit(order);

  EXPECT_EQ(sentFiles().size(), 1u);
  EXPECT_TRUE(beginsWith(order.header()[fedtstatus], "TRANSMITTED"));
  // Read back from the table to show that the send did not rewrite the row: the address keeps its
  // small letters and the user its space.
  const Row stored = *desk.session.open(rvedt::table).rows().first();
  EXPECT_EQ(stored[rvedt::fftpserver], "localhost:" + port);
  EXPECT_EQ(stored[rvedt::fftpuser], "de mo");
}

// Runs several failures on one order. Each failed send undoes the selection, so comedtmark has to
// be called again before the next one.
TEST_F(OrderSendingTest, AFailedOrCancelledSendLeavesTheOrderUnselected) {
  ASSERT_TRUE(comedtmark(order));
  useFtpLogin("127.0.0.1:" + std::to_string(server.port()), "wrong");
  // Yes starts the send, and Cancel gives it up after the refused login.
  desk.prompts.answers = {Answer::Yes, Answer::Cancel};
  calledttransmit(order);
  EXPECT_EQ(desk.prompts.titles(),
            (std::vector<std::string>{" Electronic Data Transfer", "FTP Protocol Error", "Edt Submission"}));
  EXPECT_FALSE(order.header()[fedt]);
  EXPECT_EQ(order.header()[fedtstatus], "");
  // The selection is undone, but the log keeps a trace of the attempt.
  EXPECT_THAT(order.header()[ftranlog], HasSubstr("EDT Transmission Failed -"));
  EXPECT_EQ(copiesOf(edtwom::table), 0);
  EXPECT_TRUE(sentFiles().empty());

  ASSERT_TRUE(comedtmark(order));
  desk.prompts.messages.clear();
  // Two rounds: No to sending and No to cancelling lead back to the first question, then No to
  // sending and Yes to cancelling end it. That gives the four titles below.
  desk.prompts.answers = {Answer::No, Answer::No, Answer::No, Answer::Yes};
  const std::filesystem::path temp = desk.session.installation().gtempdir;
  // Counted beforehand because earlier sends may have left folders of their own. Although the
  // question comes twice, only one folder is added.
  const size_t workFolders = foldersIn(temp).size();
  calledttransmit(order);
  EXPECT_EQ(desk.prompts.titles(),
            (std::vector<std::string>{" Electronic Data Transfer", "Cancel EDT Submission",
                                      " Electronic Data Transfer", "Cancel EDT Submission"}));
  EXPECT_FALSE(order.header()[fedt]);
  EXPECT_EQ(copiesOf(edtwom::table), 0);
  const std::vector<std::filesystem::path> folders = foldersIn(temp);
  ASSERT_EQ(folders.size(), workFolders + 1) << "the cancelled send leaves its empty work folder";
  // Which of the folders is the new one is not known here, so it is enough that one of them is
  // empty.
  EXPECT_TRUE(std::ranges::any_of(folders, [](const auto& folder) { return filesIn(folder).empty(); }));

  // A work folder that cannot be made: the file cannot be made either.
  ASSERT_TRUE(comedtmark(order));
  desk.prompts.messages.clear();
  desk.prompts.answers = {Answer::Yes};
  // A plain file stands where the folder should be, so no work folder can be made inside it.
  writeFile(root / "not a folder", "");
  desk.session.installation().gtempdir = root / "not a folder";
  calledttransmit(order);
  // Put back before the checks, so that nothing later works with the unusable path.
  desk.session.installation().gtempdir = temp;
  EXPECT_EQ(desk.prompts.titles(),
            (std::vector<std::string>{" Electronic Data Transfer", "EDT File Initialization"}));
  EXPECT_EQ(desk.prompts.messages.back().icon, Icon::None);
  EXPECT_FALSE(order.header()[fedt]);

  desk.prompts.messages.clear();
  // The failure above undid the selection and no comedtmark follows, so the call stops at its
  // first message, before it asks whether to send. That is why no answer is queued.
  calledttransmit(order);
  EXPECT_EQ(desk.prompts.messages.at(0).text, "Could not open the EDT Transmit files.");
  EXPECT_EQ(desk.prompts.messages.at(0).icon, Icon::None);
}

// Whether the user is told depends on whether the order has left: a sent or e-mailed order is with
// the plant although its record was not stored. A cancelled send or a file made by hand has sent
// nothing yet.
TEST_F(OrderSendingTest, AnUnstoredRecordIsToldOnlyOfAnOrderThatWentToThePlant) {
  struct Case {
    const char* way;
    // The answers in the order in which they are asked. For "cancelled" these are No to sending,
    // Yes to cancelling and No to trying the store again.
    std::deque<Answer> answers;
    bool told;
  };
  const Case cases[] = {
      // Each ends by declining to try the store again.
      {"sent", {Answer::Yes, Answer::No}, true},
      {"cancelled", {Answer::No, Answer::Yes, Answer::No}, false},
      {"e-mailed", {Answer::No}, true},
      {"made by hand", {Answer::No}, false},
  };
  for (const Case& each : cases) {
    // Selected before the writes begin to fail, because the selection has to be stored itself.
    ASSERT_TRUE(comedtmark(order));
    desk.prompts.messages.clear();
    desk.prompts.answers = each.answers;
    {
      const FailingWrites failing({.file = "kxwom"});
      if (each.way == std::string("e-mailed")) {
        emailOrderToPlant(order);
      } else if (each.way == std::string("made by hand")) {
        static_cast<void>(makeManualOrderFile(order));
      } else {
        calledttransmit(order);
      }
    }
    // Looks through all the messages, since the notice need not be the last one.
    const bool told = std::ranges::any_of(desk.prompts.messages, [](const Message& message) {
      return message.text.find("could not be stored") != std::string::npos;
    });
    EXPECT_EQ(told, each.told) << each.way;
    // With the writes working again, this stores what the failed attempt left pending, so the next
    // case starts from a stored order.
    desk.save(order);
  }
}

TEST_F(OrderSendingTest, ATlsSettingThatIsNeitherZeroNorOneSendsNothing) {
  const ScratchFolder log;
  const std::filesystem::path heard = log / "commands.txt";
  // A second server that logs the commands it hears. It serves the same folder as the fixture's,
  // so sentFiles() sees its uploads too.
  PeerProcess listening("ftp_server.py", {root.path().string(), "demo", std::string(kPassword), "60",
                                          "--commands", heard.string()});
  const std::string address = "127.0.0.1:" + std::to_string(listening.port());
  desk.session.settings().set(guseftpservername.key, address);
  useFtpLogin(address, std::string(kPassword));
  // Words that a user may well mean as "on". If one of them were quietly taken as off, the
  // password would travel in plain text, so the send has to refuse them.
  for (const std::string value : {"yes", "Yes", "true", "on", "Y", "2"}) {
    desk.session.settings().set(guseftptls.key, value);
    ASSERT_TRUE(comedtmark(order));
    desk.prompts.messages.clear();
    desk.prompts.answers = {Answer::Yes, Answer::Cancel};
    calledttransmit(order);

    EXPECT_TRUE(sentFiles().empty()) << value;
    EXPECT_FALSE(beginsWith(order.header()[fedtstatus], "TRANSMITTED")) << value;
    // The log does not even exist, so the send stopped before it gave the server a single command.
    EXPECT_FALSE(std::filesystem::exists(heard)) << value;
    EXPECT_TRUE(std::ranges::any_of(desk.prompts.messages, [&](const Message& message) {
      return contains(message.text, "the setting guseftptls in rvde.ini is \"" + value + "\"");
    })) << value;
  }
  // Empty is plain FTP, as "0" is.
  desk.session.settings().set(guseftptls.key, "");
  ASSERT_TRUE(comedtmark(order));
  // Cancel is needed only if the send fails. After a success it stays in the queue.
  desk.prompts.answers = {Answer::Yes, Answer::Cancel};
  calledttransmit(order);
  EXPECT_EQ(sentFiles().size(), 1u);
  EXPECT_TRUE(beginsWith(order.header()[fedtstatus], "TRANSMITTED"));
}

// Covers three servers under one setting. The password may be heard only by the server whose
// certificate comes from the configured authority.
TEST_F(OrderSendingTest, WithTlsRequiredOnlyAServerThatProvesItselfIsGivenThePassword) {
  ScratchFolder certificates;
  const TestAuthority authority = makeTestAuthority(certificates.path());
  const TestCertificate trusted = makeSignedCertificate(authority, certificates.path());
  // A folder of its own keeps the second authority's files apart from those of the first.
  std::filesystem::create_directory(certificates / "other");
  const TestCertificate foreign =
      makeSignedCertificate(makeTestAuthority(certificates / "other"), certificates / "other");
  desk.session.settings().set(guseftptls.key, "1");
  // Only the first authority is made known, so a certificate signed by the other one proves
  // nothing.
  desk.session.settings().set(guseftpcafile.key, authority.certificate.string());
  struct Case {
    std::string server;
    // Extra options for the server script. Without any, the server speaks plain FTP.
    std::vector<std::string> tls;
    bool sent;
  };
  const std::vector<Case> cases{
      {"a plain server", {}, false},
      {"a server with a certificate of another authority",
       {"--tls", foreign.certificate.string(), foreign.key.string()},
       false},
      {"a server with a certificate of the trusted authority",
       {"--tls", trusted.certificate.string(), trusted.key.string()},
       true},
  };
  for (const Case& given : cases) {
    // A new folder for each server, so the count of files belongs to this case alone.
    ScratchFolder inbox;
    const std::filesystem::path heard = certificates / "commands.txt";
    // An absent log is read below as no commands at all. One left from an earlier case could show
    // a password that this server never heard.
    std::filesystem::remove(heard);
    std::vector<std::string> arguments{inbox.path().string(), "demo",        std::string(kPassword), "60",
                                       "--commands",          heard.string()};
    arguments.insert(arguments.end(), given.tls.begin(), given.tls.end());
    PeerProcess plant("ftp_server.py", arguments);
    const std::string address = "127.0.0.1:" + std::to_string(plant.port());
    desk.session.settings().set(guseftpservername.key, address);
    useFtpLogin(address, std::string(kPassword));
    ASSERT_TRUE(comedtmark(order));
    desk.prompts.messages.clear();
    desk.prompts.answers = {Answer::Yes, Answer::Cancel};
    calledttransmit(order);

    EXPECT_EQ(filesIn(inbox.path(), "*.txt").size(), given.sent ? 1u : 0u) << given.server;
    EXPECT_EQ(beginsWith(order.header()[fedtstatus], "TRANSMITTED"), given.sent) << given.server;
    const std::string commands = std::filesystem::exists(heard) ? readFile(heard) : "";
    // An upload that did not arrive is not enough: a refused server must not have been sent the
    // password either.
    EXPECT_EQ(contains(commands, "PASS " + std::string(kPassword)), given.sent) << given.server;
    if (!given.sent) {
      EXPECT_EQ(desk.prompts.titles(), (std::vector<std::string>{" Electronic Data Transfer",
                                                                 "FTP Protocol Error", "Edt Submission"}))
          << given.server;
    }
  }
}

TEST_F(OrderSendingTest, AManualFileLiesInExportsWithASafeNameAndIsRecorded) {
  ASSERT_TRUE(comedtmark(order));
  const std::optional<std::string> instructions = makeManualOrderFile(order);
  ASSERT_TRUE(instructions);
  // Account, order number and purchase order joined by dashes, with the slash of "PO/7" turned
  // into one. The stem ends in a dash, so the file name ends in "-PO-7-.txt".
  const std::string stem = "DEMO-" + order.number() + "-PO-7-";
  // A file made by hand goes to the exports folder, whereas the e-mailed one goes to the temporary
  // folder.
  const std::filesystem::path file = desk.session.installation().gexportsdir / (stem + ".txt");
  EXPECT_TRUE(fileExists(file));
  EXPECT_THAT(*instructions, HasSubstr("Send to: orders@quellmont.example"));
  EXPECT_THAT(*instructions, HasSubstr("Subject: Email Manual Order Submission - " + stem));
  EXPECT_EQ(order.header()[fedtstamp], "MANUAL EMAIL");
  EXPECT_EQ(order.header()[fedtstatus], "ORDER CREATED03/10/2026 09:30:00 AM");
  EXPECT_EQ(copiesOf(edtwom::table), 1) << "the copies stay until the next save";
  EXPECT_THAT(readFile(file), HasSubstr("|FREFNO|C|"));
}

TEST_F(OrderSendingTest, AnEmailedOrderGoesToTheMailProgramAndIsRecorded) {
  ASSERT_TRUE(comedtmark(order));
  emailOrderToPlant(order);
  const std::string stem = "DEMO-" + order.number() + "-PO-7-";
  const std::filesystem::path file = desk.session.installation().gtempdir / (stem + ".txt");
  EXPECT_TRUE(fileExists(file));
  ASSERT_FALSE(desk.programs.calls.empty());
  const std::vector<std::string>& arguments = desk.programs.calls.back().arguments;
  // Compares whole arguments: the subject has to reach the mail program as one argument in spite
  // of its spaces.
  EXPECT_NE(std::find(arguments.begin(), arguments.end(), "Email EDT Order Submission - " + stem),
            arguments.end());
  // The status reads as after an FTP send, so it is the stamp that tells the two ways apart.
  EXPECT_EQ(order.header()[fedtstamp], "EMAILED EDT");
  EXPECT_EQ(order.header()[fedtstatus], "TRANSMITTED 03/10/2026 09:30:00 AM");
  EXPECT_THAT(order.header()[ftranlog], HasSubstr("EDT Eamil Transmission Successful"));
}

TEST(EdtSessionName, JoinsAccountAndUserInCapitals) {
  // Outer blanks go, inner ones become underscores and letters become capitals. An empty user
  // drops out together with its dash, so only one dash stands before "_ABC".
  EXPECT_EQ(edtSessionName(" acme co ", "", "_ABC"), "ACME_CO-_ABC");
  EXPECT_EQ(edtSessionName("DEMO", "the admin", "_ABC"), "DEMO-THE_ADMIN-_ABC");
  // Each of the nine characters that a file name may not hold becomes one dash, so the length
  // stays the same.
  EXPECT_EQ(fileNamePart("a\\b/c:d*e?f\"g<h>i|j"), "a-b-c-d-e-f-g-h-i-j");
}

}  // namespace
}  // namespace rvde
