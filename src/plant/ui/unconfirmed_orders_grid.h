#pragma once

// The read-only grid of work orders whose acknowledgement or confirmation has not gone out. The screen that
// places it builds the list of orders, with these fields, and hands its rows to the grid.

#include <functional>

#include "platform/forms/data_grid.h"
#include "platform/tables/field.h"

namespace rvde {

/// "A" the acknowledgement, "C" the confirmation, "AC" both.
inline constexpr TextField fmissing{"fmissing", 2};

/// Edt, Work Order #, Dealer #, Pri, PO #, Job Name, Ordered and Missing, every one read-only. A list that
/// works out what is missing from each order instead of holding `fmissing` passes how.
void showUnconfirmedOrders(forms::DataGrid& grid, std::function<Value(const Row&)> missing = {});

}  // namespace rvde
