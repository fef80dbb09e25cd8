#pragma once

// The ways of sending a work order by e-mail: through the desktop mail program, or by hand from a file.

#include <optional>
#include <string>

namespace rvde {

class OpenOrder;
class Row;

/// Dealer, order, PO and job, each trimmed, joined by "-"; an empty one leaves its place empty.
std::string edtFileStem(const Row& header);

/// Writes the order into TEMP and hands it to the mail program, addressed to the plant's order mailbox.
/// The order is then recorded as e-mailed, unless the file could not be written.
void emailOrderToPlant(const OpenOrder& order);

/// Writes the order into EXPORTS and records it. Answers the instructions for sending it, or nothing after
/// telling the user that the file could not be made.
std::optional<std::string> makeManualOrderFile(const OpenOrder& order);

}  // namespace rvde
