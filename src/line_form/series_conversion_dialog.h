#pragma once

namespace rvde {

class OpenOrder;

/// Lets the user tick lines of the order and move them to the other series.
void comconvertmodels(const OpenOrder& order);

}  // namespace rvde
