#pragma once

// A dialog's working table: a table file of its own in the program's temporary folder, which goes with the
// dialog.

#include <filesystem>
#include <optional>

#include "platform/tables/table.h"

namespace rvde {

class Session;

class WorkingTable {
 public:
  /// Made empty in the temporary folder under a name that no other table there has, and opened exclusively.
  WorkingTable(const Session& session, const Layout& layout);

  /// Closes the table and deletes its files. Files that cannot be deleted are left to the emptying of the
  /// temporary folder at the next start.
  ~WorkingTable();

  WorkingTable(const WorkingTable&) = delete;
  WorkingTable& operator=(const WorkingTable&) = delete;

  Table& table() { return *table_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  std::optional<Table> table_;
};

}  // namespace rvde
