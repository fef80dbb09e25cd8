#pragma once

// One row of the insulated-glass order: one fixed or sash lite of one line or sub-unit.

#include <string>
#include <vector>

#include "geometry/grid_notches.h"
#include "platform/base/date.h"
#include "platform/base/decimal.h"
#include "platform/tables/row.h"
#include "platform/tables/table.h"
#include "purchasing/glass_order_fields.h"
#include "purchasing/glass_order_file.h"

namespace rvde {

enum class LiteKind { Fixed, Sash };

/// The tables a row looks its codes up in.
struct GlassOrderTables {
  const Table& glassTypes;
  const Table& grids;
  const Table& gridPatterns;
  const Table& digicode;
};

/// What the run knows of the unit beside its own record.
struct GlassRowContext {
  std::string plantCode;
  DealerTags dealerTags;
  std::string itemText;
  std::string quantityText;
  Date batchDate;
  int batch = 0;
  int bin = 0;
  std::string dealer;
  std::string mullModel;
  std::string modelClass;
  std::string package;
  Decimal glassCost;
  std::vector<GridNotches> notches;
  /// "L" on the first sash row of a unit, "R" on the others.
  std::string sashLetter;
};

/// The row's fields from "JobName" on. `kindRow` counts the unit's rows of this kind, 1 first, and picks the
/// notches of that glass position.
GlassOrderRow glassOrderRow(const GlassRowContext& context, const GlassOrderTables& tables, const Row& unit,
                            LiteKind kind, int kindRow);

}  // namespace rvde
