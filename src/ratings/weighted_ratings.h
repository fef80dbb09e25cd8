#pragma once

namespace rvde {

class OpenOrder;

/// Works out the order's energy ratings, weighted by area, into its state and its RatedUnits.
void weightednfrc(const OpenOrder& order);

}  // namespace rvde
