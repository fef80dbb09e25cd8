#pragma once

// A plant keeps the uninvoiced amount of each dealer's work orders in `fcurorder`.

#include <string_view>

#include "platform/base/decimal.h"

namespace rvde {

class Row;
class Session;
class Table;

/// Locks the dealer's row, which reads it afresh, asking whether to try again while another workstation
/// holds it. False when the user gave up.
[[nodiscard]] bool lockDealerPatiently(const Session& session, Table& dealers, Row& dealer);

/// Adds `change` to the balance as it is stored now, under the row's lock, and commits that field alone.
/// False when it could not be stored, which the user has then been told. An unknown dealer has no balance to
/// move.
[[nodiscard]] bool moveDealerBalance(const Session& session, std::string_view dealerNumber, Decimal change);

/// By how much open orders and open invoices together exceed the dealer's credit limit: negative within the
/// limit, and 0 for a dealer without one.
Decimal comcheckbalance(const Session& session, std::string_view dealerNumber);

}  // namespace rvde
