// A damaged table as the database maintenance hands it to the repair tool: a .dbf, with or without its
// .fpt and its .cdx, cut short, overwritten or lost. The repair never throws. Asked only to look, it leaves
// the files as any opening of the table would: that settles a write that was cut off, and nothing more. A
// mend that it calls whole leaves a table that opens, reads every row and walks every tag, and that a
// second repair finds nothing wrong with.
//
// An input is a byte of choices (bit 0: only look; bit 1: copy the files aside first; the bits above: how
// many rows at the end may be dropped), the byte, the sizes and the three files that the table harness
// takes.

#include "platform/tables/table_repair.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzzed_bytes.h"
#include "fuzzed_table.h"
#include "platform/tables/table.h"
#include "scratch_files.h"

namespace rvde::fuzz {
namespace {

namespace fs = std::filesystem;

void require(bool holds) {
  if (!holds) std::abort();
}

const fs::path& folder() {
  static const ScratchFolder scratch("repair");
  return scratch.path();
}

/// The bytes of a file, or nothing at all when it is not there.
std::optional<std::string> contentsOf(const fs::path& file) {
  if (!fs::exists(file)) return std::nullopt;
  std::ifstream stream(file, std::ios::binary);
  return std::string{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

struct TableBytes {
  std::optional<std::string> rows;
  std::optional<std::string> memos;
  std::optional<std::string> index;

  bool operator==(const TableBytes&) const = default;
};

TableBytes bytesOf(const fs::path& table) {
  return {contentsOf(table), contentsOf(fs::path(table).replace_extension(".fpt")),
          contentsOf(fs::path(table).replace_extension(".cdx"))};
}

/// Throws TableError where the table is still damaged.
void readAll(const fs::path& file) {
  const Table table = Table::open(file, {.exclusive = true});
  walk(table.rows().includingDeleted());
  for (const Tag& tag : table.tags()) {
    walk(table.rows(tag));
    walk(table.rows(tag).backwards());
  }
  table.verify();
}

/// The files as they are once the table has been opened and looked at.
TableBytes openedOnce(const fs::path& table) {
  const fs::path opened = folder() / "opened";
  fs::remove_all(opened);
  fs::create_directories(opened);
  for (const char* extension : {".dbf", ".fpt", ".cdx"}) {
    const fs::path file = fs::path(table).replace_extension(extension);
    if (fs::exists(file)) fs::copy_file(file, opened / file.filename());
  }
  try {
    Table::open(opened / table.filename(), {.exclusive = true}).verify();
  } catch (const TableError&) {
  }
  return bytesOf(opened / table.filename());
}

bool readsWhole(const fs::path& file) {
  try {
    readAll(file);
    return true;
  } catch (const TableError&) {
    return false;
  }
}

}  // namespace
}  // namespace rvde::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rvde;
  using namespace rvde::fuzz;
  FuzzedBytes input(data, size);
  const unsigned choices = input.byte();
  const unsigned companions = input.byte();
  const std::uint32_t rowBytes = input.word();
  const std::uint32_t memoBytes = input.word();
  const fs::path table = folder() / "damaged.dbf";
  put(table, input.text(rowBytes), true);
  put(folder() / "damaged.fpt", input.text(memoBytes), companions & 1);
  put(folder() / "damaged.cdx", input.rest(), companions & 2);
  const fs::path copies = folder() / "found";
  fs::remove_all(copies);

  const RepairOptions options{.copiesFolder = (choices & 2) ? copies : fs::path(),
                              .mend = (choices & 1) == 0,
                              .rowsAtRisk = static_cast<int>(choices >> 2),
                              .knownTags = kTags};
  const TableBytes looked = options.mend ? TableBytes() : openedOnce(table);
  const RepairReport report = repairTable(table, options);
  if (!options.mend) {
    require(bytesOf(table) == looked);
    return 0;
  }
  if (!report.isWhole()) return 0;
  require(readsWhole(table));
  const RepairReport again = repairTable(table, {.knownTags = kTags});
  require(again.isWhole() && again.done.empty() && again.dropped.empty());
  return 0;
}
