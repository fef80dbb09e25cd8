#pragma once

#include <optional>
#include <string_view>

#include "documents/document_delivery.h"

namespace rvde {

class OrderTables;
class Row;

/// How the screens' document is produced: through the print dialog, straight to the default printer, or not
/// at all (the rows are built, nothing is printed). Any other number does nothing.
inline constexpr int kAskForDestination = 1;
inline constexpr int kDefaultPrinter = 2;
inline constexpr int kNoDocument = 3;
inline constexpr int kNoDocumentEither = 4;

/// Prints or previews the document of the screens of the header's order, or saves its page images in a
/// folder that the user chooses and answers that file with its marker; the caller makes the PDF and opens it.
/// Answers nothing for a print, a preview, a cancel and an order without pieces. A calling program of "RVKTR"
/// (the window order's status view, the plant's report grids) has the print values that the order form would
/// prepare set first.
std::optional<DocumentResult> comprintdsorder_rewrite(const OrderTables& tables, const Row& header,
                                                      int printAction, std::string_view callingProgram);

}  // namespace rvde
