/*
 * Checks the clock at each tick and, inside a fixed span of the day, fires its action once.
 */
#include "widgets/shutdown_timer.h"

#include "platform/base/clock.h"

namespace rvde {
namespace {

constexpr int kFirstSecond = 12600;
constexpr int kLastSecond = 16200;

}  // namespace

ShutdownTimer::ShutdownTimer(const Clock& clock, forms::Action closeallstuff, Decimal tickSeconds) {
  timer_.every(tickSeconds, [this, &clock, closeallstuff = std::move(closeallstuff)] {
    const int second = clock.now().secondOfDay();
    if (second < kFirstSecond || second > kLastSecond) return;
    // Stopped first, so no later tick repeats the action.
    timer_.stop();
    closeallstuff();
  });
}

}  // namespace rvde
