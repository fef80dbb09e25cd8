#pragma once

#include "edt/transfer_run.h"

namespace rvde {

class OrderTables;

/// Runs the form that moves quotes or work orders between databases, as text files.
void combrowimportstext(const OrderTables& tables, TransferDirection direction);

}  // namespace rvde
