/*
 * Runs comftpdownload against an FTP server process and checks what arrives, what stays on the
 * server and what the user is shown. A test puts files into root, the folder the server serves,
 * builds a request with download(), runs it, and then looks into local and desk.prompts, which
 * records messages, progress texts and bar values. Two derived fixtures start the same server with
 * options that make its first fetch fail or its sending slow.
 */
#include "edt/ftp_download.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "edt/plant_ftp_login.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "support/peer_process.h"
#include "support/project_folders.h"
#include "support/workstation.h"

namespace rvde {
namespace {

constexpr std::string_view kPassword = "Jamb-Secret-7";

struct FtpDownloadTest : ::testing::Test {
  /// `serverOptions` go to the server script, such as "--refuse-first-fetch".
  explicit FtpDownloadTest(std::vector<std::string> serverOptions = {})
      : server(plantFtpServer(root.path(), std::string(kPassword), std::move(serverOptions))) {}

  Workstation desk;
  ScratchFolder local;
  ScratchFolder root;
  // The constructor passes root.path() to the server, so root has to be declared above it. The
  // reverse order of destruction also ends the server before its folder goes.
  PeerProcess server;

  // Gives a silent request for the server's top folder. A test changes its own copy for anything
  // more, and passes another password to make the login fail.
  FtpDownload download(std::string pattern, std::string password = std::string(kPassword)) const {
    FtpDownload request;
    request.silent = true;
    request.pattern = std::move(pattern);
    request.account = plantLoginAt(server, std::move(password));
    request.localFolder = local.path();
    request.serverFolder = "/";
    return request;
  }

  std::vector<std::string> titles() const { return desk.prompts.titles(); }
};

TEST_F(FtpDownloadTest, FetchesTheMatchingFilesAndDeletesThemOnTheServer) {
  writeFile(root / "a-vlm.csv", "1,2\r\n");
  writeFile(root / "b-vlm.csv", "3,4\r\n");
  writeFile(root / "empty-vlm.csv", "");
  writeFile(root / "other.zip", "PK");
  // The pattern is in capitals and the files are not, so matching has to ignore case. The zip file
  // shows that neither the fetch nor the deletion goes beyond the pattern.
  FtpDownload request = download("*-VLM.CSV");
  request.deleteAfterDownload = true;
  ASSERT_TRUE(comftpdownload(desk.session, request));
  // Line ends depend on the transfer mode, which the next test checks, so the CRs are left out of
  // the comparison here.
  EXPECT_EQ(withoutChars(readFile(local / "a-vlm.csv"), "\r"), "1,2\n");
  EXPECT_TRUE(fileExists(local / "b-vlm.csv"));
  EXPECT_FALSE(fileExists(root / "a-vlm.csv"));
  EXPECT_FALSE(fileExists(root / "empty-vlm.csv")) << "an empty file counts as fetched after three tries";
  EXPECT_TRUE(fileExists(root / "other.zip"));
  EXPECT_FALSE(fileExists(local / "other.zip"));
  EXPECT_TRUE(comftpdownload(desk.session, download("*.txt"))) << "no name matching is no failure";
  EXPECT_TRUE(desk.prompts.messages.empty());
}

TEST_F(FtpDownloadTest, ThePatternAskedForSetsTheTransferMode) {
  writeFile(root / "notes.txt", "a\r\nb\r\n");
  ASSERT_TRUE(comftpdownload(desk.session, download("*")));
  EXPECT_EQ(readFile(local / "notes.txt"), "a\r\nb\r\n") << "binary, whatever the name fetched";
  // The same file is fetched again over the first copy. Only the pattern has changed, now ending
  // in .TXT, and CR LF arrives as LF.
  ASSERT_TRUE(comftpdownload(desk.session, download("*.TXT")));
  EXPECT_EQ(readFile(local / "notes.txt"), "a\nb\n") << "text, with this machine's line ends";
}

TEST_F(FtpDownloadTest, AnInteractiveFetchShowsTheBytesReceivedOfTheSize) {
  writeFile(root / "Prices.ZIP", std::string(1'000'000, 'p'));
  // The pattern is trimmed and put in small letters before use, yet it still finds Prices.ZIP, and
  // the local file keeps the server's spelling.
  FtpDownload request = download(" *.ZIP ");
  request.silent = false;
  ASSERT_TRUE(comftpdownload(desk.session, request));
  EXPECT_EQ(readFile(local / "Prices.ZIP").size(), 1'000'000u);
  const std::vector<std::string>& steps = desk.prompts.progressSteps;
  // The message names the pattern as prepared, not the name fetched.
  EXPECT_NE(std::find(steps.begin(), steps.end(), "Downloading file *.zip ..."), steps.end());
  // The count has to reach the whole size, so the last bytes must be reported too and not just the
  // steps on the way.
  EXPECT_NE(std::find(steps.begin(), steps.end(), "Downloading file *.zip ...   ( 1000000 / 1000000 )"),
            steps.end());
}

TEST_F(FtpDownloadTest, AFailedStepEndsTheRunWithoutAMessage) {
  writeFile(root / "a.txt", "x");
  // The first request fails at the login and the second at the change of folder, both before any
  // fetch. Being silent, they tell the caller by the result alone.
  EXPECT_FALSE(comftpdownload(desk.session, download("*.txt", "wrong")));
  FtpDownload elsewhere = download("*.txt");
  elsewhere.serverFolder = "nowhere";
  EXPECT_FALSE(comftpdownload(desk.session, elsewhere));
  EXPECT_FALSE(fileExists(local / "a.txt"));
  EXPECT_TRUE(desk.prompts.messages.empty());
}

TEST_F(FtpDownloadTest, ANameWithTwoPointsInARowIsFetchedLikeAnyOther) {
  // Two points in a row are also how a path names the parent folder, so a check of names that
  // looked for them anywhere would pass over this file.
  writeFile(root / "routes..txt", "r");
  writeFile(root / "plain.txt", "p");
  ASSERT_TRUE(comftpdownload(desk.session, download("*.txt")));
  ASSERT_TRUE(fileExists(local / "routes..txt")) << "the name stays inside the local folder";
  EXPECT_EQ(readFile(local / "routes..txt"), "r");
  EXPECT_EQ(readFile(local / "plain.txt"), "p");
}

/// A server whose first fetch fails.
struct FtpDownloadOfAFlakyServer : FtpDownloadTest {
  FtpDownloadOfAFlakyServer() : FtpDownloadTest({"--refuse-first-fetch"}) {}
};

TEST_F(FtpDownloadOfAFlakyServer, AFetchThatFailsIsTriedAgain) {
  writeFile(root / "rates.zip", "PK-rates");
  // The refused first fetch must not show in the result: the call answers true and the file is
  // complete. The pattern here is a plain name without a star.
  ASSERT_TRUE(comftpdownload(desk.session, download("rates.zip")));
  EXPECT_EQ(readFile(local / "rates.zip"), "PK-rates");
}

/// A server that sends every file slowly.
struct FtpDownloadOfASlowServer : FtpDownloadTest {
  FtpDownloadOfASlowServer() : FtpDownloadTest({"--trickle", "40000"}) {}
};

// The server tells no size in text mode, as servers may: the bar is full once bytes come, and then creeps.
TEST_F(FtpDownloadOfASlowServer, AFileOfUntoldSizeShowsAFullBarAndThenTheCreepingReleaseOfTheServer) {
  writeFile(root / "routes.txt", std::string(80'000, 'r'));
  FtpDownload request = download("*.txt");
  request.silent = false;
  ASSERT_TRUE(comftpdownload(desk.session, request));
  EXPECT_EQ(readFile(local / "routes.txt").size(), 80'000u);

  const std::vector<std::string>& steps = desk.prompts.progressSteps;
  EXPECT_NE(std::find(steps.begin(), steps.end(), "Releasing Server ... ( This may take a few moments ) ..."),
            steps.end());
  // The text without a count may well appear, so the search includes the opening bracket that
  // starts the count.
  EXPECT_TRUE(std::none_of(steps.begin(), steps.end(), [](const std::string& step) {
    return step.starts_with("Downloading file *.txt ...   (");
  })) << "no bytes of an untold size";

  // The set-up ends at 100, the fetch starts from 0: then the full bar, then the creeping one.
  std::vector<Decimal> bars;
  for (const auto& [bar, value] : desk.prompts.progressBars) bars.push_back(value);
  // Seven values are fixed and at least one of the creeping bar must follow, which also keeps
  // begin() + 7 inside the list. How many follow is left open, so the last check asks only for
  // some value below 100.
  ASSERT_GE(bars.size(), 8u);
  EXPECT_THAT(std::vector(bars.begin(), bars.begin() + 7), testing::ElementsAre(0, 30, 40, 75, 100, 0, 100));
  EXPECT_NE(std::find_if(bars.begin() + 7, bars.end(), [](Decimal bar) { return bar < 100; }), bars.end());
}

TEST_F(FtpDownloadTest, TheUpdateCheckFetchesOnlyANewerCopy) {
  writeFile(root / "rvde.zip", "PK-new");
  FtpDownload request = download("rvde.zip");
  // The server's file was written just now and is older than this date, so nothing is fetched and
  // the result is false. The message appears although the request is silent.
  request.updatedAfter = DateTime(Date(2100, 1, 1));
  EXPECT_FALSE(comftpdownload(desk.session, request));
  EXPECT_EQ(titles(), std::vector<std::string>{"Update Check"});
  EXPECT_EQ(desk.prompts.messages[0].text, "You already have the most current version available.");
  EXPECT_FALSE(fileExists(local / "rvde.zip"));

  request.updatedAfter = DateTime(Date(2001, 1, 1));
  EXPECT_TRUE(comftpdownload(desk.session, request));
  EXPECT_EQ(readFile(local / "rvde.zip"), "PK-new");

  // Before 1954 there is no check at all.
  eraseFile(local / "rvde.zip");
  // One second decides: at 1:01:00 there is no check, at 1:01:01 there is. The missing gone.zip
  // shows which way was taken, since without the check no match counts as success, and with it the
  // user is told that the server cannot be contacted.
  request.updatedAfter = DateTime(Date(1954, 8, 11), 1, 1, 0);
  request.pattern = "gone.zip";
  EXPECT_TRUE(comftpdownload(desk.session, request));
  request.updatedAfter = DateTime(Date(1954, 8, 11), 1, 1, 1);
  EXPECT_FALSE(comftpdownload(desk.session, request));
  EXPECT_EQ(desk.prompts.messages.back().text, "Cannot contact Update Server. Please try again later.");
}

}  // namespace
}  // namespace rvde
