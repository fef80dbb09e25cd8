#pragma once

namespace rvde {

class OpenOrder;

/// Runs the form that sets a work order's EDT discount, and stores it.
void chooseEdtDiscount(const OpenOrder& order);

/// Asks for the code that lets a transmitted order be sent again. True when it was right.
[[nodiscard]] bool resetedt(const OpenOrder& order);

}  // namespace rvde
