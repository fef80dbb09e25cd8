#pragma once

#include <string>

namespace rvde {

class Session;

/// Lets the user pick one of the parts that are for sale, and answers its number. Empty when cancelled.
std::string combrowmods(Session& session);

}  // namespace rvde
