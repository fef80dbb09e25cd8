#include <gtest/gtest.h>

#include <csignal>

#include "platform/forms/control.h"
#include "schema/kes.h"
#include "support/sample_installation.h"
#include "support/x_display.h"

namespace rvde {
namespace {

/// The Login button is the first thing in the accent colour.
bool showsProgram(const XDisplay& display) { return display.shows(forms::kAccentColour); }

TEST(ShellWindow, StartsOnceLogsInAndQuits) {
  const SampleInstallation files;
  const XDisplay display;

  // A dealer's home screen blanks this field, which tells that it was reached.
  const auto settings = [&] { return files.open(kes::table).rows().first()->copy(); };
  files.open(kes::table).rows().first()->set(kes::fdatadir, "LEFT OVER");

  ChildProcess first = display.startRvde(files.folder());
  ASSERT_TRUE(eventually([&] { return showsProgram(display); }));
  EXPECT_EQ(display.startRvde(files.folder()).exitStatus(), 0);
  EXPECT_TRUE(first.isRunning());
  EXPECT_EQ(settings()[kes::fdatadir], "LEFT OVER");

  display.press({"a", "d", "m", "i", "n", "F4"});
  ASSERT_TRUE(eventually([&] { return settings()[kes::fdatadir] == ""; }));
  display.press({"F12"});
  EXPECT_EQ(first.exitStatus(), 0);
}

TEST(ShellWindow, AKilledCopyDoesNotBlockTheNextStart) {
  const SampleInstallation files;
  const XDisplay display;
  ChildProcess killed = display.startRvde(files.folder());
  ASSERT_TRUE(eventually([&] { return showsProgram(display); }));
  killed.signal(SIGKILL);
  ASSERT_TRUE(eventually([&] { return !killed.isRunning() && !showsProgram(display); }));

  const ChildProcess next = display.startRvde(files.folder());
  EXPECT_TRUE(eventually([&] { return showsProgram(display); }));
}

}  // namespace
}  // namespace rvde
