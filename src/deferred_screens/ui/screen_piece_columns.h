#pragma once

// The columns of a grid of screen pieces, which the tracking form shows.

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/forms/data_grid.h"

namespace rvde {

/// Only the tick can be changed. `tickAll` runs when the tick column's heading, the picture `tickHeading`, is
/// clicked.
std::vector<forms::DataColumn> gridkxwds(const std::filesystem::path& tickHeading,
                                         std::function<void()> tickAll);

/// The EDI file and date columns, where a right click offers to clear them.
inline constexpr int kFirstEdiColumn = 11;

}  // namespace rvde
