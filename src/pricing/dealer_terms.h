#pragma once

#include <string>

#include "platform/base/decimal.h"

namespace rvde {
class OpenOrder;
}

namespace rvde::pricing {

/// The exceptions to the price books that an order enjoys.
///
/// Some go by the order's dealer, some by the current dealer and some by the login account, and the lists are
/// tested in different ways. All of that is settled here, once for each pricing.
struct DealerTerms {
  explicit DealerTerms(const OpenOrder& order);

  /// A preferred dealer pays 2 percent less for some net amounts.
  Decimal preferredPrice(Decimal net) const { return preferred ? roundToCents(net * kPreferredShare) : net; }
  static constexpr Decimal kPreferredShare = 0.98;

  /// The order's dealer.
  std::string dealer;

  /// By the order's dealer or the login account.
  bool preferred;
  bool preferredPaint;
  bool preferredCapstock;
  bool preferredLSupport;
  bool preferredBars;

  bool nearestStockDoor;
  bool adobeAsWhite;
  bool shortTbarList;

  bool noLinealHandling;
  bool noPaintHandling;

  bool freePreserve;
  bool earlierPreservePrice;
  bool noPreserveIncrease;

  bool freeFoamWithR4;
  bool noFoamCharge;
  bool noArgonCharge;
  bool finRemovalAtNet;
  bool freeKeyedLock;
  bool secondLockType;

  bool glassOnlyLoweAsClear;
  bool glassOnlyTemperedReduced;
  bool glassOnlySurcharge;
};

}  // namespace rvde::pricing
