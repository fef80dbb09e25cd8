#pragma once

// The settings that tell a reader how to reach the maker.

#include "session/settings.h"

namespace rvde {

inline constexpr TextSetting kMakerAddress{"gmakeraddress"};
inline constexpr TextSetting kMakerPhone{"gmakerphone"};
inline constexpr TextSetting kMakerFax{"gmakerfax"};

}  // namespace rvde
