#pragma once

#include "store/manner.h"

namespace rvde {

class Session;

/// Tries the installation's own tables, those of the data directory and its hold tables, and offers to have
/// the damaged ones repaired. When silent it does not ask first. Afterwards every table is closed.
void checkforcorruption(Session& session, Manner manner = Manner::Visible);

/// What was marked deleted: headers without lines or dealer, and rows without their parent.
struct OrphanCounts {
  int emptyHeaders = 0;
  int orphans = 0;
};

/// Goes through the work orders and then the quotes. Sub-units are tested before lines, so those of a line
/// that goes now go at the next run. Throws TableError when a table cannot be opened.
OrphanCounts checkfororphans(Session& session, Manner manner = Manner::Visible);

}  // namespace rvde
