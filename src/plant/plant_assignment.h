#pragma once

// Which plant makes and invoices each line and accessory line of a work order, as the plant-assignment
// screen changes it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/decimal.h"

namespace rvde {

class OrderTables;
class Row;

/// One line or accessory line as the screen lists it.
struct PlantAssignmentRow {
  std::string fpriplant;
  std::string fmfgplant;
  std::string finvplant;
  std::string fwkorderno;
  int fitemno = 0;
  /// The part number of an accessory.
  std::string fmodelno;
  std::string fserialno;
  std::string fdescript;
  int fqty = 0;
  std::string fcolor;
  std::string faccy;
  Decimal fhormfsize;
  Decimal fvermfsize;
  std::string fcomment;
};

/// The order's lines, then its accessory lines; none when no header has that number.
std::vector<PlantAssignmentRow> assignmentRowsOf(const OrderTables& tables, std::string_view number);

/// By the value of the order number, then by item.
void sortForDisplay(std::vector<PlantAssignmentRow>& rows);

/// Once the interplant transfer has copied it, an order's plants stay as they are.
bool isTransferred(const Row& header);

/// The rows of order `number`, or with `everyOrder` every row, are to be made and invoiced at `plant`. The
/// primary plant never changes, and nothing is stored yet.
void assignPlant(std::vector<PlantAssignmentRow>& rows, std::string_view number, bool everyOrder,
                 std::string_view plant);

/// Writes the rows' plant codes to the lines and accessory lines (a batched line keeps its own), makes this
/// plant the manufacturing plant of an order of which it makes anything, and commits headers, lines and
/// accessory lines together. Only when that commit succeeded do the orders that this plant no longer makes
/// leave its routes. False, with the "Save Changes" message, when it failed: then nothing is stored, and
/// the lines and accessory lines are back as they were.
bool savePlantAssignment(const OrderTables& tables, std::vector<PlantAssignmentRow> rows);

}  // namespace rvde
