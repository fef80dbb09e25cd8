#pragma once

#include <string_view>

namespace rvde {

class Session;
class Table;

/// Runs "Override Model Level Discounts - Dealer # ...": the quote override of each of the account's
/// model-level discount rules. Accept commits every pending change of the settings; Cancel reverts them all.
/// It works on the settings that "Data Entry Settings" holds open, or on an opening of its own.
void discmod(Session& session, std::string_view accountNumber);

/// The same on the caller's buffered opening of the settings, whose pending edits go with it.
void discmod(Session& session, Table& settings, std::string_view accountNumber);

}  // namespace rvde
