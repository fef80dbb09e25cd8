#pragma once

namespace rvde {

class Session;

/// Closes every table and copies the data directory to `gbackupdir`. True when the backup is whole.
[[nodiscard]] bool backup(Session& session);

}  // namespace rvde
