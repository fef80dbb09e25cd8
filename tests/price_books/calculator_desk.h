#pragma once

#include "price_books/pricing_calculator.h"
#include "schema/order_fields.h"
#include "support/workstation.h"

namespace rvde {

/// A quote whose window lines list at what a test gives them, for a dealer whose 3000 series pays 50
/// percent of list, with one book cell that a wholesale pricing brings to a list of 100.00.
class CalculatorDesk : public Workstation {
 public:
  explicit CalculatorDesk(OrderKind kind = OrderKind::Quote, sample::Kind where = sample::Kind::Dealer);

  /// A 3121 stored at `list` less `discount`: of 48 by 36, whose wholesale list is 100.00, or from a list
  /// of 500.00 up, of 72 by 48, whose wholesale list is 500.00.
  Row window(Decimal list = 100, Decimal discount = 40, int quantity = 1);

  /// The working row of a line.
  Row rowOf(const PricingCalculator& calculator, const Row& line) const;

  OpenOrder& order;
};

}  // namespace rvde
