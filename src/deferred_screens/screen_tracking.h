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

/// Gives each screen of these work orders its rows, one a piece, brings the rows it has in line with the
/// order, and removes the rows of screens that are no longer made here or no longer exist. Only at a plant;
/// an unknown number is passed over. Nothing is committed: the order's save stores the rows with it.
void checkScreenPieces(const OrderTables& tables, const std::vector<std::string>& orderNumbers);

/// `checkScreenPieces`, then commits the screen rows at once, so that they stand even when the order's own
/// edit is reverted. False when the user gave up storing them; they stay pending then.
[[nodiscard]] bool validatekxwds(const OrderTables& tables, const std::vector<std::string>& orderNumbers);

/// Copies the header's deferred-screen delivery fields to every row of its order, shipped ones too, and
/// stores the header, with whatever else is pending on it, and the rows in one transaction.
[[nodiscard]] bool updatedskxwds(const OrderTables& tables, Row& header);

}  // namespace rvde
