#pragma once

#include "deferred_screens/tracked_screens.h"

namespace rvde {

class OrderTables;
class Session;

/// Runs the form that follows deferred and boxed screens, on the work orders of the database in use.
void processdeferredscreens(Session& session, const ScreenTrackingStart& start);

/// The same on the caller's own opening of the work orders, whose header it leaves with the handling and
/// delivery as the user left them, stored with the pieces.
void processdeferredscreens(const OrderTables& tables, const ScreenTrackingStart& start);

}  // namespace rvde
