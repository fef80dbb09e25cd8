#pragma once

// A plant posts an order that a dealer sent by EDT, once someone has reviewed it in the hold tables, into its
// own orders: with a new number and new serials, on the plant's terms and prices.

#include <string>

namespace rvde {

class OpenOrder;

/// What of the terms a held order was sent with the posting keeps, because its file names an internal
/// account as its sender or because its dealer is a pass-through account; empty where the plant's terms
/// apply whole. The review shows it before the order is posted.
std::string sendersOwnTerms(const OpenOrder& held);

/// Posts the held order that the header form shows into the plant's work orders, or into the quotes when
/// `asCustomerPo` (a database other than a plant's). The posted order is stored whole before the held one
/// is taken out of the hold tables, so a failed store leaves it held. A confirmed duplicate and an order
/// whose dealer is unknown stay held too, and so does one that keeps its sender's terms (`sendersOwnTerms`)
/// when the user does not confirm them. It tells the user how it went, and answers whether the order was
/// posted.
[[nodiscard]] bool comtransedtreject(const OpenOrder& held, bool asCustomerPo);

}  // namespace rvde
