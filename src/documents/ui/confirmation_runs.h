#pragma once

#include <string_view>

namespace rvde {

class OrderTables;

/// The acknowledgement run over the pending list. Given a dealer and an order, it opens on that order's
/// row and sends nothing.
void processpendingconfirmations(const OrderTables& tables, std::string_view dealer = {},
                                 std::string_view order = {});

/// The form in which work order numbers are typed for their production confirmations. It puts the plant's
/// mailbox in force for the rest of the login.
void comsendconfirmations(const OrderTables& tables);

}  // namespace rvde
