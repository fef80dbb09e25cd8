/*
 * Adds entries to the log text in an order's header row. The forms that take an order fill in the
 * time and the user from its session and work out the reference; the form that takes a header
 * writes the entry as given. Entries are appended to the row, and storing it is left to the
 * caller.
 */
#include "session/transaction_log.h"

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/login.h"
#include "session/open_order.h"

namespace rvde {
namespace {

void logNow(const OpenOrder& order, std::string reference, std::string_view text) {
  const Session& session = order.session();
  postwomtranlog(order.header(),
                 {session.clock().now(), session.login().gusername, std::move(reference), std::string(text)});
}

}  // namespace

void postwomtranlog(const OpenOrder& order, std::string_view text) {
  logNow(order, logReference(order.header()), text);
}

void postwomtranlog(const OpenOrder& order, const LineUnit& about, std::string_view text) {
  logNow(order, logReference(order.header(), about), text);
}

void postwomtranlog(Row& header, const LogEntry& entry) {
  constexpr size_t kUserColumnWidth = 12;
  std::string user = trim(entry.user);
  // Short names are padded to 12 characters so that the references line up; a longer name is kept
  // whole and pushes the rest to the right.
  if (user.size() < kUserColumnWidth) user.resize(kUserColumnWidth, ' ');
  header.append(ftranlog,
                fmt::format("{}    {}{}  {}\r", entry.time, user, entry.reference, trim(entry.text)));
}

std::string logReference(const Row& header) {
  return trim(header[fwkorderno]);
}

std::string logReference(const Row& header, const LineUnit& about) {
  // Line and sub-unit count only if they carry the header's order number; otherwise the reference
  // stops at the part that does. For order 5012, item 3, unit 2 it is "5012.3(2)", and with a line
  // of another order just "5012".
  const auto belongs = [&](const Row& row) { return row[fwkorderno] == header[fwkorderno]; };
  std::string reference = logReference(header);
  if (!belongs(about.line)) return reference;
  reference += fmt::format(".{}", about.line[fitemno]);
  if (about.isSubUnit() && belongs(about.unit)) reference += fmt::format("({})", about.unit[funitno]);
  return reference;
}

}  // namespace rvde
