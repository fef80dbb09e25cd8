#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/tables/row.h"
#include "session/order_kind.h"

namespace rvde {

class Prompts;
class Session;

/// Whose quotes or work orders the logged-in user may see. A DEALER or VIEW user without the right to view
/// all of them keeps to the dealers whose number begins with the account name.
class OrderAccess {
 public:
  OrderAccess(const Session& session, OrderKind kind);

  bool hasViewAllRight() const { return viewsAll_; }
  bool isLimitedToAccount() const { return isDealerUser_ && !viewsAll_; }
  bool mayCreateOrders() const { return mayCreate_; }

  /// A DEALER or VIEW user whose account is no active dealer has no business with orders.
  bool mayEnter() const { return !isDealerUser_ || ownDealer(); }

  bool maySee(std::string_view dealerNumber) const;

  /// Whether an order of that dealer is another account's, which the user may look at but not change.
  bool isVisit(std::string_view dealerNumber) const;

  /// The row of an active dealer that the user may see.
  std::optional<Row> dealer(std::string_view dealerNumber) const;

  /// The first active dealer whose number begins with the account name.
  std::optional<Row> ownDealer() const;

 private:
  const Session& session_;
  std::string account_;
  bool isDealerUser_;
  bool viewsAll_;
  bool mayCreate_;
};

std::optional<Row> activeDealer(const Session& session, std::string_view dealerNumber);

/// Tells the user that an order's dealer is not among the active ones.
void reportMissingDealer(Prompts& prompts, std::string_view dealerNumber);

/// Whether a received order belongs to an account that is on hold. `onholdalert` also tells the user.
bool isOnHold(const Row& header);
bool onholdalert(Prompts& prompts, const Row& header);

}  // namespace rvde
