#pragma once

#include <filesystem>

namespace rvde {

/// Lists a table's fields, and lets the user add, rename and retype them. It needs exclusive use of the
/// table, and throws TableError without. Each change is made at once.
void modifyStructure(const std::filesystem::path& file);

}  // namespace rvde
