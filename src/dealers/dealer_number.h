#pragma once

// What a dealer number may be: capitals, digits and the dash, beginning with a letter or a dash. A dash
// anywhere marks an account that pays in advance.

#include <string>
#include <string_view>

namespace rvde {

class Row;
class Table;

inline constexpr std::string_view kCashInAdvanceTerms = "CASH IN ADVANCE";

/// Keeps only A to Z, 0 to 9 and the dash, drops leading digits, and pads the rest to the field's width.
std::string cleanedDealerNumber(std::string_view typed);

bool isCashInAdvanceNumber(std::string_view number);

/// Whether position 2 of `fwpsubacct` marks cash in advance.
bool isCashInAdvance(std::string_view subAccount);

/// `fwpsubacct` with position 2 set ("1") or cleared (a blank), and all other positions as they were.
std::string withCashInAdvance(std::string_view subAccount, bool cash);

/// Whether a dealer other than `self` that is not deleted has the number, active or not.
bool isDealerNumberTaken(const Table& dealers, std::string_view number, const Row& self);

}  // namespace rvde
