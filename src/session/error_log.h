#pragma once

// The error tables of the data directory, which the plant's IT people read.

#include <optional>
#include <string>
#include <string_view>

#include "platform/tables/row.h"

namespace rvde {

class Session;

/// Adds a row to `rvde_err`. When that cannot be done, nothing is logged.
void logError(const Session& session, std::string_view program, std::string_view narrative);

/// A fault that the program cannot go on from.
struct FatalFault {
  int code = 0;
  std::string message;

  /// What was being done, and where in the program.
  std::string statement;
  std::string routine;
  int line = 0;
};

/// The rows that were being worked on at the time.
struct RowsInHand {
  /// The table at fault, when one is known, and its row.
  std::string tableName;
  RowNumber rowNumber = 0;

  std::optional<Row> header;
  std::optional<Row> line;
  std::optional<Row> unit;
  std::optional<Row> accessory;
  std::optional<Row> productionDetail;
  std::optional<Row> material;
};

/// Each tells the story in an error table, this program's or the purchase-order and invoice program's, and
/// ends the program without a commit.
// Mends: the costing run calls neither, though it is the one run that reports its faults to them: ending the
// program at once would lose the order edit whose save ran the costing. It tells its fault with
// `logProgramFault` or `logPurchasingFault`, and the save fails and keeps the edit.
[[noreturn]] void posterror_rvde(const Session& session, const FatalFault& fault, const RowsInHand& rows);
[[noreturn]] void posterror_rvpoinv(const Session& session, const FatalFault& fault, const RowsInHand& rows);

/// The story that `posterror_rvde` tells, in this program's table, for a fault that the caller answers
/// itself.
void logProgramFault(const Session& session, const FatalFault& fault, const RowsInHand& rows);

/// Tells the story in the purchase-order and invoice program's table, for a fault that the caller answers
/// itself, such as a costing run that fails a save.
void logPurchasingFault(const Session& session, const FatalFault& fault, const RowsInHand& rows);

}  // namespace rvde
