#pragma once

#include <string_view>

namespace rvde {

class Session;

// What the sub-account kind `fwpsubacct` of a dealer or an order says.
bool isPlantSubAccount(std::string_view subAccountKind);
bool paysInAdvance(std::string_view subAccountKind);

/// At a plant a new order waits to be scheduled, or first to be paid for. Elsewhere nothing waits.
int startingPriority(const Session& session, std::string_view subAccountKind);

}  // namespace rvde
