#pragma once

#include <string_view>

#include "platform/base/decimal.h"

namespace rvde {

/// The net amount that the price increase of 17 May 2021 adds to a model.
Decimal priceincreasemay172021(std::string_view model);

}  // namespace rvde
