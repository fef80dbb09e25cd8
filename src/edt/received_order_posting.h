#pragma once

// A plant posts an order that a dealer sent by EDT, once someone has reviewed it in the hold tables, into its
// own orders: with a new number and new serials, on the plant's terms and prices.

namespace rvde {

class OpenOrder;

/// Posts the held order that the header form shows into the plant's work orders, or into the quotes when
/// `asCustomerPo` (a database other than a plant's). The posted order is stored whole before the held one
/// is taken out of the hold tables, so a failed store leaves it held. A confirmed duplicate and an order
/// whose dealer is unknown stay held too. It tells the user how it went, and answers whether the order was
/// posted.
[[nodiscard]] bool comtransedtreject(const OpenOrder& held, bool asCustomerPo);

}  // namespace rvde
