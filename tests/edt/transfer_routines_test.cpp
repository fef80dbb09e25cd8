/*
 * Runs the zip, copy and FTP routines on real folders and against local FTP servers in separate
 * processes, then judges them by the files left on disk, the returned values and the prompts that
 * the desk recorded. Archives are listed and some are made by Python scripts, so the zip code is
 * not measured by its own reading of them. The FTP tests share one server and one request, which
 * they alter to make a chosen step fail. Returned values do not mean the same in each routine: a
 * fetch without talk gives 1 even after a failure, while an upload gives a negative number for the
 * step that failed.
 */
#include "edt/transfer_routines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "edt/ftp_upload.h"
#include "edt/plant_ftp_login.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/programs.h"
#include "session/credentials.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/settings.h"
#include "support/another_user.h"
#include "support/peer_process.h"
#include "support/project_folders.h"
#include "support/workstation.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Gives an empty list on success and otherwise one string with the problem. As a list, it can
// stand in for the entries in entriesOf, so a script that fails shows its reason in the failed
// comparison.
std::vector<std::string> runReader(const std::vector<std::string>& arguments) {
  const StartResult run = SystemPrograms().run({"/usr/bin/python3", arguments});
  return run ? std::vector<std::string>{} : std::vector<std::string>{run.problem};
}

/// The archive's entries as Python's zipfile lists them.
std::vector<std::string> entriesOf(const fs::path& archive) {
  // The script writes its listing to a file instead of its output stream. The scratch folder only
  // has to last until that file has been read.
  const ScratchFolder folder;
  const fs::path out = folder / "entries.txt";
  const std::vector<std::string> problem = runReader(
      {(sourceFolder() / "tests/support/readers/read_zip.py").string(), archive.string(), out.string()});
  if (!problem.empty()) return problem;
  return words(readFile(out), "\n");
}

struct ZipTest : ::testing::Test {
  Workstation desk;
  ScratchFolder files;
  ScratchFolder archives;
};

TEST_F(ZipTest, ASkeletonPacksTheMatchingFilesIntoTheArchiveInCapitals) {
  writeFile(files / "one.txt", "first");
  writeFile(files / "two.TXT", "second!");
  writeFile(files / "other.csv", "no");
  // The arguments are untidy on purpose. The mode has a leading blank and small letters, pattern
  // and name start with a backslash, and the pattern must match two.TXT although it is written in
  // small letters.
  ASSERT_TRUE(zipcomquick(desk.session, " skeleton", files.path(), "\\*.txt", "\\bundle", archives.path()));
  // Each entry reads name|size in bytes: "first" has 5 and "second!" has 7. The archive's own name
  // is put in capitals, those of its entries are not.
  EXPECT_THAT(entriesOf(archives / "BUNDLE.ZIP"), ElementsAre("one.txt|5", "two.TXT|7"));
  EXPECT_THAT(desk.prompts.notices, Contains("Compressing files before transfer..."));

  // Nothing matches: an archive that lists nothing.
  ASSERT_TRUE(zipcomquick(desk.session, "SKELETON", files.path(), "*.dbf", "empty.zip", archives.path()));
  EXPECT_THAT(entriesOf(archives / "EMPTY.ZIP"), IsEmpty());

  // A cancelled choice adds nothing and is no failure; an archive that cannot be made is.
  EXPECT_TRUE(zipcomquick(desk.session, "PROMPT", files.path(), "", "asked", archives.path()));
  EXPECT_FALSE(zipcomquick(desk.session, "SKELETON", files.path(), "*.txt", "lost", archives / "missing"));

  // Folders padded with blanks, as fields pass them, are trimmed.
  ASSERT_TRUE(zipcomquick(desk.session, "SKELETON", files.path().string() + "  ", "*.txt", "padded",
                          " " + archives.path().string() + "  "));
  EXPECT_THAT(entriesOf(archives / "PADDED.ZIP"), ElementsAre("one.txt|5", "two.TXT|7"));
  ASSERT_TRUE(unzipcomquick(desk.session, "FILE", (archives / "PADDED.ZIP").string() + " ",
                            (files / "unpacked").string() + "  ", false, ""));
  EXPECT_EQ(readFile(files / "unpacked" / "one.txt"), "first");
}

// Letter case tells folders apart here: a folder in capitals would be another folder.
TEST_F(ZipTest, TheArchiveGoesIntoItsFolderAsSpelled) {
  writeFile(files / "one.txt", "first");
  fs::create_directory(archives / "out");
  fs::create_directory(archives / "OUT");
  ASSERT_TRUE(zipcomquick(desk.session, "SKELETON", files.path(), "*.txt", "bundle", archives / "out"));
  EXPECT_THAT(entriesOf(archives / "out" / "BUNDLE.ZIP"), ElementsAre("one.txt|5"));
  // Capitals are for the file name alone. Had the whole path been converted, the archive would
  // have landed here.
  EXPECT_TRUE(fs::is_empty(archives / "OUT"));
}

TEST_F(ZipTest, AnArchiveIsUnpackedWithOrWithoutItsFoldersButNeverOutsideThem) {
  const fs::path archive = archives / "sent.zip";
  // After the archive's path the arguments come in pairs of entry name and contents. Two of the
  // entries point outside the target, one through its parent folder and one by an absolute path.
  ASSERT_THAT(runReader({(sourceFolder() / "tests/support/readers/make_zip.py").string(), archive.string(),
                         "a.txt", "A", "orders/b.txt", "BB", "../escape.txt", "X", "/etc/escape.txt", "Y"}),
              IsEmpty());
  const fs::path flat = files / "flat";
  // Without folders, orders/b.txt is written as b.txt. The call still succeeds although two
  // entries are left out.
  ASSERT_TRUE(unzipcomquick(desk.session, "FILE", archive, flat, false, ""));
  EXPECT_EQ(readFile(flat / "a.txt"), "A");
  EXPECT_EQ(readFile(flat / "b.txt"), "BB");
  EXPECT_FALSE(fileExists(files / "escape.txt"));
  // The outside entries are skipped altogether, not cut down to their last name and written here.
  EXPECT_FALSE(fileExists(flat / "escape.txt"));

  ASSERT_TRUE(unzipcomquick(desk.session, "FILE", archive, files / "kept", true, ""));
  EXPECT_EQ(readFile(files / "kept" / "orders" / "b.txt"), "BB");

  // Without a mode the archive is asked for, and a cancelled choice extracts nothing.
  EXPECT_TRUE(unzipcomquick(desk.session, "", archive, files / "asked", false, ""));
  EXPECT_FALSE(folderExists(files / "asked"));
  EXPECT_FALSE(unzipcomquick(desk.session, "FILE", archives / "none.zip", files / "none", false, ""));

  // One of more entries than an unpacking takes is given up, and the log names it.
  std::vector<std::string> made{(sourceFolder() / "tests/support/readers/make_zip.py").string(),
                                (archives / "many.zip").string()};
  // The loop includes its upper bound, so the archive holds 10,001 entries, numbered 0 to 10,000
  // and empty.
  for (int entry = 0; entry <= 10'000; ++entry) made.insert(made.end(), {std::to_string(entry), ""});
  ASSERT_THAT(runReader(made), IsEmpty());
  EXPECT_FALSE(unzipcomquick(desk.session, "FILE", archives / "many.zip", files / "many", false, ""));
  EXPECT_THAT(desk.prompts.logLines, Contains(HasSubstr((archives / "many.zip").string())));
  // The refusal comes before anything is unpacked: not even the target folder is left behind.
  EXPECT_FALSE(folderExists(files / "many"));
}

// The transfer folders may be shared with other users, who may plant a link at the name of a file that is
// about to be unpacked or packed there.
TEST_F(ZipTest, NothingIsWrittenThroughALinkInTheFolder) {
  if (!canActAsAnotherUser()) GTEST_SKIP() << "only root can act as another user";
  // Stands for a place of the user's own, outside the shared folders. Both links planted below
  // lead into it.
  const ScratchFolder own;
  const fs::path phrase = own / "rvde-key";
  writePrivateFile(phrase, "BAY WINDOW");
  writeFile(files / "one.txt", "first");
  ASSERT_TRUE(zipcomquick(desk.session, "SKELETON", files.path(), "*.txt", "bundle", archives.path()));
  const fs::path unpacked = makeFolder(files / "unpacked");
  // Without this the other user could not create a link in the folder, and the test would show
  // nothing.
  openToEveryone(unpacked);
  openToEveryone(archives.path());
  // The two links cover different harm: this one leads to an existing file that would be
  // overwritten, the next to a name that does not exist yet and would be created.
  ASSERT_TRUE(plantLink(unpacked / "one.txt", phrase));
  ASSERT_TRUE(plantLink(archives / "EMPTY.ZIP", own / "made.zip"));

  EXPECT_TRUE(unzipcomquick(desk.session, "FILE", archives / "BUNDLE.ZIP", unpacked, false, ""));
  EXPECT_TRUE(zipcomquick(desk.session, "SKELETON", files.path(), "*.dbf", "empty", archives.path()));

  EXPECT_EQ(readFile(phrase), "BAY WINDOW");
  EXPECT_FALSE(fs::exists(own / "made.zip"));
  // The link itself gives way to an ordinary file, so the unpacked text ends up under the expected
  // name and the link's target keeps its contents.
  EXPECT_FALSE(fs::is_symlink(unpacked / "one.txt"));
  EXPECT_EQ(readFile(unpacked / "one.txt"), "first");
  EXPECT_FALSE(fs::is_symlink(archives / "EMPTY.ZIP"));
  EXPECT_THAT(entriesOf(archives / "EMPTY.ZIP"), IsEmpty());
}

// The result tells whether a copy was made: 0 means that nothing was copied, be it because the
// target was to be left alone or because the source is missing. This is the reverse of the usual
// habit where 0 stands for success.
TEST_F(ZipTest, ACopyLeavesAnExistingTargetAloneWhenAsked) {
  writeFile(files / "a.txt", "new");
  writeFile(files / "b.txt", "old");
  EXPECT_EQ(copyfile(files / "a.txt", files / "b.txt", true), 0);
  EXPECT_EQ(readFile(files / "b.txt"), "old");
  EXPECT_NE(copyfile(files / "a.txt", files / "b.txt", false), 0);
  EXPECT_EQ(readFile(files / "b.txt"), "new");
  EXPECT_EQ(copyfile(files / "none.txt", files / "c.txt", false), 0);
}

constexpr std::string_view kPassword = "Mullion-42";

/// A plant's own FTP server, with a file waiting in its login folder.
struct ComponentFtp : ::testing::Test {
  Workstation desk{sample::Kind::Plant};
  ScratchFolder root;
  ScratchFolder local;
  PeerProcess server = plantFtpServer(root.path(), std::string(kPassword));

  ComponentFtp() {
    writeFile(root / "prices.csv", "a,b\r\n");
    fs::create_directories(root / "inbox");
  }

  // The blanks around the file name and the folder inbox are there to tell the routines apart. A
  // plain fetch trims the name and reads from the login folder, an upload keeps the blanks and
  // goes to inbox, and a fetch with progress looks in inbox.
  FtpRequest request(std::string_view password = kPassword) const {
    return {.fileName = " prices.csv ",
            .server = "127.0.0.1:" + std::to_string(server.port()),
            .user = "plant",
            .password = std::string(password),
            .localFolder = local.path(),
            .serverFolder = "inbox"};
  }
};

TEST_F(ComponentFtp, AFetchFromTheLoginFolderIsAnnouncedWithTalk) {
  // The file lies only in the login folder, not in inbox, so success here shows that this fetch
  // does not use the request's serverFolder.
  EXPECT_EQ(comftpget_component(desk.session, request(), true), 1);
  EXPECT_EQ(readFile(local / "prices.csv"), "a,b\r\n");
  EXPECT_THAT(desk.prompts.notices, Contains("File Downloaded!"));
}

TEST_F(ComponentFtp, AFailedFetchIsShownWithTalkAndPassedOverWithout) {
  // Without talk, 1 says only that the run ended. A caller who needs to know whether the file came
  // must look for it.
  EXPECT_EQ(comftpget_component(desk.session, request("wrong"), false), 1);
  EXPECT_TRUE(desk.prompts.messages.empty());
  EXPECT_EQ(comftpget_component(desk.session, request("wrong"), true), 0);
  EXPECT_THAT(desk.prompts.titles(), ElementsAre("FTP"));
  EXPECT_EQ(desk.prompts.messages[0].icon, Icon::None) << "the error text alone, in a plain box";
  // The password is right this time; it is the name, which climbs out of the folder, that makes
  // the fetch fail.
  FtpRequest outside = request();
  outside.fileName = "../prices.csv";
  EXPECT_EQ(comftpget_component(desk.session, outside, true), 0);
  EXPECT_FALSE(fileExists(local / "prices.csv"));
}

// Needs a server with a special option and therefore builds its own instead of using the fixture.
// The fetch must give up by itself, or the test would never finish.
TEST(ComponentFtpWithoutEnd, AFileThatNeverEndsIsToldAndNotReceived) {
  Workstation desk{sample::Kind::Plant};
  ScratchFolder root;
  ScratchFolder local;
  PeerProcess endless = plantFtpServer(root.path(), std::string(kPassword), {"--endless-file", "prices.zip"});
  const FtpRequest request{.fileName = "prices.zip",
                           .server = "127.0.0.1:" + std::to_string(endless.port()),
                           .user = "plant",
                           .password = std::string(kPassword),
                           .localFolder = local.path()};
  EXPECT_EQ(comftpget_component(desk.session, request, true), 0);
  EXPECT_THAT(desk.prompts.titles(), ElementsAre("FTP"));
  EXPECT_THAT(desk.prompts.messages[0].text,
              ::testing::HasSubstr("127.0.0.1:" + std::to_string(endless.port())));
  EXPECT_THAT(desk.prompts.notices, Not(Contains("File Downloaded!")));
  // What had arrived before the fetch gave up must not stay behind as a partial file.
  EXPECT_TRUE(fs::is_empty(local.path()));
}

// The codes follow the order of the steps: -1 when the login fails, -2 when the server folder
// cannot be entered, -3 when the file cannot be sent. Each request below passes the steps before
// the one it is meant to fail.
TEST_F(ComponentFtp, AnUploadAnswersWhichStepFailed) {
  writeFile(local / "prices.csv", "new");
  EXPECT_EQ(comftp_component(desk.session, request("wrong")), -1);
  FtpRequest nowhere = request();
  nowhere.serverFolder = "missing";
  EXPECT_EQ(comftp_component(desk.session, nowhere), -2);
  FtpRequest unreadable = request();
  unreadable.fileName = "absent.csv";
  EXPECT_EQ(comftp_component(desk.session, unreadable), -3);
  EXPECT_EQ(comftp_component(desk.session, request()), -3) << "no local file bears the padded name";
  FtpRequest plain = request();
  plain.fileName = "prices.csv";
  EXPECT_EQ(comftp_component(desk.session, plain), 1);
  EXPECT_EQ(readFile(root / "inbox" / "prices.csv"), "new");
}

// The upload sends the local folder's file of the name as given, under that name: a padded name is not
// trimmed, so the file that bears the blanks is the one sent, and the server's copy bears them too.
TEST_F(ComponentFtp, AnUploadSendsTheFileUnderTheNameAsGiven) {
  writeFile(local / " prices.csv ", "padded");
  EXPECT_EQ(comftp_component(desk.session, request()), 1);
  ASSERT_TRUE(fileExists(root / "inbox" / " prices.csv "));
  EXPECT_EQ(readFile(root / "inbox" / " prices.csv "), "padded");
}

// Without talk a fetch reports nothing and ends with 1, whatever failed on the way: a server setting that is
// refused is one more failure passed over.
TEST_F(ComponentFtp, AFetchWithoutTalkEndsWithOneWhenTheServerSettingsAreRefused) {
  // The server itself is running and the login is right, so the setting is the only thing that can
  // stop this fetch.
  desk.session.settings().set(guseftptls.key, "on");
  EXPECT_EQ(comftpget_component(desk.session, request(), false), 1);
  EXPECT_TRUE(desk.prompts.messages.empty());
  EXPECT_FALSE(fileExists(local / "prices.csv"));
}

// The requests are the same ones that succeed at a plant, with the server up and running. Only the
// second desk, made without the plant kind, differs. For an upload the 0 stands apart from both
// success and the negative step codes.
TEST_F(ComponentFtp, AtADealerNothingIsTried) {
  Workstation dealer;
  EXPECT_EQ(comftpget_component(dealer.session, request(), true), 0);
  EXPECT_EQ(comftp_component(dealer.session, request()), 0);
  comftpget_component_with_progress(dealer.session, request());
  EXPECT_FALSE(fileExists(local / "prices.csv"));
}

// This routine gives no result to its caller, so success shows in the file and the notices, and
// failure only in a message.
TEST_F(ComponentFtp, AFetchWithProgressUsesTheServerFolder) {
  writeFile(root / "inbox" / "rates.csv", "1");
  FtpRequest rates = request();
  rates.fileName = "rates.csv";
  comftpget_component_with_progress(desk.session, rates);
  EXPECT_EQ(readFile(local / "rates.csv"), "1");
  EXPECT_THAT(desk.prompts.notices, Contains("Percent Done: 100 %"));

  rates.fileName = "absent.csv";
  comftpget_component_with_progress(desk.session, rates);
  ASSERT_THAT(desk.prompts.titles(), ElementsAre("FTP"));
  EXPECT_EQ(desk.prompts.messages[0].icon, Icon::None);
}

TEST_F(ComponentFtp, AnEdtFileSentByTheScriptedWayIsCheckedByFetchingItBack) {
  // ftpexe takes no server argument. It reads the address from this setting, which therefore has
  // to be set before the call.
  desk.session.settings().set(guseftpservername.key, "127.0.0.1:" + std::to_string(server.port()));
  writeFile(local / "DEMO-ADMIN-_A1B2C3D4E.txt", "KXWOM|fwkorderno|C|512|\r\n");
  EXPECT_TRUE(ftpexe(desk.session, local.path(), "DEMO-ADMIN-_A1B2C3D4E.txt", "plant", kPassword));
  // The file lands in the login folder, as ftpexe is given no server folder.
  EXPECT_EQ(readFile(root / "DEMO-ADMIN-_A1B2C3D4E.txt"), "KXWOM|fwkorderno|C|512|\r\n");
  EXPECT_THAT(desk.prompts.notices, Contains("EDT File was successfully sent to the server..."));
  EXPECT_TRUE(filesIn(desk.session.installation().gtempdir, "*").empty()) << "the fetched copy is gone";

  desk.prompts.notices.clear();
  EXPECT_FALSE(ftpexe(desk.session, local.path(), "DEMO-ADMIN-_A1B2C3D4E.txt", "plant", "wrong"));
  EXPECT_THAT(desk.prompts.notices, Contains("Could not successfully deliver the EDT File"));
  // The check belongs to a finished upload: when sending fails, it is not even begun.
  EXPECT_THAT(desk.prompts.notices, testing::Not(Contains("Validating EDT Submission...")));

  // An empty copy fetched back fails the check.
  desk.prompts.notices.clear();
  // The upload of an empty file goes through, but a copy of zero bytes proves nothing, so it is
  // treated as if the file were not on the server.
  writeFile(local / "EMPTY.txt", "");
  EXPECT_FALSE(ftpexe(desk.session, local.path(), "EMPTY.txt", "plant", kPassword));
  EXPECT_THAT(desk.prompts.notices, Contains("Could not find the EDT File on the server..."));
}

// Run from the folder that holds the file, a check copy fetched there under the file's own name would be
// the sent file itself: deleted once the check passed, or left as whatever came back.
TEST_F(ComponentFtp, TheCheckCopyNeverTakesThePlaceOfTheSentFile) {
  desk.session.settings().set(guseftpservername.key, "127.0.0.1:" + std::to_string(server.port()));
  const std::string text = "KXWOM|fwkorderno|C|515|\r\n";
  writeFile(local / "DEMO-ADMIN-_D1.txt", text);
  // The current folder belongs to the whole process. It is put back before the first expectation,
  // so a failed check cannot leave later tests running in a scratch folder that is about to
  // vanish.
  const fs::path started = fs::current_path();
  fs::current_path(local.path());
  const bool sent = ftpexe(desk.session, local.path(), "DEMO-ADMIN-_D1.txt", "plant", kPassword);
  fs::current_path(started);
  EXPECT_TRUE(sent);
  ASSERT_TRUE(fileExists(local / "DEMO-ADMIN-_D1.txt"));
  EXPECT_EQ(readFile(local / "DEMO-ADMIN-_D1.txt"), text);
}

TEST_F(ComponentFtp, ATlsSettingThatIsNeitherZeroNorOneCallsNoServer) {
  desk.session.settings().set(guseftptls.key, "on");
  desk.session.settings().set(guseftpservername.key, "127.0.0.1:" + std::to_string(server.port()));
  // The local text differs from the server's "a,b", so a fetch or an upload that went through in
  // spite of the setting would change one of the two files.
  writeFile(local / "prices.csv", "new");
  writeFile(local / "DEMO-ADMIN-_C1.txt", "KXWOM|fwkorderno|C|514|\r\n");
  EXPECT_EQ(comftpget_component(desk.session, request(), false), 1) << "without talk the run ends with 1";
  EXPECT_EQ(comftpget_component(desk.session, request(), true), 0);
  comftpget_component_with_progress(desk.session, request());
  // A refused setting gives the same code as a failed login.
  EXPECT_EQ(comftp_component(desk.session, request()), -1);
  EXPECT_FALSE(ftpexe(desk.session, local.path(), "DEMO-ADMIN-_C1.txt", "plant", kPassword));

  EXPECT_EQ(readFile(local / "prices.csv"), "new");
  EXPECT_EQ(readFile(root / "prices.csv"), "a,b\r\n");
  EXPECT_FALSE(fileExists(root / "DEMO-ADMIN-_C1.txt"));
  // Five calls are refused, yet just one message is shown in all.
  ASSERT_THAT(desk.prompts.titles(), ElementsAre("FTP"));
  EXPECT_THAT(desk.prompts.messages[0].text,
              testing::HasSubstr("the setting guseftptls in rvde.ini is \"on\""));
  EXPECT_THAT(desk.prompts.notices, Contains("Could not successfully deliver the EDT File"));
}

// A server may accept files without giving them back. A failed fetch is therefore no proof against
// the upload and the result stays true, unlike an empty copy, which does come back and fails the
// check.
TEST_F(ComponentFtp, AnEdtFileThatCannotBeFetchedBackCountsAsSent) {
  ScratchFolder inbox;
  PeerProcess dropBox = plantFtpServer(inbox.path(), std::string(kPassword), {"--write-only"});
  desk.session.settings().set(guseftpservername.key, "127.0.0.1:" + std::to_string(dropBox.port()));
  writeFile(local / "DEMO-ADMIN-_B1.txt", "KXWOM|fwkorderno|C|513|\r\n");
  EXPECT_TRUE(ftpexe(desk.session, local.path(), "DEMO-ADMIN-_B1.txt", "plant", kPassword));
  EXPECT_EQ(readFile(inbox / "DEMO-ADMIN-_B1.txt"), "KXWOM|fwkorderno|C|513|\r\n");
  // The check was begun, so the true result does not come from leaving it out.
  EXPECT_THAT(desk.prompts.notices, Contains("Validating EDT Submission..."));
  EXPECT_THAT(desk.prompts.notices, testing::Not(Contains("Could not find the EDT File on the server...")));
}

}  // namespace
}  // namespace rvde
