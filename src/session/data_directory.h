#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/tables/table.h"

namespace rvde {

/// The folder of the database in use, and those of its tables that stay open for the run. Rules reach them
/// through `Session::open`, `table` and `reference`. A name is a table's file name in any letter case, with
/// or without ".dbf".
class DataDirectory {
 public:
  explicit DataDirectory(Clock& clock) : clock_(clock) {}

  const std::filesystem::path& folder() const { return folder_; }

  /// Closes every table and turns to another folder. `useDatabase` also moves the folders that follow it.
  void setFolder(std::filesystem::path folder);

  bool has(std::string_view name) const;
  Table open(std::string_view name, OpenOptions options = {}) const;
  Table& table(std::string_view name);
  Table& reference(std::string_view name);

  /// The shared opening, if there is one now.
  Table* tableIfOpen(std::string_view name);

  /// Makes `table` and `reference` both answer `replacement` until it is closed.
  Table& substitute(std::string_view name, Table replacement);

  /// Lets go of the shared opening and the copy in memory, before exclusive use or after the file changed.
  void close(std::string_view name);
  void closeAll();

 private:
  struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  using Tables = std::unordered_map<std::string, std::shared_ptr<Table>, NameHash, std::equal_to<>>;

  Clock& clock_;
  std::filesystem::path folder_;
  Tables shared_;
  Tables references_;
};

}  // namespace rvde
