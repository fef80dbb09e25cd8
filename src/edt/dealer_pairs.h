#pragma once

// The discount that a line of an order arriving from elsewhere takes from its terms, by its product line.

#include <array>
#include <optional>
#include <string_view>

#include "platform/tables/row.h"

namespace rvde {

struct Series;

/// How a line's product line is held against the table: whole, as the lines of a received EDT order are, or
/// by its beginning, as those of an imported transfer are. Only the whole match knows the garden window,
/// GRDN, which takes the 4000 series' value.
enum class ProductLineMatch { Whole, Beginning };

/// The nine values that the lines of an order take their discounts from, one for each series.
class DealerPairs {
 public:
  /// Each pair's wholesale percent, or its discount percent where that is 0.
  static DealerPairs ofDealer(const Row& dealer);

  /// The order's own discount percents, as an internal account sent them.
  static DealerPairs ofHeader(const Row& header);

  /// Writes the nine into an order header's discount percents.
  void setInto(Row& header) const;

  Decimal operator[](const Series& series) const;

 private:
  std::array<Decimal, 9> values_{};
};

/// The discount of a line of product line `line` and model `model`, or nothing for a product line of none
/// of the pairs, which keeps its own. A QARN6 line whose model begins with "68" is a patio door of the 6800
/// pair. Letter case does not count. The Sovra pair belongs to the header only.
std::optional<Decimal> productLineDiscount(const DealerPairs& pairs, std::string_view line,
                                           std::string_view model, ProductLineMatch match);

}  // namespace rvde
