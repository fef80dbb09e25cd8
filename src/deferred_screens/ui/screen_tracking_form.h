#pragma once

#include <string>

namespace rvde {

class Session;

/// All is empty when the form is to start without an order.
struct ScreenTrackingStart {
  std::string orderNumber;
  std::string callingProgram;
  std::string displayMode;
};

/// Runs the form that follows deferred and boxed screens.
void processdeferredscreens(Session& session, const ScreenTrackingStart& start);

}  // namespace rvde
