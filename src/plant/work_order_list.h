#pragma once

// The list of work orders that the plant-assignment screen works through: numbers typed at once, separated
// by blanks, of which each stands once and only those that exist are kept.

#include <string>
#include <string_view>
#include <vector>

namespace rvde {

class OrderTables;

struct WorkOrderList {
  /// The numbers, separated by single blanks, with one blank after the last; empty without any.
  std::string gWorkOrderList;

  /// One number an element, in list order; one empty element for an empty list.
  std::vector<std::string> wkoArray{""};

  bool isEmpty() const { return gWorkOrderList.find_first_not_of(' ') == std::string::npos; }
};

/// What "Save & Exit" makes of the typed text: a repeated number keeps its first place, and one without a
/// header is dropped, each with its message. An order with a batched line stays, with a warning.
WorkOrderList workOrderListOf(const OrderTables& tables, std::string_view typed);

}  // namespace rvde
