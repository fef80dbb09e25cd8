#pragma once

// The two grids of the plant's screen schedule: the screen pieces, and the orders of deferred screens.

#include <filesystem>
#include <functional>
#include <string>

#include "platform/forms/data_grid.h"

namespace rvde {

class Session;

/// The 14 columns of the screen pieces, read-only but for the check box, which is headed by the tick picture
/// alone. Header clicks do nothing here: the sorting belongs to the schedule's own form.
void showScreenPieces(forms::DataGrid& grid, const std::filesystem::path& tickHeading);

/// The six lines that a double-click on a piece shows.
std::string screenPieceDetails(const Row& piece);

/// The host of the schedule's order grid: its page (1 windows, 2 doors, 3 orphans) and how it rebuilds its
/// list sorted by a field.
struct ScheduleGridHost {
  std::function<int()> page;
  std::function<void(const std::string& field, bool descending)> createWindowGrid;
  std::function<void(const std::string& field, bool descending)> createDoorGrid;
  std::function<void(const std::string& field, bool descending)> createOrphanGrid;
};

/// The fields of the host's list of deferred-screen orders that the order grid shows.
namespace schedule_list {
inline constexpr LogicalField fscreenchk{"fscreenchk"};
inline constexpr TextField fwkorderno{"fwkorderno", 10};
inline constexpr TextField fproduct{"fproduct", 20};
inline constexpr TextField fdealerno{"fdealerno", 12};
inline constexpr TextField fclaimno{"fclaimno", 10};
inline constexpr DateField feshpdate{"feshpdate"};
inline constexpr TextField fscrnstat{"fscrnstat", 20};
inline constexpr TextField fdsorderno{"fdsorderno", 10};
}  // namespace schedule_list

/// The 7 columns of the deferred-screen orders. A double-click on a row opens the order's deferred screens,
/// one on the "Work Order #" heading has the host sort by it.
void showScheduleOrders(forms::DataGrid& grid, Session& session, const ScheduleGridHost& host);

}  // namespace rvde
