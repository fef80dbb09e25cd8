#pragma once

// A plant follows each screen of a work order in a row of `kxwds`.

#include <string>
#include <string_view>
#include <vector>

#include "session/order_tables.h"

namespace rvde {

Rows screenRowsOf(const OrderTables& tables, std::string_view orderNumber);

/// Removes those of the order's rows whose line is gone. Nothing is committed.
void deletekxwdsrougerecords(const OrderTables& tables, std::string_view orderNumber);

/// Gives each screen of these orders its row, removes the rows of lines without one, and commits them.
void validatekxwds(const OrderTables& tables, const std::vector<std::string>& orderNumbers);

}  // namespace rvde
