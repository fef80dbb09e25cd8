#pragma once

#include <filesystem>

#include "session/program_version.h"

namespace rvde {

class Session;
class TableError;

enum class UpgradeScope {
  AllTables,

  /// Empties the four EDT copies and gives them the work orders' layouts. No version is read or recorded.
  EdtCopiesOnly,
};

/// Brings the tables in `location`, or in the data directory when that is no folder, to the layout of the
/// program version that the program file of the installation records (`programversion`). It does so once for
/// each version, and never at a plant or the second firm.
///
/// A fault in the midst of changes ends the program. Any other is reported and its step left out. Either way
/// no version is recorded, so the next start takes up what is left.
void updatetables(Session& session, UpgradeScope scope, const std::filesystem::path& location = {});

/// Tells the user that a table could not be changed for want of exclusive use, and ends the program. `step`
/// is the place in the upgrade at which it happened.
[[noreturn]] void failTableModification(const Session& session, const TableError& fault, int step = 0);

}  // namespace rvde
