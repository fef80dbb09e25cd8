#pragma once

// An order's rows written for other programs, from the print dialog's Export destination.

#include <filesystem>
#include <string>

#include "platform/sheets/sheet.h"

namespace rvde {

struct DocumentRun;
class OpenOrder;

/// In the order of the print dialog's list.
enum class ExportKind { None, TransferDatabase, Excel, Csv, TabDelimited, Html, Text, Dif, Sylk, EdtText };

/// The order number in capitals, then "_" and the PO number, or else "_" and the job name, made safe for a
/// file name with blanks as "-". No extension.
std::string exportFileStem(const OpenOrder& order);

/// The 21 columns of the export, one row for each print row in key order.
Sheet exportSheet(const DocumentRun& run);

/// Writes kinds 2 to 8 into the folder that `getdirectorystring` gives, or into the installation folder when
/// none is chosen, and answers the file; a file that cannot be written is reported and gives nothing. The
/// other kinds travel by EDT and write nothing here.
std::filesystem::path exportOrder(const DocumentRun& run, ExportKind kind);

}  // namespace rvde
