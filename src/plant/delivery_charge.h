#pragma once

// An order that goes anywhere but to its dealer's own yard asks for a local delivery, and is charged for it.
// Nothing here is committed.

#include <optional>
#include <string>
#include <string_view>

#include "platform/tables/rows.h"

namespace rvde {

class OpenOrder;

/// What the dealer is to be told of a change to the charge. A kind rather than a number, so that no caller
/// can ask for an advisory that is missing or out of range.
enum class DeliveryAlert { DefaultApplied = 1, StandingApplied, Removed };

/// What the advisory "Local Delivery Request" says: a line holding ".", the heading and three paragraphs, the
/// last with the maker's telephone number.
std::string deliveryAdvisoryText(DeliveryAlert alert, std::string_view makerPhone);

/// Whether the ship-to address calls for a charge.
bool deliverychargerequired(const OpenOrder& order);

/// Applies the dealer's standing charge or the default one when a delivery is requested, and removes the
/// charge when none is. An exempt address, a service order and a charge already set are left alone.
std::optional<DeliveryAlert> validatedeliverycharges(const OpenOrder& order);

/// Gives an amount to a charge that the user has just switched on, unless it has one.
std::optional<DeliveryAlert> priceRequestedDelivery(const OpenOrder& order);

void clearDeliveryCharge(Row& header);

/// Whether a ship-to line that was `before` and is `now` has become another place than `billingLine`.
bool isNewShipToLine(std::string_view before, std::string_view now, std::string_view billingLine);

/// The dealer's addresses that are delivered to free of charge.
Rows exemptAddressesOf(const OpenOrder& order);

/// Those that the exempt-address picker offers: the rows whose trimmed dealer number is the order's, trimmed
/// and in capitals, letter for letter.
Rows pickableExemptAddressesOf(const OpenOrder& order);

/// Sets `gqualifiedexemptaddress` by the ship-to lines, and clears the charge of an exempt address. The flag
/// keeps its value for a dealer without any.
void validateexemptdeliverychargeaddress(const OpenOrder& order);

/// Makes one of those addresses the ship-to address.
void shipToExemptAddress(const OpenOrder& order, const Row& address);

}  // namespace rvde
