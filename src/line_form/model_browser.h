#pragma once

#include <string>

namespace rvde {

class OpenOrder;

/// Lets the user pick a model by series and style. Empty when cancelled.
std::string combrowmodsalternate(const OpenOrder& order);

}  // namespace rvde
