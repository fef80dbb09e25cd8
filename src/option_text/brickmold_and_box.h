#pragma once

// What an order's lines add beside the units themselves: pieces of vinyl-clad brickmold, and wood corners.
// The amounts are not rounded.

#include <string>

#include "platform/base/decimal.h"

namespace rvde {

class OpenOrder;

/// The pieces by colour, on two lines when there are several colours. Empty without any.
std::string combuildvcbstring(const OpenOrder& order);

/// Their price.
Decimal combuildvcbprice(const OpenOrder& order);

/// The charge for boxing the order. It is due only when the header's `fbox` is set, which the caller tests.
Decimal combuildboxprice(const OpenOrder& order);

}  // namespace rvde
