#pragma once

// Some accounts must give a purchase-order number before a plant schedules their work order.

namespace rvde {

class OpenOrder;

/// Whether the order's dealer is a listed one, or pays cash in advance.
bool needsPoNumber(const OpenOrder& order);

/// The line form adds that all other changes will be saved.
enum class PoNotice { Plain, WithAssurance };

/// Whether the order may be scheduled. When it may not, the user is told and its four production dates go.
bool checkforpo(const OpenOrder& order, PoNotice notice);

}  // namespace rvde
