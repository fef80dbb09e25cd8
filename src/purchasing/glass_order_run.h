#pragma once

// The insulated-glass order of a work order or of a production batch: every lite that the plant must buy,
// recomputed, priced and written as one file for the glass vendor. Each unit ordered is marked, so that no
// later run orders it again.

#include "purchasing/purchase_run.h"

namespace rvde {

/// Runs the order on the run's own set of work-order tables, which also holds `kxbat`. Preserve film goes on
/// every order concerned first, and is stored at once. The file is put in place before any mark; its path is
/// the one file of the answer, also when it holds the header alone. When it cannot be written, nothing is
/// marked and the answer names the file and the cause.
PurchaseRun comglasspo(const OrderTables& set, const PurchaseSource& source);

}  // namespace rvde
