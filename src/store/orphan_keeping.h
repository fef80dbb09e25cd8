#pragma once

// What the checks of the database maintenance remove is kept: a copy of every row that they mark deleted goes
// into a table of the same name and fields in ORPHANS of the data folder, with a line in its orphans.txt and
// in the program's log. Nothing there is ever deleted, and the backup, the checks and the packing, which take
// only the files directly in the data folder, pass it by.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/tables/table.h"

namespace rvde {

class Session;

class OrphanKeeping {
 public:
  explicit OrphanKeeping(const Session& session);

  const std::filesystem::path& folder() const { return folder_; }

  /// Keeps a copy of `row` of `table`, and marks it deleted. False, with nothing done, when someone else has
  /// it locked. Throws TableError when the copy cannot be kept; the row then stays.
  bool remove(Table& table, Row& row, std::string_view reason);

 private:
  void keep(const Table& table, const Row& row, std::string_view reason);
  Table& copiesOf(const Table& table);
  void note(const Table& table, const Row& row, std::string_view reason);

  const Session& session_;
  std::filesystem::path folder_;
  std::map<std::string, Table> copies_;
};

}  // namespace rvde
