#pragma once

#include <array>
#include <optional>
#include <string>

#include "session/open_order.h"

namespace rvde {

/// The terms on which a quote becomes a work order. A dealer who quoted to a customer of its own is the one
/// who buys from the plant, so the order then goes to the login account, at that account's discounts.
struct ConversionTerms {
  /// The dealer's row of the quote, which gives the route, the territory and the sub-account kind.
  Row quoteDealer;

  /// The dealer's row of the ordering account, which gives the discounts.
  Row buyer;

  std::array<Decimal, 3> taxRates;

  /// Whether the work order takes those rates, and not the quote's.
  bool replacesTaxRates = false;
};

/// Nothing when the quote's dealer is not an active one.
std::optional<ConversionTerms> conversionTermsOf(const OpenOrder& quote);

/// Gives a work order that was copied from a quote its dealer, route, discounts and taxes, and prices its
/// lines.
void applyConversionTerms(const OpenOrder& workOrder, const ConversionTerms& terms);

}  // namespace rvde
