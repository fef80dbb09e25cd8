#pragma once

#include "platform/base/date.h"
#include "platform/base/decimal.h"

namespace rvde {

/// The one source of the time and of pauses, so that tests can set the first and skip the second.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual DateTime now() const = 0;
  virtual void pause(Decimal seconds) = 0;

  Date today() const { return now().date(); }
};

/// The computer's local time.
class SystemClock final : public Clock {
 public:
  DateTime now() const override;
  void pause(Decimal seconds) override;
};

/// A clock that stands still but for its pauses, which take no time.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(DateTime start) : start_(start) {}

  DateTime now() const override { return start_ + paused_.toInt64(); }
  void pause(Decimal seconds) override { paused_ += seconds; }

  void set(DateTime time) {
    start_ = time;
    paused_ = 0;
  }

 private:
  DateTime start_;
  Decimal paused_;
};

}  // namespace rvde
