#pragma once

#include "store/manner.h"

namespace rvde {

class Progress;
class Session;

/// Closes every table, and copies the files of the data directory and the local configuration to
/// `gbackupdir`. True when the backup is whole; otherwise the user has been told which files it lacks.
/// A caller that has a progress window open passes it, and it stays open.
[[nodiscard]] bool backup(Session& session, Manner manner = Manner::Visible, Progress* window = nullptr);

/// The download of a program update. Updates arrive by other means, so there is nothing to fetch.
inline bool deupdate() {
  return true;
}

}  // namespace rvde
