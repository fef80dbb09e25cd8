#pragma once

// What the shop-floor stations record through this program's routines: scans and their like in the scan log
// `ktrscanlog`, commands for the reporting server in the queue `sqlpushcom`, and the narrative of an error
// that ends a station's program. Nothing in this program calls them but the error handler; the stations do.

#include <optional>
#include <string>

#include "platform/base/date.h"
#include "platform/tables/table.h"

namespace rvde {

class Session;

/// One call of the scan log. `row` is the row the scan is about, read by its fields' names; trailing
/// arguments left out count as empty.
struct ScanLogEntry {
  std::string keyword;
  std::optional<Row> row;
  std::string logKind;
  std::string direction;
  std::optional<std::string> narrative;
  std::optional<std::string> success;
  std::string callingProject;
};

/// Where the station's program stands when it calls.
struct ShopFloorPosition {
  /// The program running at the top level.
  std::string program;

  /// The table it has selected, and the number of that table's current row.
  std::string selectedAlias;
  RowNumber selectedRecord = 0;

  /// The current rows of the production detail table, the short list and the push queue.
  std::optional<Row> unit;
  std::optional<Row> shortList;
  std::optional<Row> pushCommand;
};

/// Appends one row to the scan log, filled by the first rule that the keyword and the log kind match, and
/// commits it; a call that matches no rule leaves a blank row. The log as the program has it open is used,
/// else it is opened for the call. Nothing is written under "TARNVALE", nor when keyword, narrative and
/// direction are all blank.
void postktrscanlog(const Session& session, const ScanLogEntry& entry,
                    const ShopFloorPosition& position = {});

/// One command for the reporting server.
struct PushCommand {
  std::string command;
  std::string detail;
  Date batchDate;
  int batchNumber = 0;
  int binNumber = 0;
  std::string serial;
  std::string toDepartment;
  std::string reason;
  /// The scanner's; the queue has no place for it.
  std::string gunId;
  std::string tagId;
  std::string employeeId;
  DateTime time;
};

/// Appends the command to the queue and commits it, over what others stored meanwhile. The queue as the
/// program has it open is used, else it is opened for the call and closed again.
void postsqlpushcom(const Session& session, const PushCommand& command);

/// What the station's error routine is given.
struct SystemError {
  int number = 0;
  std::string message;
  std::string sourceLine;
  std::string program;
  int lineNumber = 0;
};

/// The narrative of the error: what failed and where, and the batch, bin and row of each production table the
/// program stood on.
std::string errorNarrative(const SystemError& error, const ShopFloorPosition& position);

/// The station's error routine: writes the narrative to the scan log, closes every table and ends the
/// program.
[[noreturn]] void posterror(const Session& session, const SystemError& error,
                            const ShopFloorPosition& position);

}  // namespace rvde
