/*
 * Reads flags out of the sub-account kind and turns them, at a plant, into the priority a new
 * order starts with.
 */
#include "orders/order_priority.h"

#include "plant/order_standing.h"
#include "platform/base/text.h"
#include "session/database.h"
#include "session/session.h"

namespace rvde {

bool isPlantSubAccount(std::string_view subAccountKind) {
  return beginsWith(subAccountKind, "Y");
}

bool paysInAdvance(std::string_view subAccountKind) {
  return charAt(subAccountKind, 2) == '1';
}

int startingPriority(const Session& session, std::string_view subAccountKind) {
  // Off the plant database even an order paid in advance starts as scheduled.
  if (!session.database().gplantdatabase) return priority::kScheduled;
  return paysInAdvance(subAccountKind) ? priority::kCashInAdvance : priority::kNew;
}

}  // namespace rvde
