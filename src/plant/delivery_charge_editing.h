#pragma once

// The order's delivery charge as the user sets it: a flat rate, by the mile, or none. Nothing is committed.

#include <optional>
#include <string>

#include "platform/base/decimal.h"
#include "platform/tables/row.h"

namespace rvde {

enum class DeliveryChargeType { None, FlatRate, Mileage };

/// What the editor holds while it is open.
struct DeliveryChargeEdit {
  DeliveryChargeType type = DeliveryChargeType::None;
  Decimal flatAmount;
  Decimal amountPerMile;
  Decimal miles;
  Decimal newAmount;
  bool taxable = false;

  /// Starts from the header's charge; a mileage rate is the dealer's own.
  static DeliveryChargeEdit of(const Row& header, const std::optional<Row>& dealer);

  /// Another type zeroes the boxes that it does not use, and works the amount out again.
  void choose(DeliveryChargeType chosen);

  /// Rounded to the cent.
  void workOutAmount();

  /// Writes `fshptyp`, `fshpqty`, `fshpamt` and `fshpmile`. The taxable tick takes no part.
  void saveTo(Row& header) const;
};

/// "Four or Less Windows, Flat Rate of $75.00", by the dealer's `fshplab`.
std::string defaultDeliveryChargeLine(const std::optional<Row>& dealer);

/// "The currently set Delivery Charge, established by ..." and the charge itself.
std::string currentDeliveryChargeCaption(const Row& header);
std::string currentDeliveryChargeLine(const Row& header);

}  // namespace rvde
