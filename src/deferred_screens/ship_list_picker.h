#pragma once

// What the picker of route lists and manifests reads of the ship folder: the lists' names, what a name says
// of its route, day and delivery, and the dealer and date limit on a list's first row.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date.h"

namespace rvde {

class Session;

enum class ShipListKind { RouteList = 1, Manifest = 2 };

/// The first twelve characters of each list's file name, in order; one blank name when there is none.
std::vector<std::string> shipListNames(const Session& session, ShipListKind kind);

/// A name holds no year: a December day seen in January is last year's, a January day seen in December
/// next year's, and any other this year's.
int deliveryYear(Date today, int month);

/// What a chosen name says, with the route's description, and what its file's first row holds.
struct ShipListChoice {
  std::string gshipname;
  std::filesystem::path gshipfile;
  Date gshipdate;
  std::string gshipstr;

  /// "Route", "Tuesday,  January 3,  2027" and "004", as the picker shows them.
  std::string gdeliverystr1;
  std::string gdeliverystr2;
  std::string gdeliverystr3;

  std::string gdealerno;
  Date gcompldate;
};

/// Decodes `name`. The dealer comes from the file; its date limit too unless `keepThroughDate`. A blank name
/// decodes to blank texts.
ShipListChoice decodeShipList(const Session& session, std::string_view name, bool keepThroughDate = false,
                              Date throughDate = {});

}  // namespace rvde
