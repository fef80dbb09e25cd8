#pragma once

// The plant's receiving, which lies outside the program: the EDT files that dealers send become orders in
// the hold tables, where the plant reviews and posts them.

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace rvde {

class Session;

namespace sample {

/// Puts each order of each file into the hold tables of the session's plant, under the next hold number. Its
/// stamp becomes "(" + the dealer's order number + ")-" + the file's name without its extension, and its
/// status the sender's, with "*IA*-" before it when its dealer is missing or inactive. An order sent without
/// a plant, as every dealer's is, becomes the session's plant's. The rows of one file stay apart from
/// another's that holds the same order number; an order that a file received before still holds is held
/// once, under its number. Answers the hold numbers. The four hold tables are stored in one transaction: it
/// throws, and holds nothing of any file, when a file is damaged or holds no order, or they cannot be stored.
std::vector<std::string> receiveEdtOrders(Session& session, std::span<const std::filesystem::path> files);

/// The same for the plant installation that `rvde-sample plant` made in `root`, whose system settings give
/// its plant code.
std::vector<std::string> receiveEdtOrders(const std::filesystem::path& root,
                                          std::span<const std::filesystem::path> files);

}  // namespace sample
}  // namespace rvde
