/*
 * Answers whether an order or a line has gone into production, by two kinds of evidence: the
 * counters on its lines and units, read through `isBatched`, and the rows of the batch table,
 * looked up by serial number.
 */
#include "plant/batched_order.h"

#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "schema/production.h"
#include "session/database.h"
#include "session/open_order.h"
#include "session/work_in_hand.h"

namespace rvde {
namespace {

bool anyIsBatched(const Rows& rows, const BatchTest& test) {
  return !rows.where([&](const Row& row) { return isBatched(row, test); }).empty();
}

}  // namespace

bool somearebatched(const OpenOrder& order, const BatchTest& test, BatchWarning warning) {
  if (order.session().work().gbypassbatchwarning || !anyIsBatched(order.lines(), test)) return false;
  if (warning == BatchWarning::Shown) warnOfBatchedLine(order.session().prompts());
  return true;
}

bool hasBatchedUnits(const OpenOrder& order) {
  const auto batched = [](const Row& row) {
    return !isAddMullInCapitals(row) && isBatched(row, kByCountersWithAddMulls);
  };
  // A line with units is judged by its units alone, and its own counters are not read; a line
  // whose `fnumunits` is 0 has no others to go by.
  for (const Row& line : order.lines()) {
    if (line[fnumunits] > 0 ? !order.unitsOf(line).where(batched).empty() : batched(line)) return true;
  }
  return false;
}

bool comdetermineifbatched(const Session& session, const Row& line) {
  return session.database().gplantdatabase && !isAddMull(line) && hasBatchRow(session, line[fserialno]);
}

bool hasBatchRow(const Session& session, std::string_view serial) {
  // The blank test comes first, so a line without a serial number does not open the table.
  return !isBlank(serial) && session.open(kxbat::table).find(kxbat::FSERIALNO, serial);
}

}  // namespace rvde
