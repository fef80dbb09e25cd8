#pragma once

// The header fields that say whether an order is acknowledged, and to whom.

#include <string>
#include <string_view>

namespace rvde {

class OrderTables;

/// A list of contacts with each line trimmed and none empty, joined by carriage returns.
std::string removeblanklines(std::string_view text);

/// Sets or lifts the price lock `fackreq` of an order, if there is one of that number. Nothing is committed.
void updatewomfackreq(const OrderTables& tables, std::string_view orderNumber, bool locked = true);

}  // namespace rvde
