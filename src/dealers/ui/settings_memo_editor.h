#pragma once

namespace rvde {

class Row;
class Session;
class Table;

/// Runs "Edit Rvdeini.Finidata" on the settings memo of `account`, a row of `settings`, which its
/// "Save & Exit" commits.
void comeditfinidata(Session& session, Table& settings, Row& account);

}  // namespace rvde
