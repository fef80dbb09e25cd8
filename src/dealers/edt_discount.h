#pragma once

#include <string>
#include <string_view>

#include "platform/base/date.h"

namespace rvde {

class Session;

/// The code of the discount that a dealer gets on that day for sending orders by EDT; "----0.00" for none.
std::string setedtdiscount(const Session& session, Date day, std::string_view dealerNumber);

}  // namespace rvde
