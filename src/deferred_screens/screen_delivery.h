#pragma once

// Deferred screens without any form: their order made in one call, for a program that runs apart from this
// one, and the data fix at login for the one dealer who pays no delivery for them.

#include <optional>
#include <string>
#include <string_view>

namespace rvde {

class Session;

/// Brings the window order's pieces up to date, dates their delivery by the lead time, and makes its
/// deferred-screen order, quietly: "123458|20270312", the new number and the delivery date. None for a blank
/// number, an order that does not exist, or one that already has its screen order.
std::optional<std::string> comdeliverdeferredscreens(Session& session, std::string_view orderNumber);

/// After a login away from a plant: when the account is the one of the setting "gnodsdeliveryaccount", its
/// deferred-screen delivery is kept at 0.00 and taxable.
void updatedeferredscreendeliverycharges(Session& session);

}  // namespace rvde
