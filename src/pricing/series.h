#pragma once

// The product series, each with its own discount. This is the one table of which fields belong to which.

#include <span>
#include <string_view>

#include "platform/tables/row.h"
#include "session/pseudo_discounts.h"

namespace rvde {

struct Series {
  /// As the screens name it: "3000", "IGU". Empty for Sovra, which no product line maps to.
  std::string_view label;
  std::string_view productLine;

  /// What a markup formula may call it, whole or in part: "3000 QAR".
  std::string_view markupNames;

  /// The dealer's discount, and under the same name the order header's.
  NumberField discount;

  /// The dealer's discount on work orders.
  NumberField wholesale;
  Decimal PseudoDiscounts::*pseudoDiscount;

  /// The dealer's wholesale percent, or its discount where that is 0.
  Decimal dealerValue(const Row& dealer) const;
};

/// 1000, 2000, 3000, 4000, 5000, 6000, 6800, IGU and Sovra.
std::span<const Series> allSeries();

/// By its label, which must be one of them.
const Series& seriesLabelled(std::string_view label);

/// The series whose discount a line takes. A product line of no series takes that of IGU.
const Series& seriesOf(std::string_view productLine, std::string_view model);

/// The same, but null for a product line of no series.
const Series* findSeries(std::string_view productLine, std::string_view model);

/// What stands in for the discount of a line that has none; 0 for a product line of no series.
Decimal pseudoDiscountOf(const PseudoDiscounts& discounts, std::string_view productLine);

}  // namespace rvde
