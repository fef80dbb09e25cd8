#pragma once

// A dealer's call-out sheet: every line of an order as a row of a small table of its own, with its size in
// feet and inches, its operation, colour, low-E and how much of its glass is tempered and gridded.

#include <filesystem>
#include <string>

#include "platform/base/decimal.h"

namespace rvde {

class OpenOrder;

/// Writes the sheet of the order into the installation folder under a new name each time, which the next
/// start sweeps away, and answers the file. A failed write throws TableError, which names the file.
std::filesystem::path ashmedow_callout(const OpenOrder& order);

/// Feet and then inches of each size as stored, without blanks: 36 by 60 gives "3050".
std::string BuildCallOut(Decimal width, Decimal height);

}  // namespace rvde
