#include "widgets/shutdown_timer.h"

#include <gtest/gtest.h>

#include "platform/base/clock.h"
#include "platform/forms/forms.h"
#include "support/user.h"

namespace rvde {
namespace {

constexpr int kTick = 600;

class NightlyShutdown : public testing::Test {
 protected:
  NightlyShutdown() { user.open(home); }

  /// Lets one tick come with the clock standing at that time.
  void tickAt(int hour, int minute, int second) {
    clock.set(DateTime(Date(2026, 3, 2), hour, minute, second));
    user.wait(kTick);
  }

  User user;
  forms::Form home{"Home", forms::Placement::Screen};
  ManualClock clock{DateTime(Date(2026, 3, 2))};
  int shutdowns = 0;
};

TEST_F(NightlyShutdown, EndsTheProgramAtTheFirstTickFromHalfPastThreeToHalfPastFour) {
  const ShutdownTimer timer(
      clock, [this] { ++shutdowns; }, kTick);
  tickAt(3, 29, 59);
  tickAt(4, 30, 1);
  tickAt(23, 59, 59);
  EXPECT_EQ(shutdowns, 0);
  tickAt(4, 30, 0);
  EXPECT_EQ(shutdowns, 1);
  // It has stopped: the hour goes on without a second shutdown.
  tickAt(3, 30, 0);
  EXPECT_EQ(shutdowns, 1);
}

TEST_F(NightlyShutdown, HalfPastThreeItselfCounts) {
  const ShutdownTimer timer(
      clock, [this] { ++shutdowns; }, kTick);
  tickAt(3, 30, 0);
  EXPECT_EQ(shutdowns, 1);
}

}  // namespace
}  // namespace rvde
