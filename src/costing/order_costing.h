#pragma once

// The material that a plant's orders use, recorded in `kxwtxn` and committed in `kxitm`.

#include <string_view>

namespace rvde {

class OpenOrder;

enum class CostAction { Validate, DeleteOrder, DeleteLine, BuildCostArray, UnrecordedCostArray };

/// Costs the order, or for the last three actions one line of it. False when the user may not cost, as when
/// a line's material is already batched.
bool comcalccost(const OpenOrder& order, CostAction action, std::string_view lineSerial = {});

/// Applies to the parts the changes in committed quantity that were gathered during the edit.
void postCommittedQuantities(const OpenOrder& order);

}  // namespace rvde
