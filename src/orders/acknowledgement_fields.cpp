#include "orders/acknowledgement_fields.h"

#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/order_tables.h"

namespace rvde {
namespace {

/// A line longer than this counts as several, broken at this width.
constexpr size_t kLineWidth = 1024;

/// The lines of a contact list: a carriage return ends one, with or without a line feed after it. A lone line
/// feed stays inside its line.
std::vector<std::string_view> contactLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\r'), text.size());
    for (std::string_view line = text.substr(0, end); !line.empty();) {
      lines.push_back(line.substr(0, kLineWidth));
      line.remove_prefix(std::min(line.size(), kLineWidth));
    }
    if (end == text.size()) break;
    text.remove_prefix(text.substr(end).starts_with("\r\n") ? end + 2 : end + 1);
  }
  return lines;
}

}  // namespace

std::string removeblanklines(std::string_view text) {
  std::vector<std::string> kept;
  // Only blanks are trimmed: a line that holds a tab or a line feed is not an empty one.
  for (const std::string_view line : contactLines(text)) {
    if (std::string trimmed = trim(line); !trimmed.empty()) kept.push_back(std::move(trimmed));
  }
  return join(kept, "\r");
}

void updatewomfackreq(const OrderTables& tables, std::string_view orderNumber, bool locked) {
  if (std::optional<Row> header = tables.header(trim(orderNumber))) header->set(fackreq, locked);
}

}  // namespace rvde
