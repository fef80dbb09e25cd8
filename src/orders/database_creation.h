#pragma once

// Making a second database from the one in use: a new empty one with the same system files, or one that
// receives every quote and work order under numbers of its own.

#include <filesystem>

namespace rvde {

class Session;

enum class DatabaseCopy {
  /// Into an existing database: the tables it lacks, and every order under its own new numbers.
  AllData = 1,
  /// Into an empty folder: every table, the orders' without rows, and the counters started afresh.
  NewEmpty = 2,
};

/// Copies the tables of `existing` into `target`, as `job` says, and answers whether it got to the end. It
/// asks first unless `silent`. A table that cannot be copied is passed over, and the answer is then false,
/// after a message that names it.
[[nodiscard]] bool comcreatenewdatabase(Session& session, DatabaseCopy job,
                                        const std::filesystem::path& existing,
                                        const std::filesystem::path& target, bool silent);

/// Whether a file of a data directory is a table that a copy takes: "kxwom.dbf", not "kes_old.dbf" nor
/// "kxwom (2).dbf".
bool isCopiedTable(const std::filesystem::path& file);

}  // namespace rvde
