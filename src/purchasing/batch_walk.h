#pragma once

// The batch rows that a purchase order or a reset takes for a batch key of 8 characters (a day), 11 (a batch)
// or 14 (one bin of a batch).

#include <string_view>
#include <vector>

#include "platform/tables/table.h"

namespace rvde {

/// The `kxbat` rows of the key, in the key's order: for a bin, the rows of its batch whose bins hold it. Rows
/// of every plant and cancelled ones are among them. A key of another length has none.
std::vector<Row> batchRowsOfKey(const Table& batches, std::string_view key);

/// The kinds of batch row.
bool isLineRow(const Row& batchRow);
bool isTBarRow(const Row& batchRow);

}  // namespace rvde
