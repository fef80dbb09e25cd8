#pragma once

namespace rvde {

class Row;
class Session;
class SettingsTables;

/// Runs " Edit Account Information" on `dealer` of the settings tables, which for a new account is the row
/// that the search has just appended. Only its Save writes the row; leaving a new account unsaved drops it.
void comsetupdealer(Session& session, SettingsTables& tables, Row& dealer, bool isNew);

}  // namespace rvde
