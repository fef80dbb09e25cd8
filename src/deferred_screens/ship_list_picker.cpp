/*
 * Takes the fixed-position names of route lists and manifests apart for the picker. The names
 * offered come from the ship folder; a chosen one is cut up by character position, given the year
 * it lacks and a route description, and its table is opened last for the dealer and date limit. A
 * list whose table cannot be found therefore still shows its route and day.
 */
#include "deferred_screens/ship_list_picker.h"

#include <fmt/core.h>

#include <algorithm>

#include "plant/ship_files.h"
#include "platform/base/text.h"
#include "platform/os/paths.h"
#include "platform/tables/table.h"
#include "schema/header_lookups.h"
#include "schema/ship_lists.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {
namespace {

// A code that the route table does not know is shown as it stands.
std::string routeDescription(const Session& session, std::string_view code) {
  for (const Row& route : session.table(rvroutes::table).rows(rvroutes::FDISTRIB)) {
    if (sameText(route[rvroutes::fdistrib], code)) return trim(route[rvroutes::fdesc]);
  }
  return std::string(code);
}

}  // namespace

std::vector<std::string> shipListNames(const Session& session, ShipListKind kind) {
  std::vector<std::string> names;
  for (const std::filesystem::path& file :
       shipListsOfKind(session, kind == ShipListKind::RouteList ? 'S' : 'M'))
    names.push_back(file.filename().string().substr(0, 12));
  std::sort(names.begin(), names.end());
  // The picker looks at the first entry without testing for an empty list, so a single blank name
  // stands for none.
  return names.empty() ? std::vector<std::string>{""} : names;
}

int deliveryYear(Date today, int month) {
  if (month == 12 && today.month() == 1) return today.year() - 1;
  if (month == 1 && today.month() == 12) return today.year() + 1;
  return today.year();
}

ShipListChoice decodeShipList(const Session& session, std::string_view name, bool keepThroughDate,
                              Date throughDate) {
  ShipListChoice choice{.gshipname = trim(name), .gcompldate = throughDate};
  if (choice.gshipname.empty()) return choice;
  // Positions count from 1: "0120103S.004" gives route "012", month 1, day 3 and number "004".
  // Character 8 is the list's kind and character 9 is skipped.
  const std::string route = charsAt(name, 1, 3);
  // The leading zero makes a blank part read as 0; std::stoi would throw on an empty text, and
  // this line is outside the try below.
  const int month = std::stoi("0" + trim(charsAt(name, 4, 2)));
  const int day = std::stoi("0" + trim(charsAt(name, 6, 2)));
  const std::string number = charsAt(name, 10, 3);
  const Date today = session.clock().today();
  choice.gshipfile = session.installation().gshipdir / upper(choice.gshipname);
  try {
    choice.gshipdate = Date(deliveryYear(today, month), month, day);
  } catch (const std::exception&) {
    // A name that holds no real day shows none.
  }
  const Date date = choice.gshipdate;
  choice.gdeliverystr1 = routeDescription(session, route);
  choice.gdeliverystr2 = date.isBlank() ? ""
                                        : fmt::format("{},  {} {},  {}", date.weekdayName(), date.monthName(),
                                                      date.day(), date.year());
  choice.gdeliverystr3 = number;
  choice.gshipstr = date.isBlank() ? choice.gdeliverystr1
                                   : fmt::format("{},  {} {} {},  #{}", choice.gdeliverystr1,
                                                 date.weekdayName(), date.monthName(), date.day(), number);
  const std::optional<std::filesystem::path> file =
      findInAnyCase(session.installation().gshipdir / (choice.gshipname + ".dbf"));
  // Without a table the dealer stays blank and the date limit is the one passed in, whatever
  // `keepThroughDate` says.
  if (!file) return choice;
  const Table list = Table::open(*file);
  if (const std::optional<Row> first = list.rows().first()) {
    choice.gdealerno = trim((*first)[shiplist::fdealers]);
    if (!keepThroughDate) choice.gcompldate = (*first)[shiplist::freqthru];
  }
  return choice;
}

}  // namespace rvde
