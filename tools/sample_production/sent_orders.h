#pragma once

// A dealer's side of the road to the plant: orders entered at a dealer's own installation and written into
// EDT files as the dealer's send writes them.

#include <filesystem>
#include <vector>

#include "sample_entry/unattended_entry.h"

namespace rvde {

/// Makes a dealer installation in `scratch`, enters the orders there as the dealer's ADMIN, and writes each
/// into an EDT file of its own in `scratch`. Answers the files in the orders' order.
std::vector<std::filesystem::path> sendFromDealer(const std::filesystem::path& scratch,
                                                  const std::vector<sample::Job>& orders);

}  // namespace rvde
