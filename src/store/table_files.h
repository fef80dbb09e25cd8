#pragma once

// A table is several files with one stem: rows, memos and index. They are only of use together.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/tables/table.h"

namespace rvde {

using FileSet = std::vector<std::filesystem::path>;

/// The files in sets of one stem, in the order of the stems.
std::vector<FileSet> setsByStem(const FileSet& files);

/// Whether the name is that of a copy that someone has left in a data directory: "kxwom (2).dbf".
bool isStrayCopy(std::string_view name);

/// Whether `source` exists, and `target` is missing or was written earlier.
bool isNewerFile(const std::filesystem::path& source, const std::filesystem::path& target);

/// Holds a table while its files are copied or replaced. A missing or damaged one has no users to keep out,
/// and gives nothing. One that is in use throws TableError.
std::optional<Table> claimTable(const std::filesystem::path& table, const OpenOptions& options);

/// Copies one set into `folder`, with its dates. All are copied aside first, so that a failure leaves the
/// older set whole. Throws FileError, or TableError when the table is in use here or exclusively there.
void copyTogether(const FileSet& files, const std::filesystem::path& folder);

}  // namespace rvde
