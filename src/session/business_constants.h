#pragma once

#include <string_view>

namespace rvde {

/// The day of the last price increase, as `Date::digits` writes it.
inline constexpr std::string_view glastpriceincreasedate = "20220425";

/// Who supplies the insulated glass, and who the screens.
inline constexpr std::string_view gigvendor = "CARDINAL";
inline constexpr std::string_view gscreenvendor = "ALUMINITE";

}  // namespace rvde
