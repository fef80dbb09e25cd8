#pragma once

// What the two windows that explain a line's figures show: how its list price was built up, and what its
// material costs against its price.

#include <string>
#include <vector>

#include "platform/base/value.h"
#include "platform/tables/row.h"

namespace rvde {

class OpenOrder;
class Session;
struct CostSheet;

/// The stored breakdown of a line row by row, to its list total; with `fullDetails` on to its extended net
/// price. Each line ends with a carriage return, and a row's amount ends at column 142.
std::string priceBreakdownText(const Session& session, const Row& line, bool fullDetails);

enum class CostSource { Actual, BillOfMaterials };

/// One row of the cost list: part number, description, quantity used, unit of issue and cost.
struct CostListRow {
  std::string partNumber;
  std::string description;
  Decimal usage;
  std::string unit;
  Decimal cost;
};

/// How the cost list is made.
struct CostView {
  CostSource source = CostSource::Actual;
  bool wholeQuantity = true;
  bool ignoreWaste = false;
};

/// The line's description, an empty row, then its parts from the cost sheet: for the whole quantity or for
/// one unit.
std::vector<CostListRow> costListRows(const Row& line, const CostSheet& sheet, bool wholeQuantity);

/// Sum of the costs.
Decimal totalCost(const std::vector<CostListRow>& rows);

/// "Sales Price 500.00 - Material Costs 123.4500 = 376.5500 Gross Profit".
std::string costPriceLabel(Decimal salesPrice, Decimal costs);

/// The five lines over the printed list.
std::string costReportTitle(const Session& session, const Row& line, const CostView& view);

}  // namespace rvde
