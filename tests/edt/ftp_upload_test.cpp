/*
 * Runs comftp against an FTP server process and checks what is stored, logged and shown, and then
 * tries the receipt check FindFileOnFtpServer. Files go from local to root, the folder the server
 * serves. When a step fails, desk.prompts records the box and replies from its prepared answers,
 * so a test that expects a failure box sets them before the call. FtpUploadRefused repeats the
 * set-up with a server that stores nothing.
 */
#include "edt/ftp_upload.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "edt/plant_ftp_login.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "session/database.h"
#include "session/installation.h"
#include "support/another_user.h"
#include "support/peer_process.h"
#include "support/project_folders.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr std::string_view kPassword = "Sash-Secret-4";

struct FtpUploadTest : ::testing::Test {
  /// `serverOptions` go to the server script, such as "--read-only".
  explicit FtpUploadTest(std::vector<std::string> serverOptions = {})
      : server(plantFtpServer(root.path(), std::string(kPassword), std::move(serverOptions))) {}

  Workstation desk;
  ScratchFolder local;
  ScratchFolder root;
  PeerProcess server;

  FtpLogin account(std::string password = std::string(kPassword)) const {
    return plantLoginAt(server, std::move(password));
  }

  // Gives a silent request for one file. The default folder "inbox" does not exist under root
  // until a test makes it; most tests pass "/" instead.
  FtpUpload upload(std::string fileName, std::string folder = "inbox") const {
    FtpUpload request;
    request.silent = true;
    request.fileName = std::move(fileName);
    request.account = account();
    request.localFolder = local.path();
    request.serverFolder = std::move(folder);
    request.port = "2121";
    return request;
  }

  // A box that never came gives an empty text, so the comparison fails with a message instead of
  // reading past the end of the list.
  std::string shownText(size_t at = 0) const {
    return at < desk.prompts.messages.size() ? desk.prompts.messages[at].text : "";
  }
};

TEST_F(FtpUploadTest, SendsTheFileInTextModeAndLogsWithoutThePassword) {
  // The upload does not make the server's folder: without this line the step would be refused, as
  // a later test shows with "nowhere".
  makeFolder(root / "inbox");
  writeFile(local / "DEMO-ADMIN-_AB12CD34E.txt", "KXWOM|A|C|1|\r\nKXWOT|B|C|2|\r\n");
  ASSERT_TRUE(comftp(desk.session, upload("DEMO-ADMIN-_AB12CD34E.txt")));
  // A text-mode store may keep or drop the CRs; the lines must be whole.
  EXPECT_EQ(withoutChars(readFile(root / "inbox" / "DEMO-ADMIN-_AB12CD34E.txt"), "\r"),
            "KXWOM|A|C|1|\nKXWOT|B|C|2|\n");
  // The log takes the name of the file sent, with the ending LOG, and lies in the program folder.
  const std::filesystem::path log = desk.session.installation().gkesdir / "DEMO-ADMIN-_AB12CD34E.LOG";
  ASSERT_TRUE(fileExists(log));
  EXPECT_THAT(readFile(log), Not(HasSubstr(kPassword)));
  EXPECT_TRUE(desk.prompts.messages.empty());
}

// The program folder may be shared with other users, who may plant a link at the log's name.
TEST_F(FtpUploadTest, TheLogIsAddedToThroughNoLink) {
  if (!canActAsAnotherUser()) GTEST_SKIP() << "only root can act as another user";
  const ScratchFolder own;
  const std::filesystem::path folder = desk.session.installation().gkesdir;
  openToEveryone(folder);
  writePrivateFile(own / "rvde-key", "BAY WINDOW");
  // The log of order.txt is ORDER.LOG, in capitals, so the link stands exactly where the log would
  // be opened. The upload has to end false, and the file behind the link has to keep its text.
  ASSERT_TRUE(plantLink(folder / "ORDER.LOG", own / "rvde-key"));
  writeFile(local / "order.txt", "KXWOM|A|C|1|\r\n");
  EXPECT_FALSE(comftp(desk.session, upload("order.txt", "/")));
  EXPECT_EQ(readFile(own / "rvde-key"), "BAY WINDOW");
}

TEST_F(FtpUploadTest, SendsEveryMatchingFileAndOthersInBinary) {
  writeFile(local / "a.txt", "one\r\n");
  writeFile(local / "b.txt", "two\r\n");
  // The length is given because the bytes include a NUL, at which a plain literal would end. The
  // CR LF in the middle would show up a transfer in text mode.
  writeFile(local / "c.zip", std::string("PK\r\n\0", 5));
  FtpUpload request = upload("*.txt", "/");
  request.multiple = true;
  ASSERT_TRUE(comftp(desk.session, request));
  EXPECT_TRUE(fileExists(root / "a.txt"));
  EXPECT_TRUE(fileExists(root / "b.txt"));
  EXPECT_FALSE(fileExists(root / "c.zip"));
  ASSERT_TRUE(comftp(desk.session, upload("c.zip", "/")));
  EXPECT_EQ(readFile(root / "c.zip"), std::string("PK\r\n\0", 5));
  // The name asked for sets one mode for every file it matches: "a*" is not a text name, so a.txt goes
  // byte for byte.
  request.fileName = "a*";
  // The request still has multiple set, and this run replaces the a.txt stored by the first one.
  // The CR is compared this time, since binary mode has to keep it.
  ASSERT_TRUE(comftp(desk.session, request));
  EXPECT_EQ(readFile(root / "a.txt"), "one\r\n");
}

TEST_F(FtpUploadTest, AnInteractiveUploadShowsEachStepAndFile) {
  writeFile(local / "a.txt", "one\r\n");
  writeFile(local / "b.txt", "two\r\n");
  FtpUpload request = upload("*.txt", "/");
  request.silent = false;
  request.multiple = true;
  desk.session.database().gplantcity = "VELMORA  ";
  ASSERT_TRUE(comftp(desk.session, request));
  EXPECT_EQ(desk.prompts.progressTitles, std::vector<std::string>{"VELMORA  Order File Transfer"});
  const std::vector<std::string>& steps = desk.prompts.progressSteps;
  // The texts are sought anywhere in the list, so their order is not checked. "1 of 2" needs the
  // matching files to be counted before the first one is sent.
  for (const std::string step :
       {"Setting Transfer Mode...", "Setting Server Directory...", "Uploading Order files.",
        "Current file being uploaded.", "Transfering file number 1 of 2 files . . .", "a.txt",
        "Transfering file number 2 of 2 files . . .", "b.txt"}) {
    EXPECT_NE(std::find(steps.begin(), steps.end(), step), steps.end()) << step;
  }
}

// Reports for different bars are mixed in one list as pairs of bar number and value. This picks
// out one bar and keeps the order of its values, on which the checks of a rising bar rest.
std::vector<Decimal> valuesOfBar(const std::vector<std::pair<int, Decimal>>& bars, int which) {
  std::vector<Decimal> values;
  for (const auto& [bar, value] : bars) {
    if (bar == which) values.push_back(value);
  }
  return values;
}

TEST_F(FtpUploadTest, TheBarFollowsTheBytesSentAndAnEmptyFileOnlyTheSteps) {
  // The file is large so that it goes out in several parts and the bar is seen between 0 and 100.
  // The empty file has no bytes for the bar to follow.
  writeFile(local / "order.zip", std::string(2'000'000, 'x'));
  writeFile(local / "empty.zip", "");
  for (const std::string name : {"order.zip", "empty.zip"}) {
    // Both uploads report into the same list. Without clearing it, the second round would check
    // the first file's values again.
    desk.prompts.progressBars.clear();
    FtpUpload request = upload(name, "/");
    request.silent = false;
    ASSERT_TRUE(comftp(desk.session, request)) << name;
    const std::vector<Decimal> bar = valuesOfBar(desk.prompts.progressBars, 1);
    // The steps set 30, 40, 75 and 100, the send starts at 0, and the end sets 100.
    const std::vector<Decimal> steps{30, 40, 75, 100, 0};
    // Five values from the steps and the closing 100 make six. With fewer, begin() + 5 would lie
    // beyond end() - 1 and the range below would be invalid.
    ASSERT_GE(bar.size(), 6u) << name;
    EXPECT_EQ(std::vector<Decimal>(bar.begin(), bar.begin() + 5), steps) << name;
    EXPECT_EQ(bar.back(), 100) << name;
    // What remains is the part that follows the bytes. For the empty file the bar is 30, 40, 75,
    // 100, 0, 100, and nothing lies between the fifth value and the last.
    const std::vector<Decimal> sending(bar.begin() + 5, bar.end() - 1);
    EXPECT_TRUE(std::is_sorted(sending.begin(), sending.end())) << name;
    if (name == "order.zip") {
      ASSERT_FALSE(sending.empty());
      EXPECT_TRUE(std::any_of(sending.begin(), sending.end(), [](Decimal at) { return at > 0 && at < 100; }));
      // This 100 comes from the bytes sent; the closing 100 was cut off above.
      EXPECT_EQ(sending.back(), 100);
    } else {
      EXPECT_TRUE(sending.empty());
    }
  }
}

/// A server that stores nothing.
struct FtpUploadRefused : FtpUploadTest {
  FtpUploadRefused() : FtpUploadTest({"--read-only"}) {}
};

TEST_F(FtpUploadRefused, AServerThatWillNotStoreTheFileLeavesItUnsent) {
  writeFile(local / "order.txt", "KXWOM|A|\r\n");
  // Retry makes a second attempt, which fails the same way and shows a second box; Cancel then
  // ends the call with false. Hence two messages.
  desk.prompts.answers = {Answer::Retry, Answer::Cancel};
  EXPECT_FALSE(comftp(desk.session, upload("order.txt", "/")));
  ASSERT_EQ(desk.prompts.messages.size(), 2u);
  EXPECT_EQ(desk.prompts.messages[1].title, "FTP Protocol Error");
  EXPECT_THAT(desk.prompts.messages[1].text, HasSubstr("FTP protocal error: -5"));
  EXPECT_FALSE(fileExists(root / "order.txt"));
}

TEST_F(FtpUploadTest, AWrongPasswordOffersRetryAndCancelEndsFalse) {
  writeFile(local / "order.txt", "x\r\n");
  FtpUpload request = upload("order.txt", "/");
  request.account = account("wrong");
  desk.prompts.answers = {Answer::Retry, Answer::Cancel};
  EXPECT_FALSE(comftp(desk.session, request));
  ASSERT_EQ(desk.prompts.messages.size(), 2u);
  EXPECT_EQ(desk.prompts.messages[0].title, "FTP Protocol Error");
  EXPECT_THAT(shownText(), HasSubstr("FTP protocal error: -3\r\rThe FTP server refused the user name or the "
                                     "password."));
  // The text "wrong" is the password that was sent, and the box must not repeat it.
  EXPECT_THAT(shownText(), Not(HasSubstr("wrong")));
  EXPECT_FALSE(fileExists(root / "order.txt"));
}

TEST_F(FtpUploadTest, AMissingFolderOrFileIsARefusedStep) {
  writeFile(local / "order.txt", "x\r\n");
  // Each of the two uploads is cancelled at its first box, so the second failure is found at
  // position 1.
  desk.prompts.answers = {Answer::Cancel};
  EXPECT_FALSE(comftp(desk.session, upload("order.txt", "nowhere")));
  EXPECT_THAT(shownText(), HasSubstr("FTP protocal error: -5"));
  // The box has the code and its text alone; the folder it was is logged.
  EXPECT_THAT(shownText(), Not(HasSubstr("nowhere")));
  EXPECT_TRUE(std::ranges::any_of(desk.prompts.logLines,
                                  [](const std::string& line) { return contains(line, "nowhere"); }));
  desk.prompts.answers = {Answer::Cancel};
  EXPECT_FALSE(comftp(desk.session, upload("missing.txt", "/")));
  // A file missing on this side has a code of its own, -7, while a missing server folder gives -5,
  // the same code as a refused store.
  EXPECT_THAT(shownText(1), HasSubstr("FTP protocal error: -7"));
}

TEST_F(FtpUploadTest, TheReceiptCheckFindsAFileAndTellsOfAnEmptyOrMissingOne) {
  writeFile(root / "sent.txt", "KXWOM|\r\n");
  writeFile(root / "empty.txt", "");
  ScratchFolder fetched;
  EXPECT_TRUE(FindFileOnFtpServer(desk.session, account(), "/", "sent.txt", fetched.path(), false));
  // The check is given a local folder to work with, but must leave no copy of the file there.
  EXPECT_FALSE(fileExists(fetched / "sent.txt"));
  EXPECT_TRUE(desk.prompts.messages.empty());
  // Arriving is not enough: an empty file on the server also gives false, with a text that differs
  // from the one for a missing file.
  EXPECT_FALSE(FindFileOnFtpServer(desk.session, account(), "/", "empty.txt", fetched.path(), false));
  EXPECT_THAT(shownText(0), HasSubstr("The EDT File was sent however the file was empty."));
  EXPECT_FALSE(FindFileOnFtpServer(desk.session, account(), "/", "gone.txt", fetched.path(), false));
  EXPECT_THAT(shownText(1), HasSubstr("did not make it to the FTP Server."));
  // With true as the last argument the answer is still false but no box is shown, so the count
  // stays at the two from before.
  EXPECT_FALSE(FindFileOnFtpServer(desk.session, account(), "/", "gone.txt", fetched.path(), true));
  EXPECT_EQ(desk.prompts.messages.size(), 2u);
}

}  // namespace
}  // namespace rvde
