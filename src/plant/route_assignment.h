#pragma once

// Putting a plant's work order on its delivery route: the order joins the open ship list of the route's next
// delivery day, its header names that list, and its units, patio-door screens and accessory lines carry it.
// Each row that is appended or marked is committed at once, as shipping reads them while the order is open.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date.h"
#include "platform/tables/field.h"
#include "platform/tables/table.h"

namespace rvde {

class OpenOrder;
class Session;

/// One row of what the shipping programs are told: the action, the list's stem, the bin, the serial, who and
/// when, and whether it went out.
struct ShipQueueRow {
  std::string action;
  std::string stem;
  Date batchDate;
  int batch = 0;
  int bin = 0;
  std::string serial;
  std::string workstation;
  DateTime when;
  bool sent = false;
};

using ShipQueue = std::vector<ShipQueueRow>;

struct RouteRequest {
  bool postToHotList = false;

  /// The number that the list shows; the header's when empty.
  std::string orderNumber;

  /// Where queue rows go; none are written without one.
  ShipQueue* queue = nullptr;

  /// A batch key: only the units of that bin are marked.
  std::string shortListKey;
};

/// Files the order on the list of its route's first delivery day on or after `from`, and moves its estimated
/// ship date there. An order whose `fclaimno` names a list that holds it is only marked again. A blank date,
/// and a route that gives no date, change nothing.
void comassigntoroute(const OpenOrder& order, Date from, const RouteRequest& request = {});

/// Files the patio-door screens of the order on their route, with their own list row. Only the header's
/// estimated ship date moves; `fclaimno` stays.
void comassigntoroute_kxwds(const OpenOrder& order, Date from);

/// Adds a row to the queue.
void populateshiparray(ShipQueue& queue, ShipQueueRow row);

enum class BacklogEvent { Scan, Unscan, Route };

/// Stamps the backlog row of one bin: a scan fills an empty stamp, an unscan empties a set one, and a route
/// keeps the former route in `fboroute`. A bin without a row is passed over.
void validate_kxbacklog_production_events(Table& backlog, BacklogEvent event, FieldName field,
                                          std::string_view key, DateTime stamp, std::string_view route);

/// The stop and drop of a header's `fdistseq` as a list writes it: "12/3" gives "0012/0001", since the drop
/// is read from the sixth character on.
std::string shipListSequence(std::string_view distributionSequence);

/// "JAN05", or nothing for a blank date.
std::string shipListRequiredDate(Date required);

}  // namespace rvde
