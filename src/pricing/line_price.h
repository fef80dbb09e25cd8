#pragma once

// The one way in to the pricing of an order line.

#include <optional>

#include "platform/tables/row.h"
#include "session/order_kind.h"

namespace rvde {

class OpenOrder;

struct PricingOptions {
  /// No messages, but for "Non-Stock Patio Door".
  bool quiet = false;

  /// Prices a plant's order although it is acknowledged, or older than the last price increase.
  bool force = false;

  /// Only works the price out. The line's series discount and a screen's net add-on are written all the same.
  bool doNotPost = false;

  /// Takes the dealer's wholesale discount where the header's would apply.
  bool wholesaleDiscount = false;

  /// The dealer record, or none, whose wholesale discounts that takes; the order's dealer when null.
  const std::optional<Row>* wholesaleDealer = nullptr;

  /// Answers only the paint add-on. What is stored stays the same.
  bool paintOnly = false;

  /// The change was made on a sub-unit's page, so the line keeps its own standard-size flag.
  bool fromSubUnit = false;

  /// The kind of document in hand, `gdoctype`, by which the line's discount and the pricing-discount rules
  /// go; the order's own when empty.
  std::optional<OrderKind> documentKind;
};

/// Prices a line of `order` from the price books: sets its discount, stores the list price of one unit in
/// `fretail` and the breakdown in `fpricebd`, and answers that price, not yet rounded to cents. The rows are
/// also left in the order's PriceBreakdown.
///
/// A line that the books cannot price stores 0.00. A locked order answers the stored price. A line with a
/// zero-price reason, a line outside the priced families and a warranty order answer 0 and keep their price.
///
/// `line` may also be an accessory. A screen's net price is stored in its `fnetaddon` and answered; any other
/// accessory answers 0, and so does a screen while it, or the window line last in hand, has a zero-price
/// reason.
Decimal comcalcprice(const OpenOrder& order, Row line, const PricingOptions& options = {});

}  // namespace rvde
