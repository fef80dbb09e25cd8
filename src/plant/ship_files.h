#pragma once

// A route's ship list is a table in the ship folder that lists the orders of one delivery day: route, month,
// day, "S" for an open list or "M" for a manifest that shipping closed, "-" and a number, as "SND0315S-001".
// Those twelve characters in capitals are its stem, which the units on it carry. An order names its open list
// in `fclaimno` by the stem without kind and dash: "SND0315001".

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date.h"
#include "platform/tables/table.h"

namespace rvde {

class Session;

/// The ship list that an order is being moved out of: `order.group<ShipFileInHand>()`. It is buffered, holds
/// the order's removal, and is saved or dropped with the order.
struct ShipFileInHand {
  std::optional<Table> table;
};

/// Whether a route code or a stored list name can name a file: no separator and no "..". "?" and "*" are
/// plain characters.
bool namesShipFile(std::string_view text);

/// "SND0310001" names "SND0310S-001.dbf". A key that is blank, or would lead out of the folder, names none.
std::optional<std::filesystem::path> shipFileOf(const Session& session, std::string_view key);

/// The list of a stored `fshipfname`, as "SND0310S-001".
std::optional<std::filesystem::path> shipFileNamed(const Session& session, std::string_view name);

/// "SND" + "0315" + kind + "-" + "001".
std::string shipListName(std::string_view route, Date day, char kind, int number);

/// The first twelve characters of a list's file name, in capitals.
std::string shipListStem(const std::filesystem::path& file);

/// What `fclaimno` holds of a list: its characters 1-7 and 10-12.
std::string shipListKey(const std::filesystem::path& file);

/// The open lists of a route and day, in name order, found in any letter case.
std::vector<std::filesystem::path> openShipListsOf(const Session& session, std::string_view route, Date day);

/// Every list of the ship folder of that kind, "S" for an open list or "M" for a manifest: seven characters,
/// the kind, four more, ".dbf", in any letter case.
std::vector<std::filesystem::path> shipListsOfKind(const Session& session, char kind);

/// Every open list of the ship folder.
std::vector<std::filesystem::path> allOpenShipLists(const Session& session);

/// Makes a new empty list with its fields and tags in their order, and opens it buffered. One that another
/// station has just made is opened instead.
Table comshipfile(const Session& session, const std::filesystem::path& file);

/// A list opened buffered, for rows that are committed one at a time.
Table openShipList(const Session& session, const std::filesystem::path& file);

/// The open list of a route and day that an order joins: the last one there is, or a new one with the first
/// number that no manifest holds. None when every number is taken.
std::optional<std::filesystem::path> chooseShipList(const Session& session, std::string_view route, Date day);

/// Deletes a list with its memo and index, and whatever else shipping keeps under its name.
void eraseShipFile(const std::filesystem::path& file);

/// Takes an order off its ship list at once, and deletes a list that has no order left. A missing file is no
/// fault; any other throws.
void removeFromShipFile(const Session& session, std::string_view key, std::string_view orderNumber);

}  // namespace rvde
