#pragma once

// The catalogue's tables that are too large to write out, worked out from a few lines of sample/ each.

#include <span>
#include <vector>

#include "platform/tables/row.h"

namespace rvde::sample {

/// How a price book differs from the main one.
struct BookTerms {
  /// Multiplies the prices of the units, not those of their options.
  Decimal markup = 1;

  /// Cells of more square feet than this cannot be triple glazed.
  Decimal largestTripleGlazed = 999;
};

/// The cells of a price book, from price_grids.txt and price_adders.txt.
std::vector<Row> priceBookRows(const BookTerms& terms);

/// The glass vendor's grid for units of two or three panes, from glass_types.txt and glass_coatings.txt.
std::vector<Row> glassGridRows(int panes);

/// The energy ratings of those `kxwin` rows, with 270 and with 366 on clear glass.
std::vector<Row> ratingRows(std::span<const Row> models);

}  // namespace rvde::sample
