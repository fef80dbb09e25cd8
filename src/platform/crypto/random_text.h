#pragma once

#include <string>
#include <string_view>

namespace rvde {

/// `length` characters drawn from `alphabet` by the system's source of randomness, each equally likely.
std::string randomText(int length, std::string_view alphabet);

}  // namespace rvde
