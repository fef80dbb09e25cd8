#pragma once

// The material that a plant's orders use, recorded in `kxwtxn` and committed in `kxitm`.

#include <optional>
#include <string_view>

namespace rvde {

class OpenOrder;

enum class CostAction { Validate, DeleteOrder, DeleteLine, BuildCostArray, UnrecordedCostArray };

/// Costs the order, or for the last three actions one line of it, on a plant's database. Transactions stay
/// in the order's buffer and the parts' changes in its stock list, both for the save. False when the user
/// may not cost: while an order is edited, only SUPER and STAFF users may. An order held in the EDT review
/// records no material.
bool comcalccost(const OpenOrder& order, CostAction action, std::string_view lineSerial = {});

/// Hands every line of the order to `comcalccost` with `action`. Without an action it costs nothing, as for
/// an export that reads what is already recorded. In edit mode only a plant's SUPER and STAFF users cost.
void postcosts(const OpenOrder& order, std::optional<CostAction> action);

/// Puts the changes in committed and on-hand pieces gathered during the edit onto the parts' rows as they
/// are stored now, in the order's buffer, for the save to store. False when a part's row could not be had.
[[nodiscard]] bool postCommittedQuantities(const OpenOrder& order);

/// Once the save has stored them, or the edit is dropped.
void forgetStockChanges(const OpenOrder& order);

}  // namespace rvde
