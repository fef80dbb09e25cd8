/*
 * Finds a route's next delivery day from its list of weekdays, where `routeDate` looks up the
 * route, `routeDateOf` rules out routes without a weekly day, and `weeklyDate` does the counting.
 */
#include "plant/route_dates.h"

#include <vector>

#include "platform/base/text.h"
#include "schema/header_lookups.h"

namespace rvde {
namespace {

constexpr int kMostEntries = 7;

/// The digit after each "/", of at most seven; a character that is no digit counts 0.
std::vector<int> deliveryWeekdays(std::string_view days) {
  std::vector<int> weekdays;
  for (size_t slash = days.find('/'); slash != std::string_view::npos && weekdays.size() < kMostEntries;
       slash = days.find('/', slash + 1)) {
    const char digit = slash + 1 < days.size() ? days[slash + 1] : ' ';
    weekdays.push_back(isDigit(digit) ? digit - '0' : 0);
  }
  return weekdays;
}

// Entries are tried in listed order, not sorted. With "/2/4" and weekday 3, entry 4 gives one day
// later; with weekday 5 none fits, so the wrap adds 7 - 5 + 2 = 4 days. A start on a listed day
// can return that same day.
std::optional<Date> weeklyDate(std::string_view days, Date from) {
  const std::vector<int> weekdays = deliveryWeekdays(days);
  if (weekdays.empty()) return std::nullopt;
  const int today = static_cast<int>(from.weekday());
  for (int entry : weekdays) {
    if (today <= entry) return from + (entry - today);
  }
  // The wrap always goes to the first listed weekday of the next week.
  if (weekdays.size() < kMostEntries) return from + (7 - today) + weekdays.front();
  return std::nullopt;
}

}  // namespace

std::optional<Date> routeDateOf(const Row& route, Date from) {
  if (route[rvroutes::fsuspend] || from.isBlank()) return std::nullopt;
  const std::string frequency = trim(route[rvroutes::ffreq]);
  if (frequency == "1" || frequency == "3") return std::nullopt;
  return weeklyDate(route[rvroutes::fdelday], from);
}

std::optional<Date> routeDate(const Table& routes, std::string_view routeCode, Date from) {
  if (isBlank(routeCode)) return std::nullopt;
  const std::optional<Row> route = routes.find(rvroutes::FDISTRIB, std::string(routeCode));
  if (!route) return std::nullopt;
  return routeDateOf(*route, from);
}

}  // namespace rvde
