#pragma once

#include <filesystem>

namespace rvde {

/// Deletes a table and every other file of its name, whatever the extension. Throws TableError, having
/// deleted nothing, when the table is in use.
void eraseTableFiles(const std::filesystem::path& table);

enum class CopyTags { Yes, No };

/// Makes `copy` a table without rows that has the fields of `model` as it now lies on the disk.
void createEmptyCopy(const std::filesystem::path& model, const std::filesystem::path& copy, CopyTags tags);

}  // namespace rvde
