#pragma once

// The grid of the plant-assignment screen: one row per line and accessory line, the plant that makes it
// first. A double-click on any column but the plant opens the batch editor of that row's order.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plant/plant_assignment.h"
#include "platform/forms/data_grid.h"
#include "platform/tables/table.h"

namespace rvde {

class Prompts;

namespace assignmentgrid {

// The fields of the grid's rows that are wider here than in the line table: a part number, an accessory's
// description, and the paint code cut to its first four characters.
inline constexpr TextField fmodelno{"fmodelno", 20};
inline constexpr TextField fdescript{"fdescript", 150};
inline constexpr TextField faccy{"faccy", 4};

}  // namespace assignmentgrid

/// The rows in an in-memory table, in the order given.
Table assignmentTable(const std::vector<PlantAssignmentRow>& rows);

/// The plant codes of a row of that table, back on the row it was made from.
void takePlants(const Row& shown, PlantAssignmentRow& row);

/// What the grid asks of the screen that places it.
struct AssignmentGridHost {
  /// The header of the order that the screen stands on, if any.
  std::function<std::optional<Row>()> currentHeader;

  /// A row's plants were changed.
  std::function<void(const Row& shown)> changed;

  /// Opens the batch editor of that order.
  std::function<void(const std::string& order)> editBatches;
};

/// "Mfg", "W/O #", "Itm", "Mod/Part", "Description", "Qty", "Clr", "Paint", "Width", "Height" and "Comment".
/// With `plantsEditable` the "Mfg" cell is a list of the two plants; a pick makes that plant both the
/// manufacturing and the invoicing one, unless the order on display has been transferred already.
void mfggrid(forms::DataGrid& grid, Prompts& prompts, const AssignmentGridHost& host, bool plantsEditable);

}  // namespace rvde
