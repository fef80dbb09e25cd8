#pragma once

// What opening and closing an order do to it, apart from any screen. Neither takes the lock of an edit, and
// neither disturbs a workstation that holds it.

namespace rvde {

class OpenOrder;

/// Whether the user may open the order. A dealer's user keeps to the dealers whose number begins with the
/// account name, unless on a visit with the right to view all; a refusal is logged and stored.
[[nodiscard]] bool admitToOrder(const OpenOrder& order);

/// Sets the order's state, loads its dealer's restrictions, settings and markups, and logs the opening. The
/// preserve flags, the outside-sales mark and the tax code "None" are stored at once.
void openOrder(const OpenOrder& order);

/// Puts Preserve film on every line and sub-unit of the order, and stores them at once, unless the order
/// refuses the film or someone has turned it off in the order.
void validatepreserve(const OpenOrder& order);

/// Stores the header as it stands, unless someone else is editing the order, holding the header's lock for
/// the write. If someone has saved it since the opening, only the log lines are stored.
void storeHeaderUnlocked(const OpenOrder& order);

/// Works out the pricing lock, stores the header in that way, and drops whatever else is pending.
void closeOrder(const OpenOrder& order);

}  // namespace rvde
