#include "platform/os/programs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>

#include <csignal>

#include "platform/os/files.h"
#include "platform/os/single_instance.h"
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

}  // namespace
}  // namespace rvde
