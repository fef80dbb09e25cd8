#pragma once

#include <filesystem>

namespace rvde {

class Session;
class TableError;

enum class UpgradeScope { AllTables, EdtCopiesOnly };

/// Brings the tables of the database in `location` to this version's layout.
void updatetables(Session& session, UpgradeScope scope, const std::filesystem::path& location);

/// Tells the user that a table could not be changed for want of exclusive use, and ends the program.
[[noreturn]] void failTableModification(const Session& session, const TableError& fault);

}  // namespace rvde
