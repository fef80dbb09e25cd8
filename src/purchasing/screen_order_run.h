#pragma once

// The screen orders of a work order or of a production batch: three files for the screen vendor, one of the
// screens built in at the plant, one of those shipped boxed and one of patio-door screens. Each unit whose
// screens were ordered is marked, and its screen pieces carry the name of the order that holds them.

#include "purchasing/purchase_run.h"

namespace rvde {

/// Runs the orders on the run's own set of work-order tables, which also holds `kxbat` and `kxwds`. The
/// three files come first, in the order built in, boxed, patio doors, each also when it holds only its
/// header; the count is of the screens that qualified, with those of deferred orders, which get no row. When
/// a file cannot be written, none is left, nothing is marked and the answer names the file and the cause.
PurchaseRun comscreenpo(const OrderTables& set, const PurchaseSource& source);

}  // namespace rvde
