#include "store/table_repair.h"

#include <fmt/core.h>

#include <charconv>

#include "platform/base/clock.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/tables/table_repair.h"
#include "schema/all_tables.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

std::optional<bool> truthOf(std::string_view text) {
  const std::string word = upper(text);
  for (const std::string_view yes : {".T.", "TRUE", "YES", "Y", "1"}) {
    if (word == yes) return true;
  }
  for (const std::string_view no : {".F.", "FALSE", "NO", "N", "0"}) {
    if (word == no) return false;
  }
  return std::nullopt;
}

std::optional<int> countOf(std::string_view text) {
  int count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end != text.data() + text.size() || count < 0) return std::nullopt;
  return count;
}

bool isWithin(const fs::path& path, const fs::path& folder) {
  const fs::path relative = fs::weakly_canonical(path).lexically_relative(fs::weakly_canonical(folder));
  return !relative.empty() && *relative.begin() != "..";
}

std::string logOf(const RepairCall& call, DateTime moment, const RepairReport& report) {
  std::string text = fmt::format("{}  {}\n", moment.sortableText(), call.table.string());
  const auto add = [&](std::string_view label, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) text += fmt::format("  {:<9}{}\n", label, line);
  };
  add("found:", report.found);
  add("did:", report.done);
  add("dropped:", report.dropped);
  text +=
      report.isWhole() ? "  result:  it reads whole\n" : "  result:  NOT repaired: " + report.problem + "\n";
  return text + "\n";
}

}  // namespace

std::optional<RepairCall> repairCallOf(std::span<const std::string_view> arguments) {
  if (arguments.size() != 5 || arguments[0].empty() || arguments[3].empty()) return std::nullopt;
  const std::optional<bool> automatic = truthOf(arguments[1]);
  const std::optional<int> rowsAtRisk = countOf(arguments[2]);
  const std::optional<int> silence = countOf(arguments[4]);
  if (!automatic || !rowsAtRisk || !silence) return std::nullopt;
  return RepairCall{fs::absolute(arguments[0]), *automatic, *rowsAtRisk, fs::absolute(arguments[3]),
                    *silence};
}

fs::path copiesFolderFor(const RepairCall& call, const Clock& clock) {
  fs::path beside = call.log.parent_path();
  // The checks, the backup and the packing go through every table of the data folder.
  const fs::path tables = call.table.parent_path();
  if (isWithin(beside, tables)) beside = tables.parent_path();
  const DateTime now = clock.now();
  const std::string name = "as found " + now.sortableText().substr(0, 10) + " " + now.digits().substr(8);
  fs::path folder = beside / name;
  for (int again = 2; fileExists(folder / call.table.filename()); ++again) {
    folder = beside / fmt::format("{} {}", name, again);
  }
  return folder;
}

RepairOutcome runRepair(const RepairCall& call, const Clock& clock) {
  const TableDefinition* definition = definitionOf(call.table.stem().string());
  const RepairOptions options{.copiesFolder = copiesFolderFor(call, clock),
                              .mend = call.automatic,
                              .rowsAtRisk = call.rowsAtRisk,
                              .knownTags = definition ? definition->tags : std::span<const Tag>()};
  const RepairReport report = repairTable(call.table, options);
  RepairOutcome outcome{report.isWhole(), logOf(call, clock.now(), report)};
  appendToFile(call.log, outcome.logged);
  return outcome;
}

}  // namespace rvde
