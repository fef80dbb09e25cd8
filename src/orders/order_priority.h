#pragma once

#include <string_view>

namespace rvde {

class Session;

// Values of a header's `fpriority`.
inline constexpr int kScheduledPriority = 2;
inline constexpr int kCashInAdvancePriority = 555;
inline constexpr int kNewAtPlantPriority = 999;

// What the sub-account kind `fwpsubacct` of a dealer or an order says.
bool isPlantSubAccount(std::string_view subAccountKind);
bool paysInAdvance(std::string_view subAccountKind);

/// At a plant a new order waits to be scheduled, or first to be paid for. Elsewhere nothing waits.
int startingPriority(const Session& session, std::string_view subAccountKind);

}  // namespace rvde
