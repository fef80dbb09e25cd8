#pragma once

// Keeps the discounts of the dealer table usable.

#include <string_view>

namespace rvde {

class Session;

/// Takes the session's pseudo discounts from the primary account, fills the empty discounts of every other
/// account from it, and gives them all its delivery charge. It does nothing at a plant or at the second firm.
/// An account that someone else has locked waits for the next time.
void validatesubaccountdiscounts(Session& session, std::string_view primaryAccount);

/// A one-off repair for dealers whose accounts are older than the 6000 and 6800 series. It does nothing at a
/// plant or a sales office.
void fix6000discounts(Session& session);

/// Whether a line's discount is adjusted for what other orders hold. That offer has ended, so none is.
constexpr bool crossdocumentdiscountadjustment() {
  return false;
}

}  // namespace rvde
