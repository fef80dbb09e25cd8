#pragma once

// Merging the orders of one database into another, each under a new number from the other's counters.

#include <filesystem>

namespace rvde {

class Session;

enum class MergedOrders { Quotes = 1, WorkOrders = 2, Both = 3, None = 4 };

/// Copies the chosen orders of `from` into `to`, and with `dealers` the dealers and their settings that `to`
/// lacks. Nothing reaches `to` before the user confirms at the end, and then all of it or none: the numbers
/// it drew are spent either way. A header names the order it came from in its dealer order number and its
/// notes. False when `to` has no system settings, is `from` itself, or what was confirmed could not be
/// stored; true otherwise, also when the user declined.
[[nodiscard]] bool commergeorderdata(Session& session, const std::filesystem::path& from,
                                     const std::filesystem::path& to, MergedOrders which, bool dealers);

}  // namespace rvde
