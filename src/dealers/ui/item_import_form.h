#pragma once

#include <functional>

namespace rvde {

class Session;

/// Runs the window "Import Dealer Items". It writes to the item table at once, so the caller lists the items
/// again afterwards. `showHelp` runs the window that describes the import file.
void importdealeritems(Session& session, const std::function<void()>& showHelp);

}  // namespace rvde
