#pragma once

namespace rvde {

class OrderTables;

enum class TransferDirection { Out, In };

/// Runs the form that moves quotes or work orders between databases, as text files.
void combrowimportstext(const OrderTables& tables, TransferDirection direction);

}  // namespace rvde
