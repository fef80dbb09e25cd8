#pragma once

// One group of accounts orders all its glass with the 270 coating.

#include <string>
#include <string_view>

namespace rvde {

class OpenOrder;

/// For an order of that group, writes the default into the settings that lack it, at once, and loads the
/// option defaults again. At a plant those are the dealer's settings, and elsewhere every account's.
void ensureLowEDefault(const OpenOrder& order);

/// A settings memo with that default as the last of its option defaults, and all else as it was.
std::string withLowEDefault(std::string_view memo);

}  // namespace rvde
