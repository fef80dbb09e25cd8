#pragma once

#include <string>

namespace rvde {

class OpenOrder;

/// The sales representative that a saved order must be credited to, in capitals; empty when its owner stays.
/// An override for the ship-to city and state, or else the dealer's, comes before the dealer's own owner.
std::string checkforownerexception(const OpenOrder& order);

}  // namespace rvde
