#pragma once

// The marks that keep glass and screens from being ordered twice. A line carries its own mark; a mulled or
// T-bar line carries one on each of its sub-units instead.

#include <string_view>

#include "platform/tables/table.h"

namespace rvde {

enum class PurchaseKind { Glass, Screens };

struct MarksReset {
  /// Whether the work order has a line.
  bool found = false;
  /// What could not be stored; those marks stay set.
  CommitResult stored;
};

/// Clears the marks of every line of a work order, or of its sub-units, and commits `lines` and `units` as
/// one. Both are a run's own buffered set.
MarksReset resetWorkOrderMarks(Table& lines, Table& units, PurchaseKind kind, std::string_view workOrder);

/// The order tables of a run: its own buffered set, and the production batches.
struct MarkedTables {
  Table& headers;
  Table& lines;
  Table& units;
  const Table& batches;
};

/// Clears the marks of the units that the batch rows of a key name (of every plant, cancelled or not): a line
/// row's line, a T-bar row's line and sub-units, a sub-unit row's line and sub-unit. Screens of an order
/// whose screens are deferred are left alone. `found` says whether the key has a batch row.
MarksReset resetBatchMarks(const MarkedTables& tables, PurchaseKind kind, std::string_view key);

}  // namespace rvde
