// A table's files as another program may have left them: a .dbf, with or without its .fpt and its .cdx.
// The table is opened, every row and field is read, and every tag is walked both ways. Only TableError may
// come out.
//
// An input is a byte that says which companions there are, the sizes of the .dbf and the .fpt in four bytes
// each, and then the three files one after the other.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fuzzed_bytes.h"
#include "platform/tables/table.h"

namespace rvde::fuzz {
namespace {

namespace fs = std::filesystem;

/// A folder of this process's own, which goes when the process ends.
class Scratch {
 public:
  Scratch() : path_(fs::temp_directory_path() / ("rvde-fuzz-tables-" + std::to_string(getpid()))) {
    fs::create_directories(path_);
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

const fs::path& folder() {
  static const Scratch scratch;
  return scratch.path();
}

void put(const fs::path& file, std::string_view bytes, bool wanted) {
  fs::remove(file);
  if (!wanted) return;
  std::ofstream stream(file, std::ios::binary);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void readWhole(const Row& row) {
  for (int column = 0; column < static_cast<int>(row.layout().fields().size()); ++column) {
    (void)row.valueAt(column).shown();
  }
}

void walk(const Rows& rows) {
  for (const Row& row : rows) readWhole(row);
}

void readAll(const fs::path& file) {
  const Table table = Table::open(file);
  walk(table.rows().includingDeleted());
  for (RowNumber number = 1; number <= table.rowCount(); ++number) readWhole(table.row(number));
  for (const Tag& tag : table.tags()) {
    walk(table.rows(tag));
    walk(table.rows(tag).backwards());
  }
  table.verify();
}

}  // namespace
}  // namespace rvde::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rvde::fuzz;
  FuzzedBytes input(data, size);
  const unsigned companions = input.byte();
  const std::uint32_t rowBytes = input.word();
  const std::uint32_t memoBytes = input.word();
  const fs::path table = folder() / "fuzzed.dbf";
  put(table, input.text(rowBytes), true);
  put(folder() / "fuzzed.fpt", input.text(memoBytes), companions & 1);
  put(folder() / "fuzzed.cdx", input.rest(), companions & 2);
  try {
    readAll(table);
  } catch (const rvde::TableError&) {
  }
  return 0;
}
