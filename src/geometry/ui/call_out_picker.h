#pragma once

#include <string>

namespace rvde {

class OpenOrder;

/// Lets the user pick a standard size, and answers its call-out code for `comconvertnumbers`. Empty when the
/// user backs out, and at once for an order with batched lines.
std::string comcallout(const OpenOrder& order);

}  // namespace rvde
