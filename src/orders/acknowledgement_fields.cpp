#include "orders/acknowledgement_fields.h"

#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/order_tables.h"

namespace rvde {

// The lines are read as every memo is: a lone line feed ends a line too, and a line past the memo width wraps
// at its last blank, so no address is cut in the middle of a word.
std::string removeblanklines(std::string_view text) {
  std::vector<std::string> kept;
  for (const std::string& line : memoLines(text)) {
    if (!isBlank(line)) kept.push_back(trim(line));
  }
  return join(kept, "\r");
}

void updatewomfackreq(const OrderTables& tables, std::string_view orderNumber, bool locked) {
  if (std::optional<Row> header = tables.header(trim(orderNumber))) header->set(fackreq, locked);
}

}  // namespace rvde
