/*
 * Starts the program as a process of its own on an X display and checks that one copy runs per
 * installation.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "support/sample_installation.h"
#include "support/x_display.h"

namespace rvde {
namespace {

TEST(ShellWindow, StartsOnceLogsInAndQuits) {
  const SampleInstallation files;
  const XDisplay display;
  const auto first = display.startRvde(files.folder());
  ASSERT_TRUE(eventually([&] { return display.showsLogin(); }));
  EXPECT_FALSE(display.showsHomeScreen());

  // The second copy exits with 0 and leaves the first one running.
  EXPECT_EQ(display.startRvde(files.folder())->exitStatus(), 0);
  EXPECT_TRUE(first->isRunning());

  // Only the name is typed, since the sample's ADMIN needs no password.
  display.press({"a", "d", "m", "i", "n", "F4"});
  ASSERT_TRUE(eventually([&] { return display.showsHomeScreen(); }));
  display.press({"F12"});
  EXPECT_EQ(first->exitStatus(), 0);
}

TEST(ShellWindow, AKilledCopyDoesNotBlockTheNextStart) {
  const SampleInstallation files;
  const XDisplay display;
  const auto killed = display.startRvde(files.folder());
  ASSERT_TRUE(eventually([&] { return display.showsLogin(); }));
  killed->signal(SIGKILL);
  // Waits for the window to go too, or the last check could see the killed copy's login form.
  ASSERT_TRUE(eventually([&] { return !killed->isRunning() && !display.showsLogin(); }));

  const auto next = display.startRvde(files.folder());
  EXPECT_TRUE(eventually([&] { return display.showsLogin(); }));
}

}  // namespace
}  // namespace rvde
