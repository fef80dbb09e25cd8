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
/// A fault in the midst of changes ends the program and records no version, so the next start takes up what
/// is left. Any other, a missing table's included, is reported, its step left out, and the run goes on to
/// record its version.
void updatetables(Session& session, UpgradeScope scope, const std::filesystem::path& location = {});

/// Tells the user that a table could not be changed for want of exclusive use, and ends the program. `step`
/// is the place in the upgrade at which it happened.
[[noreturn]] void failTableModification(const Session& session, const TableError& fault, int step = 0);

}  // namespace rvde
