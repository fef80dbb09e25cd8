#pragma once

#include <string>

#include "session/open_order.h"

namespace rvde {

/// The time for which a user has one order on the screen. The session names the order and its dealer, and a
/// dealer who looks at another account's order has only the authority VIEW.
///
/// However it ends, the user is what they were before, and no change or lock is left for the next order.
class OrderVisit {
 public:
  explicit OrderVisit(const OpenOrder& order);
  ~OrderVisit();
  OrderVisit(const OrderVisit&) = delete;
  OrderVisit& operator=(const OrderVisit&) = delete;

 private:
  const OpenOrder& order_;
  const std::string ownDealerNumber_;
  const std::string ownDealerName_;
};

}  // namespace rvde
