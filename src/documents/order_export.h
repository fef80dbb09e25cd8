#pragma once

namespace rvde {

struct DocumentRun;

/// In the order of the print dialog's list.
enum class ExportKind { None, TransferDatabase, Excel, Csv, TabDelimited, Html, Text, Dif, Sylk, EdtText };

/// Writes the order of a run whose rows are written.
void exportOrder(const DocumentRun& run, ExportKind kind);

}  // namespace rvde
