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

/// What became of one order of a file.
struct Receipt {
  std::string holdNumber;

  /// A file received again, with the same rows: the order was held already, under `holdNumber`.
  bool heldBefore = false;

  /// The hold that an earlier file of the same name made of the order with other rows, as a dealer's
  /// corrected export has; empty when there is none.
  std::string differsFrom;

  /// "Held as EDT order 6", and which of the two above it is.
  std::string told() const;
};

/// Puts each order of each file into the hold tables of the session's plant, under the next hold number. Its
/// stamp becomes "(" + the dealer's order number + ")-" + the file's name without its extension, and its
/// status the sender's, with "*IA*-" before it when its dealer is missing or inactive. An order sent without
/// a plant, as every dealer's is, becomes the session's plant's. The rows of one file stay apart from
/// another's that holds the same order number; an order that a file of the same name put there before, and
/// that the hold tables still hold with the same rows, is held once, under its number. The four hold tables
/// are stored in one transaction: it throws, and holds nothing of any file, when a file is damaged or holds
/// no order, or they cannot be stored.
std::vector<Receipt> receiveEdtFiles(Session& session, std::span<const std::filesystem::path> files);

/// The same, answering only the hold numbers.
std::vector<std::string> receiveEdtOrders(Session& session, std::span<const std::filesystem::path> files);

/// The same for the plant installation that `rvde-sample plant` made in `root`, whose system settings give
/// its plant code.
std::vector<Receipt> receiveEdtFiles(const std::filesystem::path& root,
                                     std::span<const std::filesystem::path> files);
std::vector<std::string> receiveEdtOrders(const std::filesystem::path& root,
                                          std::span<const std::filesystem::path> files);

}  // namespace sample
}  // namespace rvde
