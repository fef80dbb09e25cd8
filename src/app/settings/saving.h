#pragma once

namespace rvde {

class Session;
class Table;

/// Commits a dialog's edits. When that fails it tells the user why, and the edits stay pending.
[[nodiscard]] bool saveOrTell(const Session& session, Table& table);

}  // namespace rvde
