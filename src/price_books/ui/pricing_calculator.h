#pragma once

namespace rvde {

class OpenOrder;

/// Runs the calculator over all lines of the order. Outside edit mode it only shows them.
void compricecalculator(const OpenOrder& order);

}  // namespace rvde
