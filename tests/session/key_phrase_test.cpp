#include "session/key_phrase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "platform/base/clock.h"
#include "platform/crypto/password_hash.h"
#include "platform/os/files.h"
#include "schema/accounts.h"
#include "session/credentials.h"
#include "session/installation.h"
#include "session/key_code.h"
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

TEST(KeyPhrase, TheUsersFileIsKeptForTheUserAloneEvenInAnOpenFolder) {
  const ScratchFolder scratch;
  const fs::path keys = makeFolder(scratch / "keys");
  fs::permissions(keys, fs::perms::all);
  Settings settings;
  keepKeyPhrase(settings, "site", " BAY WINDOW ", keys);
  EXPECT_EQ(permissionsOf(keys), 0700u);
  EXPECT_EQ(permissionsOf(keys / "site"), 0600u);
  EXPECT_EQ(settings[gcredentialkeyname], "site");

  Settings reader;
  reader.set(gcredentialkeyname.key, "site");
  readKeyPhrase(reader, keys);
  EXPECT_EQ(reader[kCredentialKeyPhrase], " BAY WINDOW ");

  // A link in its place would put the phrase wherever the link's maker can read it.
  const fs::path elsewhere = makeFolder(scratch / "elsewhere");
  fs::create_directory_symlink(elsewhere, scratch / "linked");
  EXPECT_THROW(keepKeyPhrase(settings, "site", "BAY", scratch / "linked"), FileError);
  EXPECT_TRUE(fs::is_empty(elsewhere));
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
  EXPECT_TRUE(passwordMatches(stored[gmaintenancepasscode], "opensash1"));
  EXPECT_TRUE(passwordMatches(stored[gpriceunlockpasscode], "Open-42"));
  EXPECT_TRUE(isMaintenancePassCode(start.session, "OPENSASH1"));
  EXPECT_TRUE(isPriceUnlockPassCode(start.session, "Open-42"));
  EXPECT_FALSE(isPriceUnlockPassCode(start.session, "open-42"));
}

}  // namespace
}  // namespace rvde
