#pragma once

// What the harnesses of table files need around them: a folder of the process's own, the input's files put
// into it, and every row of a table read whole.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/tables/table.h"

namespace rvde::fuzz {

/// A folder of this process's own, named for its harness, which goes when the process ends.
class ScratchFolder {
 public:
  explicit ScratchFolder(std::string_view harness)
      : path_(std::filesystem::temp_directory_path() /
              ("rvde-fuzz-" + std::string(harness) + "-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Writes the file, or takes it away when the input holds none.
inline void put(const std::filesystem::path& file, std::string_view bytes, bool wanted) {
  std::filesystem::remove(file);
  if (!wanted) return;
  std::ofstream stream(file, std::ios::binary);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline void readWhole(const Row& row) {
  for (int column = 0; column < static_cast<int>(row.layout().fields().size()); ++column) {
    (void)row.valueAt(column).shown();
  }
}

inline void walk(const Rows& rows) {
  for (const Row& row : rows) readWhole(row);
}

}  // namespace rvde::fuzz
