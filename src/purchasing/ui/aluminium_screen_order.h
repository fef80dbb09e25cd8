#pragma once

namespace rvde {

class Session;

/// "Create PO from Parameters": the scheduled screen pieces that match a few choices and are not yet ordered,
/// written as one aluminium screen order for the screen vendor.
void createscreenpo(Session& session);

}  // namespace rvde
