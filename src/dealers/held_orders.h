#pragma once

// The EDT holding file keeps a plant's received orders of inactive accounts, their status marked "*IA*-".

#include <string_view>

namespace rvde {

class Session;
class Table;

/// The holding file's order headers, buffered. Throws TableError when there is none.
Table openHeldOrders(const Session& session);

inline constexpr std::string_view kInactiveHold = "*IA*-";

/// Marks every held order of the dealer that is not yet marked. The changes stay pending.
void holdDealersOrders(Table& heldHeaders, std::string_view dealerNumber);

/// Takes the mark off every held order of the dealer, once.
void releaseDealersOrders(Table& heldHeaders, std::string_view dealerNumber);

}  // namespace rvde
