#pragma once

#include "platform/forms/application.h"

namespace rvde {

class Clock;

/// Ends the working day: its first tick from 03:30 to 04:30, both included, stops it and calls
/// `closeallstuff`.
class ShutdownTimer {
 public:
  ShutdownTimer(const Clock& clock, forms::Action closeallstuff, Decimal tickSeconds = 60);

 private:
  forms::Timer timer_;
};

}  // namespace rvde
