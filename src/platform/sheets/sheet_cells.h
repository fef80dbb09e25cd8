#pragma once

// What the writers of this folder share: a row's cell, and a cell as text.

#include <string>
#include <vector>

#include "platform/sheets/sheet.h"

namespace rvde {

/// Null where the row is shorter than the columns.
const Value& cellOf(const std::vector<Value>& row, std::size_t column);

/// Numbers with `decimals` places where that is 0 or more; dates as "12/26/2026", a blank one empty; logical
/// values "T" and "F"; null empty.
std::string cellText(const Value& value, int decimals = -1);

std::string delimitedBytes(const Sheet& sheet, char separator);
std::string htmlBytes(const Sheet& sheet);
std::string difBytes(const Sheet& sheet);
std::string sylkBytes(const Sheet& sheet);
std::string workbookBytes(const Sheet& sheet);

}  // namespace rvde
