#include "platform/os/programs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>

#include <csignal>

#include "platform/os/files.h"
#include "platform/os/single_instance.h"
#include "support/another_user.h"
#include "support/project_folders.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

void writeProgram(const fs::path& file, const std::string& commands) {
  writeFile(file, "#!/bin/sh\n" + commands + "\n");
  fs::permissions(file, fs::perms::owner_all);
}

TEST(Programs, ArgumentsAndInputArriveUntouched) {
  const ScratchFolder folder;
  writeProgram(folder / "tool", "printf '[%s]' \"$@\" >seen; cat >>seen");
  EXPECT_TRUE(SystemPrograms().run({folder / "TOOL", {"a b; $(c)", "", "\xE9"}, folder.path(), "secret\n"}));
  EXPECT_EQ(readFile(folder / "seen"), "[a b; $(c)][][\xC3\xA9]secret\n");
}

TEST(Programs, AFailureIsReported) {
  const ScratchFolder folder;
  writeFile(folder / "update.exe", "not a program");
  SystemPrograms programs;
  EXPECT_TRUE(programs.start({"true"}));
  EXPECT_THAT(programs.start({folder / "none"}).problem, HasSubstr("none could not be started"));
  EXPECT_FALSE(programs.start({folder / "update.exe"}));
  EXPECT_FALSE(programs.start({"true", {}, folder / "none"}));
  EXPECT_FALSE(programs.run({"false"}));
  EXPECT_FALSE(programs.openDocument(folder / "none.pdf"));
  EXPECT_FALSE(programs.openAddress("file:///etc/passwd"));
}

TEST(SingleInstance, ASecondCopyIsRefusedAndCallsTheFirst) {
  const ScratchFolder folder;
  std::optional<SingleInstance> first = SingleInstance::claim("rvde", folder.path());
  ASSERT_TRUE(first);
  EXPECT_TRUE(SingleInstance::claim("other", folder.path()));
  EXPECT_FALSE(first->takeRequests());

  for (int start = 0; start < 1000; ++start) ASSERT_FALSE(SingleInstance::claim("RVDE", folder.path()));
  pollfd watched{first->descriptor(), POLLIN};
  EXPECT_EQ(poll(&watched, 1, 0), 1);
  EXPECT_TRUE(first->takeRequests());
  EXPECT_EQ(poll(&watched, 1, 0), 0);
}

TEST(SingleInstance, AKilledCopyDoesNotBlockTheNext) {
  const ScratchFolder folder;
  const auto claimAndDie = [&] {
    if (const auto claim = SingleInstance::claim("rvde", folder.path())) raise(SIGKILL);
  };
  EXPECT_EXIT(claimAndDie(), testing::KilledBySignal(SIGKILL), "");
  const std::optional<SingleInstance> next = SingleInstance::claim("rvde", folder.path());
  ASSERT_TRUE(next);
  EXPECT_GE(next->descriptor(), 0);
}

/// Sets an environment variable for as long as it lives, or unsets it when `value` is null.
class Environment {
 public:
  Environment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) kept_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~Environment() { kept_ ? setenv(name_, kept_->c_str(), 1) : unsetenv(name_); }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> kept_;
};

// A second copy is refused in the user's own desktop session only: another account that runs the program, or
// that holds the name in the temporary folder that all users share, keeps no copy of this user's from
// starting.
TEST(SingleInstance, AnotherUsersClaimDoesNotKeepThisUsersCopyFromStarting) {
  if (!canActAsAnotherUser()) GTEST_SKIP() << "only root can act as another user";
  const ScratchFolder theirs;
  const ScratchFolder ours;
  ASSERT_EQ(chown(theirs.path().c_str(), kAnotherUser, kAnotherUser), 0);
  int claimed[2];
  int done[2];
  ASSERT_EQ(pipe(claimed), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t other = startProcess([&] {
    close(claimed[0]);
    close(done[1]);
    if (setgid(kAnotherUser) != 0 || setuid(kAnotherUser) != 0) return false;
    setenv("XDG_RUNTIME_DIR", theirs.path().c_str(), 1);
    const auto inTheirSession = SingleInstance::claim("rvde");
    const auto inTheSharedFolder = SingleInstance::claim("rvde", fs::temp_directory_path());
    char go = 0;
    return write(claimed[1], "!", 1) == 1 && read(done[0], &go, 1) >= 0 && inTheirSession;
  });
  close(claimed[1]);
  close(done[0]);
  char ready = 0;
  ASSERT_EQ(read(claimed[0], &ready, 1), 1);
  {
    const Environment session("XDG_RUNTIME_DIR", ours.path().c_str());
    const std::optional<SingleInstance> first = SingleInstance::claim("rvde");
    EXPECT_TRUE(first);
    EXPECT_FALSE(SingleInstance::claim("RVDE"));
  }
  close(done[1]);
  close(claimed[0]);
  EXPECT_EQ(statusOf(other), 0);

  // Without a runtime folder the claim lies in a folder of the user's own in the temporary folder.
  const ScratchFolder temporary;
  const Environment noSession("XDG_RUNTIME_DIR", nullptr);
  const Environment inScratch("TMPDIR", temporary.path().c_str());
  const std::optional<SingleInstance> first = SingleInstance::claim("rvde");
  EXPECT_TRUE(first);
  EXPECT_FALSE(SingleInstance::claim("rvde"));
  const fs::path own = temporary / ("rvde-" + std::to_string(geteuid()));
  EXPECT_EQ(fs::status(own).permissions(), fs::perms::owner_all);
}

// Without a runtime folder the claim's folder in the temporary folder has a name that anyone can foresee:
// another user who makes it first, as a folder of his own or as a link, must not end this user's guard, and a
// second copy is still refused.
TEST(SingleInstance, AnotherUserWhoTakesTheClaimsFolderFirstDoesNotEndTheGuard) {
  if (!canActAsAnotherUser()) GTEST_SKIP() << "only root can act as another user";
  for (const bool asLink : {false, true}) {
    SCOPED_TRACE(asLink ? "a link at the folder's name" : "a folder of the other user's");
    const ScratchFolder temporary;
    const ScratchFolder elsewhere;
    openToEveryone(temporary.path());
    openToEveryone(elsewhere.path());
    const fs::path own = temporary / ("rvde-" + std::to_string(geteuid()));
    ASSERT_TRUE(asAnotherUser([&] {
      return asLink ? symlink(elsewhere.path().c_str(), own.c_str()) == 0 : mkdir(own.c_str(), 0777) == 0;
    }));
    const ScratchFolder cache;
    const Environment noSession("XDG_RUNTIME_DIR", nullptr);
    const Environment inScratch("TMPDIR", temporary.path().c_str());
    const Environment ownCache("XDG_CACHE_HOME", cache.path().c_str());
    const std::optional<SingleInstance> first = SingleInstance::claim("rvde");
    EXPECT_TRUE(first);
    EXPECT_FALSE(SingleInstance::claim("RVDE"));
    EXPECT_EQ(fs::symlink_status(cache / "rvde").permissions(), fs::perms::owner_all);
  }
}

}  // namespace
}  // namespace rvde
