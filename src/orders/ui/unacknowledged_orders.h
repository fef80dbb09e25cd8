#pragma once

#include <string>

namespace rvde {

class OrderTables;
class Row;

/// "AC" when neither the acknowledgement nor the confirmation went out, "A" or "C" for the one missing,
/// and empty when both did.
std::string missingMessages(const Row& header);

/// The work orders released, paid in advance or of priority 77 whose acknowledgement or confirmation has
/// not gone out, to be found by number and exported.
void showunconfirmedorders(const OrderTables& tables);

}  // namespace rvde
