#include "platform/net/ftp_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "platform/net/net_error.h"
#include "platform/os/files.h"
#include "support/peer_process.h"
#include "support/project_folders.h"

namespace rvde {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

// Both the servers and the checks on the log use this one text, so it has to be one that would not
// turn up in a log line by chance.
constexpr std::string_view kPassword = "Mull-Secret-9";

// Members are built in the order they are declared, and server reads root.path() in its
// initializer, so root has to stay above it. Destruction runs the other way, so the server object
// goes before the folder it serves. GoogleTest builds a new fixture for each test, so no file or
// log line carries over.
struct FtpServerFixture : ::testing::Test {
  ScratchFolder local;
  ScratchFolder root;
  PeerProcess server{"ftp_server.py", {root.path().string(), "dealer", std::string(kPassword), "60"}};
  std::vector<std::string> log;

  // The port comes from the running server, so a peer can be described only once server is built.
  // Another password than the default gives the peer for a refused login.
  Peer peer(std::string password = std::string(kPassword)) const {
    return {.host = "127.0.0.1",
            .port = server.port(),
            .user = "dealer",
            .password = std::move(password),
            .security = Security::None,
            .limits = {.connectSeconds = 5, .totalSeconds = 10}};
  }

  // The callback captures this, so a session must not outlive the fixture. It copies the line into
  // log, since a string_view does not keep its text alive. Sessions made by one test share the
  // log, so a search covers all of them.
  FtpSession session(std::string password = std::string(kPassword)) {
    return FtpSession(peer(std::move(password)), [this](std::string_view line) { log.emplace_back(line); });
  }

  // Puts a line break after each entry, so a search finds text inside one log line but not text
  // that runs over two of them.
  std::string allLogged() const {
    std::string text;
    for (const std::string& line : log) text += line + "\n";
    return text;
  }
};

// Takes one file through the session's calls and looks at the disk after the steps that change
// something, so a client that merely believed it had stored the file would fail here.
TEST_F(FtpServerFixture, StoresListsFetchesDatesAndDeletesInAFolder) {
  // The text is 27 bytes long, 17 for the first line and 10 for the second, both with CR LF. A
  // binary transfer that dropped the CRs would show as 25 bytes.
  const std::string order = "H|1000|ASHMEDOW\r\nL|1|3121\r\n";
  writeFile(local / "order.txt", order);
  FtpSession ftp = session();
  ftp.logIn();
  ftp.makeFolder("inbox");
  ftp.changeFolder("inbox");
  // The folder is reported as an absolute path with a slash at its end, although changeFolder()
  // was given the bare name.
  EXPECT_EQ(ftp.currentFolder(), "/inbox/");

  // The blank belongs to the remote name and has to reach the server with the rest of it; the file
  // is looked up on disk under the full name.
  EXPECT_EQ(ftp.put(local / "order.txt", "WO 1000.txt", TransferMode::Binary), order.size());
  EXPECT_EQ(readFile(root / "inbox" / "WO 1000.txt"), order);
  ftp.put(local / "order.txt", "second.txt", TransferMode::Binary);
  // The order of the names in a listing is left open, so they are compared without regard to it.
  EXPECT_THAT(ftp.names(), UnorderedElementsAre("WO 1000.txt", "second.txt"));

  EXPECT_EQ(ftp.get("WO 1000.txt", local / "back.txt", TransferMode::Binary), order.size());
  EXPECT_EQ(readFile(local / "back.txt"), order);
  const std::optional<DateTime> changed = ftp.modified("WO 1000.txt");
  // ASSERT and not EXPECT: the test has to stop here when there is no date, since the next line
  // reads through the optional.
  ASSERT_TRUE(changed);
  EXPECT_GE(changed->date().year(), 2024);

  ftp.remove("second.txt");
  ftp.changeFolder("..");
  // Back at the root the only entry is the folder made above, so names() gives folders as well as
  // files.
  EXPECT_THAT(ftp.names(), ElementsAre("inbox"));
  EXPECT_FALSE(std::filesystem::exists(root / "inbox" / "second.txt"));
  // The command is logged with eight stars for a password of 13 characters, so the log does not
  // give away its length either.
  EXPECT_THAT(allLogged(), HasSubstr("PASS ********"));
  EXPECT_THAT(allLogged(), Not(HasSubstr(kPassword)));
}

// One session goes through a missing file, names that are refused and a missing folder. It has to
// stay usable after each of these errors, as the later calls rely on it.
TEST_F(FtpServerFixture, AFailedStepNamesTheServerAndLeavesNoFileBehind) {
  // Built outside the try block, so the expected error can come only from logIn() and not from the
  // constructor.
  FtpSession wrong = session("guess");
  try {
    wrong.logIn();
    ADD_FAILURE() << "logged in";
  } catch (const NetError& error) {
    EXPECT_EQ(error.kind(), NetError::Kind::LoginRefused);
    EXPECT_THAT(error.what(), HasSubstr("The FTP server 127.0.0.1:" + std::to_string(server.port())));
  }

  FtpSession ftp = session();
  ftp.logIn();
  EXPECT_THROW(ftp.get("missing.txt", local / "missing.txt", TransferMode::Text), NetError);
  // A download is first written under its name with .partial added, so both names are checked:
  // neither the file nor a beginning of it may stay.
  EXPECT_FALSE(std::filesystem::exists(local / "missing.txt"));
  EXPECT_FALSE(std::filesystem::exists(local / "missing.txt.partial"));
  // A zero byte would end the command early, at the victim's name.
  writeFile(root / "victim.txt", "H|1000\r\n");
  using namespace std::string_view_literals;
  // A path that climbs out of the folder, a line break that would begin a second command, an empty
  // name and a name with a zero byte. The sv suffix takes the length from the literal, so the last
  // one has 15 characters; built from a plain char pointer it would end after the 10 of
  // victim.txt, and the case would test nothing.
  for (std::string_view name : {"../escape.txt"sv, "a\r\nDELE b"sv, ""sv, "victim.txt\0.tmp"sv}) {
    EXPECT_THROW(ftp.remove(name), NetError) << name;
    EXPECT_THROW(ftp.makeFolder(name), NetError) << name;
  }
  try {
    ftp.remove("victim.txt\0.tmp"sv);
    ADD_FAILURE() << "asked";
  } catch (const NetError& error) {
    // The zero byte is shown as a question mark. Left as it is, it would end the text of what() in
    // the middle of the name.
    EXPECT_THAT(error.what(), HasSubstr("was not asked for \"victim.txt?.tmp\""));
  }
  EXPECT_TRUE(std::filesystem::exists(root / "victim.txt"));
  EXPECT_THROW(ftp.changeFolder("nowhere"), NetError);
  // A refused change leaves the session in the folder where it was.
  EXPECT_EQ(ftp.currentFolder(), "/");
  EXPECT_THAT(allLogged(), Not(HasSubstr(kPassword)));
}

// A shared download folder: another user may have put a link at the name a download is first written under.
TEST_F(FtpServerFixture, ADownloadNeverWritesThroughALinkAtItsPartialName) {
  const std::string order = "H|1000|ASHMEDOW\r\nL|1|3121\r\n";
  writeFile(root / "order.txt", order);
  writeFile(local / "victim.txt", "the user's own file");
  // The link leads from the partial name to a file with other content, so a download that simply
  // opened that name for writing would overwrite the target.
  std::filesystem::create_symlink(local / "victim.txt", local / "order.txt.partial");
  FtpSession ftp = session();
  ftp.logIn();
  try {
    ftp.get("order.txt", local / "order.txt", TransferMode::Binary);
    ADD_FAILURE() << "fetched through the link";
  } catch (const NetError& error) {
    EXPECT_THAT(error.what(), HasSubstr("The FTP server 127.0.0.1:" + std::to_string(server.port())));
    EXPECT_THAT(error.what(), HasSubstr("a link stands at " + (local / "order.txt.partial").string()));
  }
  EXPECT_EQ(readFile(local / "victim.txt"), "the user's own file");
  EXPECT_FALSE(std::filesystem::exists(local / "order.txt"));

  // What a download cut short left there is no one else's, and gives way to the new one.
  std::filesystem::remove(local / "order.txt.partial");
  // The leftover holds the first 10 of the 27 bytes. The count and content expected below are
  // those of the whole file, so the download starts over and neither appends to the leftover nor
  // counts it.
  writeFile(local / "order.txt.partial", "H|1000|ASH");
  EXPECT_EQ(ftp.get("order.txt", local / "order.txt", TransferMode::Binary), order.size());
  EXPECT_EQ(readFile(local / "order.txt"), order);
  EXPECT_FALSE(std::filesystem::exists(local / "order.txt.partial"));

  // A folder at the file's own name cannot be replaced: the fetch fails as a transfer does, and leaves
  // nothing behind.
  std::filesystem::remove(local / "order.txt");
  std::filesystem::create_directory(local / "order.txt");
  // The entry inside matters: an empty folder could be taken away by a plain remove(), one with
  // content cannot.
  writeFile(local / "order.txt" / "kept", "");
  EXPECT_THROW(ftp.get("order.txt", local / "order.txt", TransferMode::Binary), NetError);
  EXPECT_FALSE(std::filesystem::exists(local / "order.txt.partial"));
}

TEST(FtpServer, AFileThatTricklesInIsGivenUpOnWithTheServerAndFileNamed) {
  ScratchFolder root;
  ScratchFolder local;
  writeFile(root / "order.txt", std::string(400, 'L'));
  PeerProcess trickling("ftp_server.py",
                        {root.path().string(), "dealer", std::string(kPassword), "60", "--trickle", "4"});
  // The floor has to be what ends this transfer. At 4 bytes a second the peer is never quite
  // silent, but it stays below 64 bytes a second for the 2 seconds of stallSeconds. The total
  // limit would strike only after 30 seconds, later than the 10 allowed below.
  FtpSession ftp(
      {.host = "127.0.0.1",
       .port = trickling.port(),
       .user = "dealer",
       .password = std::string(kPassword),
       .security = Security::None,
       .limits = {.connectSeconds = 5, .totalSeconds = 30, .stallSeconds = 2, .floorBytesPerSecond = 64}});
  ftp.logIn();
  const auto start = std::chrono::steady_clock::now();
  try {
    const std::int64_t received = ftp.get("order.txt", local / "order.txt", TransferMode::Binary);
    ADD_FAILURE() << received << " bytes";
  } catch (const NetError& error) {
    EXPECT_THAT(error.what(), HasSubstr("The FTP server 127.0.0.1:" + std::to_string(trickling.port()) +
                                        " was too slow while fetching \"order.txt\": fewer than 64 bytes a "
                                        "second went through in 2 seconds"));
  }
  // 4 bytes a second would take 100 seconds for the file.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  // Looks at the whole folder, so a leftover under any name would be noticed.
  EXPECT_TRUE(std::filesystem::is_empty(local.path()));
}

TEST(FtpServer, AListingWithoutEndIsGivenUpOnWithTheServerNamed) {
  ScratchFolder root;
  PeerProcess endless("ftp_server.py",
                      {root.path().string(), "dealer", std::string(kPassword), "60", "--endless-listing"});
  FtpSession ftp({.host = "127.0.0.1",
                  .port = endless.port(),
                  .user = "dealer",
                  .password = std::string(kPassword),
                  .security = Security::None,
                  .limits = {.connectSeconds = 5, .totalSeconds = 30}});
  ftp.logIn();
  try {
    const std::vector<std::string> names = ftp.names();
    ADD_FAILURE() << names.size() << " names";
  } catch (const NetError& error) {
    EXPECT_THAT(error.what(), HasSubstr("The FTP server 127.0.0.1:" + std::to_string(endless.port())));
    // 16777216 is 16 * 1024 * 1024, so 16 MiB. The peer has to send that much before the 30
    // seconds of totalSeconds are over, or the error would be about time and not about size.
    EXPECT_THAT(error.what(), HasSubstr("listing the folder: its answer ran past 16777216 bytes"));
  }
}

TEST(FtpServer, AFileWithoutEndIsGivenUpOnAndNothingOfItIsKept) {
  ScratchFolder root;
  ScratchFolder local;
  PeerProcess endless("ftp_server.py", {root.path().string(), "dealer", std::string(kPassword), "60",
                                        "--endless-file", "update.exe"});
  FtpSession ftp({.host = "127.0.0.1",
                  .port = endless.port(),
                  .user = "dealer",
                  .password = std::string(kPassword),
                  .security = Security::None,
                  .limits = {.connectSeconds = 5, .totalSeconds = 30}});
  ftp.logIn();
  // Both modes run on the same session, so it has to be usable again after the first fetch was
  // broken off. The folder is checked within the loop, so that a leftover is put down to the mode
  // that made it.
  for (const TransferMode mode : {TransferMode::Binary, TransferMode::Text}) {
    try {
      const std::int64_t received = ftp.get("update.exe", local / "update.exe", mode);
      ADD_FAILURE() << received << " bytes";
    } catch (const NetError& error) {
      EXPECT_THAT(error.what(), HasSubstr("The FTP server 127.0.0.1:" + std::to_string(endless.port())));
      // 256 MiB.
      EXPECT_THAT(error.what(), HasSubstr("fetching \"update.exe\": its answer ran past 268435456 bytes"));
    }
    EXPECT_TRUE(std::filesystem::is_empty(local.path()));
  }
}

TEST(FtpServer, NobodyAnsweringEndsInTime) {
  PeerProcess silent("silent_server.py", {"60"});
  // Taken before the session is built, so the constructor counts as well. Both limits are 2
  // seconds, which leaves a margin of 6 to the bound checked at the end.
  const auto start = std::chrono::steady_clock::now();
  FtpSession ftp({.host = "127.0.0.1",
                  .port = silent.port(),
                  .user = "u",
                  .password = "p",
                  .security = Security::None,
                  .limits = {.connectSeconds = 2, .totalSeconds = 2}});
  try {
    ftp.logIn();
    ADD_FAILURE() << "logged in";
  } catch (const NetError& error) {
    EXPECT_EQ(error.kind(), NetError::Kind::TimedOut) << error.what();
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
}

}  // namespace
}  // namespace rvde
