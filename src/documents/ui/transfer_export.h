#pragma once

// The two exports that travel in the EDT formats: the transfer database and the order text file.

#include "documents/order_export.h"

namespace rvde {

/// Every export kind of the print dialog; the others go to `exportOrder`.
void exportOrderOfRun(const DocumentRun& run, ExportKind kind);

}  // namespace rvde
