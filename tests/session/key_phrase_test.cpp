#include "session/key_phrase.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <tuple>

#include "platform/base/clock.h"
#include "platform/crypto/password_hash.h"
#include "platform/os/files.h"
#include "platform/os/owned_paths.h"
#include "schema/accounts.h"
#include "session/credentials.h"
#include "session/installation.h"
#include "session/key_code.h"
#include "support/child_process.h"
#include "support/workstation.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Another user of a workstation, who has a configuration folder of his own, for as long as this lives.
class AnotherUser {
 public:
  AnotherUser() : kept_(std::getenv("XDG_CONFIG_HOME")) {
    setenv("XDG_CONFIG_HOME", folder_.path().c_str(), 1);
  }
  ~AnotherUser() { setenv("XDG_CONFIG_HOME", kept_.c_str(), 1); }
  AnotherUser(const AnotherUser&) = delete;
  AnotherUser& operator=(const AnotherUser&) = delete;

  fs::path keys() const { return folder_ / "rvde" / "keys"; }

 private:
  std::string kept_;
  ScratchFolder folder_;
};

/// A start of the program on that installation, up to its settings.
struct Start {
  explicit Start(const fs::path& folder) { useInstallation(session, folder); }

  RecordedPrompts prompts;
  RecordedPrograms programs;
  ManualClock clock{DateTime(Date(2026, 3, 10), 9, 30)};
  Session session{prompts, clock, programs};
};

mode_t permissionsOf(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return status.st_mode & 0777;
}

TEST(KeyPhrase, APhraseStillInTheSettingsFileMovesToEachUsersOwnFile) {
  const Workstation desk;
  const std::string phrase = desk.session.settings()[kCredentialKeyPhrase];
  ASSERT_FALSE(phrase.empty());
  const fs::path file = desk.files().folder() / "configktr" / "rvde.ini";
  const auto stored = [&] { return Settings::read(file); };

  // As an installation kept it before: the phrase in the file that everyone reads, and no file named.
  Settings older = stored();
  older.store(kCredentialKeyPhrase.key, phrase);
  older.store(gcredentialkeyname.key, "");

  const AnotherUser user;
  {
    const Start start(desk.files().folder());
    EXPECT_EQ(start.session.settings()[kCredentialKeyPhrase], phrase);
  }
  const std::string name = stored()[gcredentialkeyname];
  EXPECT_THAT(name, testing::MatchesRegex("[a-z0-9]{16}"));
  EXPECT_EQ(permissionsOf(user.keys()), 0700u);
  EXPECT_EQ(permissionsOf(user.keys() / name), 0600u);
  // Other installations on the same tables may still rely on it there: only the administrator takes it out.
  EXPECT_EQ(stored()[kCredentialKeyPhrase], phrase);

  older = stored();
  older.store(kCredentialKeyPhrase.key, "");
  const Start later(desk.files().folder());
  EXPECT_EQ(later.session.settings()[kCredentialKeyPhrase], phrase);
  const Table logins = Table::open(desk.files().dataDirectory() / "rvaccount");
  EXPECT_TRUE(CredentialRow::findLogin(later.session.settings(), logins, "DEMO", "ADMIN"));

  // A user who was never given the phrase is told where it belongs, and the start goes no further.
  {
    const AnotherUser stranger;
    try {
      const Start start(desk.files().folder());
      ADD_FAILURE() << "started without the key phrase";
    } catch (const FileError& fault) {
      EXPECT_EQ(fault.file(), stranger.keys() / name);
      EXPECT_THAT(fault.what(), HasSubstr("key phrase"));
    }
  }

  // The name is typed by people, and never leads to another file of the user's.
  older.store(gcredentialkeyname.key, "../../.bashrc");
  EXPECT_THROW(Start{desk.files().folder()}, FileError);
}

/// A user's configuration folder whose keys folder holds the phrase "BAY WINDOW" under the name "site".
struct KeyFolders {
  KeyFolders() {
    Settings settings;
    keepKeyPhrase(settings, "site", "BAY WINDOW", configuration);
  }

  /// Reads the phrase as a start does, and answers the fault that refused it.
  std::optional<FileError> refusal() const {
    Settings reader;
    reader.set(gcredentialkeyname.key, "site");
    try {
      readKeyPhrase(reader, configuration);
    } catch (const FileError& fault) {
      return fault;
    }
    return std::nullopt;
  }

  /// What a copy of another phrase under the same name wrote; nothing when it was refused.
  bool overwrote(const fs::path& target) const {
    const auto stateOf = [&] {
      struct stat status {};
      lstat(target.c_str(), &status);
      return std::tuple(status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
    };
    const auto before = stateOf();
    Settings settings;
    try {
      keepKeyPhrase(settings, "site", "SOMEONE ELSES", configuration);
    } catch (const FileError&) {
      return stateOf() != before;
    }
    return true;
  }

  ScratchFolder scratch;
  fs::path configuration = scratch / "config";
  fs::path rvde = configuration / "rvde";
  fs::path keys = rvde / "keys";
  fs::path file = keys / "site";
  fs::path elsewhere = makeFolder(scratch / "elsewhere");
};

TEST(KeyPhrase, TheUsersFileAndTheFoldersAboveItAreMadeForTheUserAlone) {
  const KeyFolders folders;
  EXPECT_EQ(permissionsOf(folders.configuration), 0700u);
  EXPECT_EQ(permissionsOf(folders.rvde), 0700u);
  EXPECT_EQ(permissionsOf(folders.keys), 0700u);
  EXPECT_EQ(permissionsOf(folders.file), 0600u);
  EXPECT_FALSE(folders.refusal());
  Settings reader;
  reader.set(gcredentialkeyname.key, "site");
  readKeyPhrase(reader, folders.configuration);
  EXPECT_EQ(reader[kCredentialKeyPhrase], "BAY WINDOW");
}

TEST(KeyPhrase, IsTakenOnlyFromAFileAndFoldersThatNoOneElseCouldHaveWritten) {
  struct Case {
    std::string damage;
    std::function<fs::path(const KeyFolders&)> make;
    std::string said;
  };
  const auto chmodded = [](fs::path KeyFolders::*path, fs::perms mode) {
    return [path, mode](const KeyFolders& folders) {
      fs::permissions(folders.*path, mode);
      return folders.*path;
    };
  };
  // Another user's phrase of the user's own kind, planted through a link.
  const auto planted = [](const KeyFolders& folders) {
    writePrivateFile(folders.elsewhere / "site", "gcredentialkeyphrase = \"PLANTED\"\n");
    return folders.elsewhere / "site";
  };
  const std::vector<Case> cases{
      {"a file of mode 0644", chmodded(&KeyFolders::file, fs::perms(0644)), "(mode 0644)"},
      {"a file of mode 0640", chmodded(&KeyFolders::file, fs::perms(0640)), "(mode 0640)"},
      {"a file of mode 0666", chmodded(&KeyFolders::file, fs::perms(0666)), "(mode 0666)"},
      {"a keys folder of mode 0755", chmodded(&KeyFolders::keys, fs::perms(0755)), "(mode 0755)"},
      {"a keys folder of mode 0777", chmodded(&KeyFolders::keys, fs::perms(0777)), "(mode 0777)"},
      {"an rvde folder that others may write in", chmodded(&KeyFolders::rvde, fs::perms(0777)),
       "may be written in by other users (mode 0777)"},
      {"a configuration folder that others may write in",
       chmodded(&KeyFolders::configuration, fs::perms(0757)), "may be written in by other users (mode 0757)"},
      {"a file far longer than a phrase (6 GiB, sparse)",
       [](const KeyFolders& folders) {
         fs::resize_file(folders.file, std::uintmax_t{6} << 30);
         return folders.file;
       },
       "holds 6442450944 bytes, more than the 65536 it can"},
      {"a link in the file's place",
       [&](const KeyFolders& folders) {
         fs::remove(folders.file);
         fs::create_symlink(planted(folders), folders.file);
         return folders.file;
       },
       "is a link"},
      {"an rvde folder that is a link to another's",
       [&](const KeyFolders& folders) {
         makeFolder(folders.elsewhere / "keys");
         fs::permissions(folders.elsewhere / "keys", fs::perms(0700));
         fs::rename(planted(folders), folders.elsewhere / "keys" / "site");
         fs::remove_all(folders.rvde);
         fs::create_directory_symlink(folders.elsewhere, folders.rvde);
         return folders.rvde;
       },
       "is a link"},
  };
  for (const Case& given : cases) {
    const KeyFolders folders;
    const fs::path wrong = given.make(folders);
    const std::optional<FileError> refusal = folders.refusal();
    if (!refusal) {
      ADD_FAILURE() << "taken from " << given.damage;
      continue;
    }
    EXPECT_EQ(refusal->file(), wrong) << given.damage;
    EXPECT_THAT(refusal->what(), HasSubstr(given.said)) << given.damage;
    EXPECT_FALSE(folders.overwrote(folders.file)) << given.damage;
  }
}

/// Swaps the rvde folder for a link to `elsewhere` and back again, as fast as it can, for `seconds`: in one
/// step each time, so that the name always stands for one or the other.
pid_t startSwapping(const KeyFolders& folders, const fs::path& elsewhere, double seconds) {
  return startProcess([&] {
    const fs::path link = folders.scratch / "rvde-link";
    fs::create_directory_symlink(elsewhere, link);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (renameat2(AT_FDCWD, folders.rvde.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE) != 0)
        return false;
    }
    // Left as it was found.
    return !fs::is_symlink(folders.rvde) ||
           renameat2(AT_FDCWD, folders.rvde.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE) == 0;
  });
}

// The folders are checked, and the file is read and written, on the descriptors of the folders that were
// checked: one swapped for a link in the meantime hands over nobody else's phrase, and takes none.
TEST(KeyPhrase, AFolderSwappedForALinkBetweenItsCheckAndItsUseLeadsNowhereElse) {
  const KeyFolders folders;
  // Another phrase, in folders of the user's own kind, for the link to lead to.
  const fs::path elsewhere =
      makeOwnFolders(folders.scratch / "elsewhere", folders.scratch / "elsewhere" / "keys");
  fs::permissions(folders.scratch / "elsewhere", fs::perms(0700));
  Settings planting;
  keepKeyPhrase(planting, "site", "PLANTED", folders.scratch / "decoy");
  fs::rename(folders.scratch / "decoy" / "rvde" / "keys" / "site", elsewhere / "site");
  const std::string planted = readFile(elsewhere / "site");

  const pid_t swapper = startSwapping(folders, folders.scratch / "elsewhere", 3);
  int real = 0;
  int decoys = 0;
  int refused = 0;
  int written = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  for (int attempt = 0; std::chrono::steady_clock::now() < end; ++attempt) {
    Settings reader;
    reader.set(gcredentialkeyname.key, "site");
    try {
      readKeyPhrase(reader, folders.configuration);
      (reader[kCredentialKeyPhrase] == "PLANTED" ? decoys : real) += 1;
      Settings writer;
      keepKeyPhrase(writer, "site", attempt % 2 == 0 ? "BAY WINDOW" : "BOW WINDOW", folders.configuration);
      keepKeyPhrase(writer, "site", "BAY WINDOW", folders.configuration);
      ++written;
    } catch (const FileError&) {
      ++refused;
    }
  }
  EXPECT_EQ(statusOf(swapper), 0);
  EXPECT_EQ(decoys, 0) << real << " real phrases read, " << refused << " refused, " << written << " written";
  EXPECT_EQ(readFile(elsewhere / "site"), planted) << "a phrase was written through the link";
  EXPECT_GT(real, 0);
}

TEST(KeyPhrase, IsNotTakenFromAnotherUsersFileOrFolder) {
  for (const std::string_view taken : {"file", "keys", "rvde"}) {
    const KeyFolders folders;
    const fs::path path = taken == "file" ? folders.file : taken == "keys" ? folders.keys : folders.rvde;
    if (chown(path.c_str(), 65534, 65534) != 0) GTEST_SKIP() << "only root can give a file to another user";
    const std::optional<FileError> refusal = folders.refusal();
    if (!refusal) {
      ADD_FAILURE() << "taken from another user's " << taken;
      continue;
    }
    EXPECT_EQ(refusal->file(), path) << taken;
    EXPECT_THAT(refusal->what(), HasSubstr("belongs to another user (uid 65534)")) << taken;
    EXPECT_FALSE(folders.overwrote(folders.file)) << taken;
  }
}

TEST(KeyPhrase, IsNeverWrittenThroughALinkToAnotherFolder) {
  const ScratchFolder scratch;
  const fs::path elsewhere = makeFolder(scratch / "elsewhere");
  makeFolder(scratch / "config");
  fs::create_directory_symlink(elsewhere, scratch / "config" / "rvde");
  Settings settings;
  EXPECT_THROW(keepKeyPhrase(settings, "site", "BAY", scratch / "config"), FileError);
  EXPECT_TRUE(fs::is_empty(elsewhere));
  EXPECT_EQ(settings[gcredentialkeyname], "");
}

TEST(PassCodes, CodesKeptInClearAreHashedAtTheStart) {
  const Workstation desk;
  const fs::path file = desk.files().folder() / "configktr" / "rvde.ini";
  Settings stored = Settings::read(file);
  stored.store(gmaintenancepasscode.key, "OpenSash1");
  stored.store(gpriceunlockpasscode.key, "Open-42");

  const Start start(desk.files().folder());
  const std::string text = readFile(file);
  EXPECT_THAT(text, testing::Not(HasSubstr("OpenSash1")));
  EXPECT_THAT(text, testing::Not(HasSubstr("Open-42")));
  stored = Settings::read(file);
  // The Key Code is typed in any letter case, the price-unlock code as it stands.
  EXPECT_TRUE(passCodeMatches(stored[gmaintenancepasscode], "opensash1"));
  EXPECT_TRUE(passCodeMatches(stored[gpriceunlockpasscode], "Open-42"));
  EXPECT_TRUE(isMaintenancePassCode(start.session, "OPENSASH1"));
  EXPECT_TRUE(isPriceUnlockPassCode(start.session, "Open-42"));
  EXPECT_FALSE(isPriceUnlockPassCode(start.session, "open-42"));
}

}  // namespace
}  // namespace rvde
