#pragma once

#include <string>
#include <vector>

namespace rvde {

class Session;

/// The routes that are not suspended, as code and description in code order; one blank row when there are
/// none. The order header form lists them for the windows and the screens, and the tracking form for the
/// screens.
std::vector<std::vector<std::string>> openRoutes(const Session& session);

}  // namespace rvde
