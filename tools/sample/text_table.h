#pragma once

// The sample's tables are written as text, one file each in sample/:
//
//     # A comment.
//     fdealerno | fcompany     | factive | fdateadd
//     DEMO      | Demo Windows | T       | 03/15/2021
//
//     + fdealerno | femailcon
//     DEMO        | orders@demo.example\r
//
// The first line names the fields. An empty or missing cell leaves its field blank. A line of names that
// begins with "+" adds fields to the rows above: each line below it goes to the rows that have its first
// cell (or any of several, with commas between), or to all rows for "*".
// In a cell, `\r` is a line end, `\s` a blank, `\|` a bar and `\\` a backslash.

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "platform/tables/table.h"

namespace rvde::sample {

/// The folder sample/ of the checkout that this was built from.
std::filesystem::path sampleFolder();

/// The rows of a text table, detached. A fault throws std::runtime_error, which names the file and the line.
std::vector<Row> readTextTable(const std::filesystem::path& file, const Layout& layout);

/// The rows of sample/`name`.txt; none when there is no such file.
std::vector<Row> sampleRows(std::string_view name, const Layout& layout);
std::vector<Row> sampleRows(const TableDefinition& definition);

/// Makes a table in `folder` with those rows, or with its sample rows. It replaces a table of that name.
void writeTable(const std::filesystem::path& folder, const TableDefinition& definition,
                std::span<const Row> rows);
void writeSampleTable(const std::filesystem::path& folder, const TableDefinition& definition);

}  // namespace rvde::sample
