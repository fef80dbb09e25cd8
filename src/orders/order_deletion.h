#pragma once

namespace rvde {

class OpenOrder;

/// Asks, and then deletes the order with all its rows. At a plant it also lowers the dealer's balance and
/// takes the order off its ship file. The caller holds the header's lock.
///
/// False when the user declined, when the order has shipped or is in production, or when the deletion could
/// not be stored. The order is then still there.
[[nodiscard]] bool comdeleteworkorder(const OpenOrder& order);

}  // namespace rvde
