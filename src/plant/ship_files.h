#pragma once

// A route's ship file is a table in the ship folder that lists the orders of one delivery day. An order names
// its file in `fclaimno`.

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/tables/table.h"

namespace rvde {

class Session;

inline constexpr Tag kShipFileOrders{"FDUPWKO", "fwkorderno"};

/// The ship file that an order is being moved out of: `order.group<ShipFileInHand>()`. It is buffered, and is
/// saved or dropped with the order.
struct ShipFileInHand {
  std::optional<Table> table;
};

/// "SND0310001" names "SND0310S-001.dbf". A key that is blank, or would lead out of the folder, names none.
std::optional<std::filesystem::path> shipFileOf(const Session& session, std::string_view key);

/// Takes an order off its ship file at once, and deletes a file that has no order left. A missing file is no
/// fault; any other throws.
void removeFromShipFile(const Session& session, std::string_view key, std::string_view orderNumber);

}  // namespace rvde
