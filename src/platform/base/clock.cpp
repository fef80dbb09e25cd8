/*
 * Reads the computer's local time and pauses the calling thread.
 */
#include "platform/base/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace rvde {

DateTime SystemClock::now() const {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  // std::tm counts years from 1900 and months from 0.
  const Date date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return DateTime(date, local.tm_hour, local.tm_min, local.tm_sec);
}

void SystemClock::pause(Decimal seconds) {
  // 0.25 seconds becomes 250 milliseconds.
  std::this_thread::sleep_for(std::chrono::milliseconds((seconds * 1000).toInt64()));
}

}  // namespace rvde
