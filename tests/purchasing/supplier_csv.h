#pragma once

// A supplier's file as the supplier's own import reads it: Python's csv, in Windows-1252.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/programs.h"
#include "support/project_folders.h"

namespace rvde {

using CsvRows = std::vector<std::vector<std::string>>;

/// Every row with its fields, the header first, in UTF-8. A file that Python cannot read gives one row
/// holding the problem.
inline CsvRows readSupplierCsv(const std::filesystem::path& file) {
  const ScratchFolder scratch;
  const std::filesystem::path script = scratch / "read.py";
  const std::filesystem::path out = scratch / "out.txt";
  writeFile(script,
            "import csv, sys\n"
            "with open(sys.argv[1], newline='', encoding='cp1252') as f:\n"
            "    rows = list(csv.reader(f))\n"
            "with open(sys.argv[2], 'w', encoding='utf-8', newline='') as o:\n"
            "    for r in rows:\n"
            "        o.write('\\x1f'.join(r) + '\\x1e')\n");
  const StartResult read =
      SystemPrograms().run({"/usr/bin/python3", {script.string(), file.string(), out.string()}});
  if (!read) return {{read.problem}};
  CsvRows rows;
  for (const std::string& line : split(readFile(out), '\x1e')) {
    if (!line.empty()) rows.push_back(split(line, '\x1f'));
  }
  return rows;
}

/// The fields of one column, header and all.
inline std::vector<std::string> csvColumn(const CsvRows& rows, size_t column) {
  std::vector<std::string> fields;
  for (const auto& row : rows) fields.push_back(column < row.size() ? row[column] : "<none>");
  return fields;
}

/// "serial=value" of each row of a table, as the shop floor reads it with dbfread.
inline std::vector<std::string> storedColumn(const std::filesystem::path& table, const std::string& key,
                                             const std::string& column) {
  const ScratchFolder folder;
  const std::filesystem::path out = folder / "rows.txt";
  const StartResult read = SystemPrograms().run(
      {"/usr/bin/python3",
       {(sourceFolder() / "tests/support/readers/read_table.py").string(), table.string(), out.string()}});
  if (!read) return {read.problem};
  const std::vector<std::string> lines = words(readFile(out), "\n");
  const std::vector<std::string> names = split(lines.at(0), '|');
  const auto at = [&](const std::string& name) {
    return static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
  };
  std::vector<std::string> values;
  for (size_t row = 1; row < lines.size(); ++row) {
    const std::vector<std::string> cells = split(lines[row], '|');
    values.push_back(trim(cells.at(at(key))) + "=" + trim(cells.at(at(column))));
  }
  return values;
}

}  // namespace rvde
