// A whole EDT file as a plant receives it from a dealer's program, read into a set of order tables. Reading
// never throws. A file with a record that is not whole adds no row at all; any other adds one row for each
// record of a known table, and no character field of those rows still holds an escape of the file: every
// "~" and "^" has become the line break it stands for.
//
// The input is the file.

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "edt/edt_text.h"
#include "edt/order_text_import.h"
#include "fuzzed_bytes.h"
#include "platform/base/clock.h"
#include "platform/base/text.h"
#include "platform/base/unattended_prompts.h"
#include "platform/os/programs.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde::fuzz {
namespace {

namespace fs = std::filesystem;

void require(bool holds) {
  if (!holds) std::abort();
}

/// One session for the whole run, and a file of this process's own that goes when the process ends.
struct Desk {
  UnattendedPrompts prompts{UnattendedPrompts::Answers::No};
  SystemClock clock;
  SystemPrograms programs;
  Session session{prompts, clock, programs};
  fs::path file = fs::temp_directory_path() / ("rvde-fuzz-received-" + std::to_string(getpid()) + ".txt");

  Desk() = default;
  Desk(const Desk&) = delete;
  Desk& operator=(const Desk&) = delete;
  ~Desk() {
    std::error_code ignored;
    fs::remove(file, ignored);
  }
};

Desk& desk() {
  static Desk desk;
  return desk;
}

void put(const fs::path& file, std::string_view bytes) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

int recordsIn(std::string_view file) {
  int records = 0;
  for (const std::string& line : split(file, '\n')) {
    if (readEdtRecord(line).target != EdtTarget::None) ++records;
  }
  return records;
}

bool holdsEscape(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return c == '~' || c == '^'; });
}

/// Every character field of the row has its line breaks back.
void requireEscapesTakenBack(const Row& row) {
  const std::span<const Field> fields = row.layout().fields();
  for (size_t column = 0; column < fields.size(); ++column) {
    if (fields[column].type != FieldType::Text) continue;
    const Value value = row.valueAt(static_cast<int>(column));
    if (!value.isNull()) require(!holdsEscape(value.text()));
  }
}

int rowCount(const OrderTables& tables) {
  int count = 0;
  for (const Table* table : {&tables.headers(), &tables.lines(), &tables.units(), &tables.accessories()}) {
    count += table->rows().count();
  }
  return count;
}

}  // namespace
}  // namespace rvde::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rvde;
  using namespace rvde::fuzz;
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  put(desk().file, file);
  const OrderTables tables = OrderTables::scratch(desk().session);
  const ImportedRows added = importOrderText(tables, desk().file);
  if (!added.damage.empty()) {
    require(rowCount(tables) == 0);
    return 0;
  }
  const int addedRows = static_cast<int>(added.headers.size() + added.lines.size() + added.units.size() +
                                         added.accessories.size());
  require(addedRows == recordsIn(file));
  require(rowCount(tables) == addedRows);
  for (const auto* rows : {&added.headers, &added.lines, &added.units, &added.accessories}) {
    for (const Row& row : *rows) requireEscapesTakenBack(row);
  }
  return 0;
}
