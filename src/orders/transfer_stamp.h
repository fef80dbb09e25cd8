#pragma once

#include <string>

#include "platform/base/date.h"

namespace rvde {

/// The moment an order was posted, converted, submitted or imported, as `fedtstamp` carries it:
/// yymmdd-hhmm-ss, "260310-0930-00".
std::string transferStamp(DateTime time);

}  // namespace rvde
