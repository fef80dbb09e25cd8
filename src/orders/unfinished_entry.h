#pragma once

#include <optional>

#include "platform/tables/row.h"
#include "session/open_order.h"

namespace rvde {

class OrderAccess;
class OrderTables;

/// At a plant a new order's header is stored before it has a dealer, and an entry that ended there, as when
/// the program was killed, leaves one behind. Its entry goes on where it stopped: the order comes back as a
/// new one in edit mode, under the header's lock, once the user is told. A dealer makes it an order, and
/// leaving it without one deletes it, as for any new order. Nothing, after a message, when the user may not
/// enter orders or another workstation's entry still holds the lock.
std::optional<OpenOrder> resumeUnfinishedEntry(const OrderTables& tables, const Row& header,
                                               const OrderAccess& access);

}  // namespace rvde
