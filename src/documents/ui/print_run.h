#pragma once

// The commands that print an order.

#include <optional>

#include "documents/document_delivery.h"
#include "documents/document_run.h"

namespace rvde {

/// What [F8] does: draws the order's windows, asks where the document is to go, and prints, opens or sends
/// it.
void printOrder(const OpenOrder& order);

/// Makes the document of an order whose window images are there. It prints, previews and exports by itself; a
/// file destination answers its page images, for `deliverDocument` to make the PDF of. An order with nothing
/// on it gives no document.
std::optional<DocumentResult> comprintorder(const OpenOrder& order, PrintAction action);

enum class DetailOutput { Printer, PreviewOnly };

/// The report that shows how the weighted energy ratings come about. An order without rated units has none.
void weightednfrcdetail(const OpenOrder& order, DetailOutput output = DetailOutput::Printer);

}  // namespace rvde
