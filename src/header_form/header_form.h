#pragma once

#include "orders/ui/order_lookup.h"

namespace rvde {

class OpenOrder;

/// Runs the order header form, and returns when it has closed. A new order comes with `ginputaction` and
/// `geditmode` set. Nothing of the order is left pending or locked.
///
/// An order that the user may not open returns at once. To go on to a converted quote's work order, the form
/// leaves "PUT" and the number in `gconvertedworkordernumber`.
void rvdlrprof(OpenOrder& order, OpenedFrom origin = OpenedFrom::Lookup);

}  // namespace rvde
