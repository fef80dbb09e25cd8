#pragma once

namespace rvde {

class Session;

/// Runs "Default Selections": when quotes take price changes, and the way to three more dialogs.
void comselectdefaults(Session& session);

}  // namespace rvde
