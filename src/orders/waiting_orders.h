#pragma once

#include "session/order_tables.h"

namespace rvde {

class OpenOrder;

/// What a plant has still to schedule: "Code 999" and "Code 9".
enum class WaitingFor { Production, DeferredScreens };

/// A list of waiting orders, as it stood at one moment.
struct WaitingOrders {
  /// Hours from an order's acknowledgement to `g999sessiontime`; 0 while it has had none.
  static constexpr NumberField felapsed{"felapsed", 10, 1};
  static constexpr Tag kOldestFirst{"OLDEST", "DTOS(forddate)+fwkorderno"};

  WaitingFor what;
  DateTime g999sessiontime;

  /// In memory: `fwkorderno`, `fdealerno`, `forddate`, `fjobname`, `fpono`, `fedt`, `fordtime`, `facktime`
  /// and `felapsed`.
  Table rows;
};

WaitingOrders listWaitingOrders(const OrderTables& tables, WaitingFor what);

/// Takes the order's row, found by its order date and number, off the list of waiting orders that is open.
void leaveWaitingList(const OpenOrder& order);

}  // namespace rvde
