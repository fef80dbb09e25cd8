/*
 * Reads an order's standing from its header codes and, for the plant tests, from the kind of
 * database it is open on; nothing is changed.
 */
#include "plant/order_standing.h"

#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde {

bool isPlantWorkOrder(const OpenOrder& order) {
  return isAtPlant(order) && order.isWorkOrder();
}

bool isScreenOrder(const Row& header) {
  return header[fordercat] == "D";
}

bool isPlantScreenOrder(const OpenOrder& order) {
  return isAtPlant(order) && isScreenOrder(order.header());
}

// Blank and "N" both mean an ordinary order; any other value makes it a service order.
bool isServiceOrder(const Row& header) {
  return !sameAsOneOf(header[fservorder], {"", "N"});
}

bool isCashInAdvance(const Row& header) {
  return charAt(header[fwpsubacct], 2) == '1';
}

// An order on hold or with its screens pending does not count as waiting.
bool awaitsScheduling(const Row& header) {
  return header[fpriority] == priority::kNew || header[fpriority] == priority::kCashInAdvance;
}

int waitingPriorityOf(const Row& header) {
  return isCashInAdvance(header) ? priority::kCashInAdvance : priority::kNew;
}

}  // namespace rvde
