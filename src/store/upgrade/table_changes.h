#pragma once

#include "store/upgrade/step.h"

namespace rvde {
class Prompts;
}

namespace rvde::upgrade {

/// Whether any of the changes has still to be made. It reads only the table's lists of fields and tags.
bool anyIsDue(const Changes& changes, const Table& table);

/// Makes those that are due, in a table opened exclusively. Each is made whole or not at all, its fill
/// included, and a fault leaves the earlier ones made.
void makeChanges(const Changes& changes, Table& table, Prompts& prompts);

}  // namespace rvde::upgrade
