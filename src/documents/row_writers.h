#pragma once

// The steps by which a DocumentRun turns an order into print rows.

#include "documents/document_run.h"
#include "session/line_unit.h"

namespace rvde {

/// "Creating Window Images ...  15%": each line and sub-unit counts 5, past 100 on a long order.
std::string progressNotice(int count);

/// The line and its sub-units, each followed by its screen when it is a patio door.
void writeLine(DocumentRun& run, const Row& line);

/// The line's price as the document has it: less a list EDT discount, and with the dealer's markups. It also
/// adds the line to what the EDT discount and the whole-order markup come from.
UnitPrice priceForDocument(DocumentRun& run, const Row& line);

/// Adds the line, at the price its printed row holds, to what the slide-and-lock charge comes from.
void addToSlideAndLockBase(DocumentRun& run, const Row& line, const Row& printed);

/// A door's screen, and the loose parts of a door of four lites.
void writePatioDoorScreen(DocumentRun& run, const LineUnit& door);

/// A row, or an entry among the non-taxable labour charges.
void writeAccessory(DocumentRun& run, const Row& accessory);

/// Only a dealer's own people print it, and only on a quote or an outside-sales order.
void writeWholeOrderMarkup(DocumentRun& run);

/// Deferred-screen delivery, delivery and slide-and-lock, where they are due.
void writeCharges(DocumentRun& run);

/// A line's or an accessory's price as it is stored. A manual discount replaces the dealer's.
UnitPrice storedPrice(const Row& item);

}  // namespace rvde
