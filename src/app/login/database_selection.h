#pragma once

#include "app/start_up/database_choice.h"

namespace rvde {

/// Asks which of the installation's two databases to use. Nothing when the user closes the dialog.
std::optional<WhichDatabase> databaseselection(const Session& session);

}  // namespace rvde
