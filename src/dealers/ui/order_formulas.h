#pragma once

namespace rvde {

class OpenOrder;

/// Runs the editor of an order's markup formulas.
void comwoformulas(const OpenOrder& order);

}  // namespace rvde
