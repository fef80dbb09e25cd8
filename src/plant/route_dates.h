#pragma once

// The day on which a route next delivers. There is no holiday table and no time of day.

#include <optional>
#include <string_view>

#include "platform/base/date.h"
#include "platform/tables/table.h"

namespace rvde {

/// The route's first delivery day on or after `from`, by its weekdays ("/2/5" is Monday and Thursday) taken
/// in the order listed. None for a missing or suspended route, for frequencies "1" and "3", and for a route
/// without weekdays.
std::optional<Date> routeDate(const Table& routes, std::string_view routeCode, Date from);

/// The same for one route's row.
std::optional<Date> routeDateOf(const Row& route, Date from);

}  // namespace rvde
