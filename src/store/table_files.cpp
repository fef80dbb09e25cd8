#include "store/table_files.h"

#include <algorithm>
#include <map>

#include "platform/base/on_leaving.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

fs::path asideIn(const fs::path& folder, const fs::path& file) {
  return folder / (".copying-" + file.filename().native());
}

/// The date of the .dbf says whether a set is current, so after an interruption it must be the one to lag.
FileSet withRowsLast(FileSet files) {
  std::stable_partition(files.begin(), files.end(), [](const fs::path& file) {
    return !sameTextAnyCase(textOfPath(file.extension()), ".dbf");
  });
  return files;
}

void swapIn(const fs::path& aside, const fs::path& target) {
  std::error_code error;
  fs::rename(aside, target, error);
  if (error) throw FileError(target, "could not be replaced: " + error.message() + ".");
}

}  // namespace

std::vector<FileSet> setsByStem(const FileSet& files) {
  std::map<std::string, FileSet> byStem;
  for (const fs::path& file : files) byStem[lower(textOfPath(file.stem()))].push_back(file);

  std::vector<FileSet> sets;
  for (auto& [stem, set] : byStem) sets.push_back(std::move(set));
  return sets;
}

bool isStrayCopy(std::string_view name) {
  constexpr size_t kLongestName = 19;
  return contains(name, "(") || name.size() > kLongestName;
}

bool isNewerFile(const fs::path& source, const fs::path& target) {
  // A missing file has no date, which counts as the earliest.
  return fileDate(source) > fileDate(target);
}

std::optional<Table> claimTable(const fs::path& table, const OpenOptions& options) {
  if (!Table::exists(table)) return std::nullopt;
  try {
    return Table::open(table, options);
  } catch (const TableError& fault) {
    if (fault.kind() == TableError::Kind::InUse) throw;
    return std::nullopt;
  }
}

void copyTogether(const FileSet& files, const fs::path& folder) {
  if (files.empty()) return;
  const fs::path home = inAnyCase(folder);
  const fs::path rows = fs::path(files.front()).replace_extension(".dbf");
  // Someone who has the source to himself may be rebuilding it, and whoever had the target open would go on
  // writing to the replaced file.
  const std::optional<Table> source = claimTable(rows, {});
  const std::optional<Table> target = claimTable(home / rows.filename(), {.exclusive = true});

  const OnLeaving tidyUp([&] {
    std::error_code ignored;
    for (const fs::path& file : files) fs::remove(asideIn(home, file), ignored);
  });
  for (const fs::path& file : files) {
    if (folderExists(home / file.filename())) throw FileError(home / file.filename(), "is a folder.");
    copyFile(file, asideIn(home, file));
  }
  for (const fs::path& file : withRowsLast(files))
    swapIn(asideIn(home, file), inAnyCase(home / file.filename()));
}

}  // namespace rvde
