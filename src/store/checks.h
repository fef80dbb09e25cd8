#pragma once

#include <optional>

namespace rvde {

class Session;

/// Tries every table of the data directory, and offers to repair those that are damaged.
void checkforcorruption(Session& session);

/// What was marked deleted: headers without lines or dealer, and rows without their parent.
struct OrphanCounts {
  int emptyHeaders = 0;
  int orphans = 0;
};

/// Goes through the work orders and the quotes. Nothing when the check could not be made.
std::optional<OrphanCounts> checkfororphans(Session& session);

}  // namespace rvde
