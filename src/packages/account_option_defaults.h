#pragma once

#include <string>
#include <string_view>

#include "session/option_defaults.h"

namespace rvde {

class OpenOrder;

/// The account's own default for an option of a model, in capitals. Empty when it sets none.
std::string comsetdefaultoption(const OpenOrder& order, std::string_view option, std::string_view productLine,
                                std::string_view model);

}  // namespace rvde
