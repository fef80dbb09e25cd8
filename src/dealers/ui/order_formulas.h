#pragma once

namespace rvde {

class OpenOrder;

/// Runs "Mark Up Formulas" on the order's own formulas, which it can swap for its dealer's. True when Accept
/// wrote them into the header, where they wait for the order's save.
bool comwoformulas(const OpenOrder& order);

}  // namespace rvde
