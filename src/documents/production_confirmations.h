#pragma once

// Production confirmations: once work orders are scheduled, each dealer gets one plain message that lists
// them, by every channel that its template chooses.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date.h"

namespace rvde {

class OrderTables;

/// One listed order of a dealer's confirmation.
struct ConfirmedOrder {
  std::string number;
  std::string pono;
  std::string jobname;
  Date completion;
  Date ship;

  /// Text, fax and e-mail in that order: "1" where a message of that channel reached the dealer.
  std::string result = "000";
};

/// Sends one dealer's confirmation of `orders`, logs every try and marks each order that has both dates.
/// Fills in each order's `result`.
void comsendconfirmationsfor(const OrderTables& tables, std::string_view dealer,
                             std::vector<ConfirmedOrder>& orders, DateTime sendTime);

/// The typed work order numbers, separated by blanks or lines, grouped by dealer in the order of each
/// dealer's first number, and sent one dealer at a time. Numbers that find no order are passed over.
void sendTypedConfirmations(const OrderTables& tables, std::string_view typed, DateTime sendTime);

}  // namespace rvde
