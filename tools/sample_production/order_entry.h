#pragma once

// Enters a work order through the line form's own routines, as a clerk at the keyboard would.

#include <string>
#include <string_view>
#include <vector>

namespace rvde {

class OrderTables;

struct SampleWindow {
  std::string_view model, quantity, width, height, location;
};

struct SampleWorkOrder {
  std::string_view job, address;
  std::vector<SampleWindow> windows;
};

struct EnteredOrder {
  std::string number;
  std::vector<std::string> lineSerials;
};

/// Enters and saves the order for the dealer DEMO. Throws when a value is refused or the save fails.
EnteredOrder enterWorkOrder(const OrderTables& tables, const SampleWorkOrder& workOrder);

}  // namespace rvde
