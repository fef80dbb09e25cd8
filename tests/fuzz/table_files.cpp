// A table's files as another program may have left them: a .dbf, with or without its .fpt and its .cdx.
// The table is opened, every row and field is read, and every tag is walked both ways. Only TableError may
// come out.
//
// An input is a byte that says which companions there are, the sizes of the .dbf and the .fpt in four bytes
// each, and then the three files one after the other.

#include <filesystem>

#include "fuzzed_bytes.h"
#include "platform/tables/table.h"
#include "scratch_files.h"

namespace rvde::fuzz {
namespace {

namespace fs = std::filesystem;

const fs::path& folder() {
  static const ScratchFolder scratch("tables");
  return scratch.path();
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
