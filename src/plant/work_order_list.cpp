/*
 * Turns typed text into a list of work orders in three steps: repeated numbers are dropped, then
 * those without a header, and then the user is warned of orders with batched items. The order of
 * the steps matters, because the last one opens each order by the header that the second has made
 * sure of. Numbers keep the order in which they were typed.
 */
#include "plant/work_order_list.h"

#include <algorithm>

#include "plant/batched_order.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "session/database.h"
#include "session/open_order.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde {
namespace {

std::string eachFollowedByBlank(const std::vector<std::string>& numbers) {
  std::string text;
  for (const std::string& number : numbers) text += number + " ";
  return text;
}

/// Whole entries are compared, so dropping 10 leaves 101 alone.
std::vector<std::string> removeduplicateworkorders(const Session& session,
                                                   const std::vector<std::string>& typed) {
  std::vector<std::string> kept;
  std::vector<std::string> repeated;
  for (const std::string& number : typed) {
    const bool seen = std::ranges::find(kept, number) != kept.end();
    if (!seen) kept.push_back(number);
    // For "10 20 10 10" the list becomes 10 and 20, and the message names 10 once although it was
    // repeated twice.
    if (seen && std::ranges::find(repeated, number) == repeated.end()) repeated.push_back(number);
  }
  if (!repeated.empty()) {
    session.prompts().tell(
        "Duplicate Check",
        "The following Work Order Numbers were found with duplicates. All duplicates have been "
        "removed from the Work Order List.\r\r" +
            eachFollowedByBlank(repeated));
  }
  return kept;
}

std::vector<std::string> removeunfoundworkorders(const OrderTables& tables,
                                                 const std::vector<std::string>& numbers) {
  std::vector<std::string> found;
  std::vector<std::string> unfound;
  for (const std::string& number : numbers) (tables.header(number) ? found : unfound).push_back(number);
  if (!unfound.empty()) {
    tables.session().prompts().tell(
        "Unfound Orders Check",
        "The following Work Order Numbers could not be found. They will be removed "
        "from the Work Order List.\r\r" +
            eachFollowedByBlank(unfound));
  }
  return found;
}

void warnOfBatchedOrders(const OrderTables& tables, const std::vector<std::string>& numbers) {
  const Session& session = tables.session();
  const std::string& plant = session.database().gplantcode;
  for (const std::string& number : numbers) {
    // The header is taken without a test, so the numbers must already have passed
    // removeunfoundworkorders.
    const OpenOrder order(tables, *tables.header(number));
    // Every line goes by its counters here, an added mull too.
    if (!somearebatched(order, kByCountersWithAddMulls, BatchWarning::Quiet)) continue;
    session.prompts().tell(
        "Work Order List",
        "One or more items on this order, " + number + ", are batched at " + plant +
            ". These items will need to be unbatched if transfering to another plant.\r\r"
            "This item will still be placed on the Work Order List, but transfering items to "
            "another plant will not occur if it has been batch at " +
            plant + ".\r");
  }
}

}  // namespace

WorkOrderList workOrderListOf(const OrderTables& tables, std::string_view typed) {
  // Duplicates go first, so an unknown number typed twice is looked up once and named once in the
  // second message.
  const std::vector<std::string> numbers =
      removeunfoundworkorders(tables, removeduplicateworkorders(tables.session(), words(typed, " ")));
  WorkOrderList list;
  // Returning here leaves wkoArray with its single empty element, which assigning the empty vector
  // would remove.
  if (numbers.empty()) return list;
  list.gWorkOrderList = eachFollowedByBlank(numbers);
  list.wkoArray = numbers;
  // The warnings come after the list is complete and take nothing off it.
  warnOfBatchedOrders(tables, numbers);
  return list;
}

}  // namespace rvde
