#pragma once

#include <string>

#include "platform/base/decimal.h"

namespace rvde {

/// The share of the list price that a dealer pays: 0.40 at a discount of 60.
///
/// The books hold list prices, but most adders are set as net amounts. They enter the list price through
/// this, so that the dealer pays the net again once the discount is taken.
///
/// Mends: at a discount of 100 the factor is 0, and dividing a net amount by it would stop the pricing of the
/// line with an error; every list amount is 0 there instead.
class OnFactor {
 public:
  explicit OnFactor(Decimal discount) : factor_((100 - discount) / 100) {}

  Decimal exactList(Decimal net) const { return factor_ == 0 ? Decimal() : net / factor_; }
  Decimal list(Decimal net, int decimals = 2) const { return round(exactList(net), decimals); }
  Decimal net(Decimal list) const { return roundToCents(list * factor_); }

  Decimal value() const { return factor_; }

  /// As most breakdown rows print it: "0.4000".
  std::string text() const { return factor_.text(4); }

 private:
  Decimal factor_;
};

}  // namespace rvde
