#pragma once

#include <string_view>

namespace rvde {

class Session;

/// Runs "Override Model Level Discounts - Dealer # ...": the quote override of each of the account's
/// model-level discount rules. Accept commits the settings; Cancel leaves them as they were.
void discmod(Session& session, std::string_view accountNumber);

}  // namespace rvde
