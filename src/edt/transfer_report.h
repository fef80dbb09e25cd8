#pragma once

// The list of orders that one run of the transfer form moved, for the printer.

#include <filesystem>

#include "edt/transfer_run.h"
#include "platform/reports/report.h"

namespace rvde {

/// A row for each order, numbered from 1, with its result, PO number and job name; one empty row when
/// nothing was moved. `folder` is where the transfer file lay.
reports::Report ExportImportReport(const TransferOutcome& outcome, const std::filesystem::path& folder,
                                   std::string_view printedOn);

}  // namespace rvde
