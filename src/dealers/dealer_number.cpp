/*
 * Cleans typed dealer numbers, reads and sets the cash-in-advance mark, and looks for duplicates.
 */
#include "dealers/dealer_number.h"

#include "platform/base/text.h"
#include "platform/tables/table.h"
#include "schema/kxdlr.h"

namespace rvde {

std::string cleanedDealerNumber(std::string_view typed) {
  std::string kept;
  for (const char c : typed) {
    if ((c >= 'A' && c <= 'Z') || isDigit(c) || c == '-') kept += c;
  }
  // "12aB-3" has become "12B-3" here and ends as "B-3"; digits alone leave a blank number.
  const size_t start = kept.find_first_not_of("0123456789");
  kept = start == std::string::npos ? "" : kept.substr(start);
  return padRight(kept, kxdlr::fdealerno.width);
}

bool isCashInAdvanceNumber(std::string_view number) {
  return contains(number, "-");
}

bool isCashInAdvance(std::string_view subAccount) {
  return charAt(subAccount, 2) == '1';
}

std::string withCashInAdvance(std::string_view subAccount, bool cash) {
  std::string field = padRight(subAccount, kxdlr::fwpsubacct.width);
  // Index 1 is the position 2 that `isCashInAdvance` reads; the padding lets a short value take
  // it.
  field[1] = cash ? '1' : ' ';
  return field;
}

bool isDealerNumberTaken(const Table& dealers, std::string_view number, const Row& self) {
  if (isBlank(number)) return false;
  for (const Row& dealer : dealers.rowsWith(kxdlr::FDEALERNO, std::string(number))) {
    // Compared by row, so a dealer does not clash with itself.
    if (dealer.number() != self.number()) return true;
  }
  return false;
}

}  // namespace rvde
