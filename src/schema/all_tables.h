#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "platform/tables/table.h"

namespace rvde {

/// The tables that every data directory is shipped with.
std::span<const TableDefinition* const> shippedTables();

/// The tables of a hold folder, in which received orders wait.
std::span<const TableDefinition* const> holdTables();

/// The definition of any table, by its name in any letter case; null when there is none.
const TableDefinition* definitionOf(std::string_view name);

/// Makes an empty table in its current layout and opens it. It replaces a table of that name.
Table createTable(const std::filesystem::path& folder, const TableDefinition& definition,
                  const OpenOptions& options = {});

}  // namespace rvde
