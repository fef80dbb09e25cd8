#pragma once

// The transfer database on a removable drive, and the order text file of the EDT format.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/tables/table.h"

namespace rvde {

class OpenOrder;
class OrderTables;
class Session;

/// Asks for the folder of a transfer database, refusing one inside the program's folder and offering to
/// make an empty one with the layouts of `orders`. Nothing when none is chosen. The folder ends in a
/// separator.
std::optional<std::filesystem::path> comfindtrdb(const OrderTables& orders,
                                                 const std::filesystem::path& previous);

/// Brings the four transfer tables of the folder to the layout that every version since can read, and
/// closes them again. False for an empty folder, or when a table is missing or cannot be read, after
/// saying so. A fault in the midst of changes ends the program.
[[nodiscard]] bool update_tr_tables(const Session& session, const std::filesystem::path& folder);

/// The four tables of a transfer database, opened for this workstation alone while an order is copied.
/// They have no tags, so their rows are found by scanning.
struct TransferDatabase {
  /// Throws TableError when a table is missing or someone else has it open.
  static TransferDatabase open(const Session& session, const std::filesystem::path& folder);

  Table headers;
  Table lines;
  Table units;
  Table accessories;
};

/// Copies the order into the transfer database of the folder ("OUT") or from it ("IN"), where `source`
/// says whether it is a quote. An IN copies the transfer database's order `orderNumber` into the order's
/// tables, pending, with new numbers. A text that is not empty when it was copied.
std::string comtranrec(const OpenOrder& order, const std::filesystem::path& folder, std::string_view source,
                       std::string_view direction, std::string_view orderNumber, std::string_view pono,
                       std::string_view jobname);

/// Writes the order as the EDT text file at `file`, its references being the dealer's order number. True
/// when the file was written.
[[nodiscard]] bool writetransferdatatotextfile(const OpenOrder& order, const std::filesystem::path& file);

}  // namespace rvde
