#pragma once

namespace rvde {

class OpenOrder;

/// Shows how far each line of a plant's work order has come.
void comwindetstat(const OpenOrder& order);

}  // namespace rvde
