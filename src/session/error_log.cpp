/*
 * Turns a fault and the rows being worked on into a text, and appends it as one row to an error
 * table. There are two tables, this program's and the purchasing program's, each with its own
 * choice of rows to describe. For either, one function logs and returns to its caller, and another
 * logs and then ends the program.
 */
#include "session/error_log.h"

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/os/machine.h"
#include "schema/error_logs.h"
#include "schema/order_fields.h"
#include "schema/production.h"
#include "session/session.h"

namespace rvde {
namespace {

// A table fault met while logging goes to the prompts' log and is not passed on. The functions
// that end the program rely on this: a missing or locked error table must not keep them from
// reaching `endProgram`. Exceptions of other types still pass through.
void appendError(const Session& session, const TableDefinition& definition, std::string_view program,
                 std::string_view narrative) {
  try {
    Table errors = session.open(definition);
    Row error(errors.layout());
    error.set(rvde_err::fdatetime, session.clock().now());
    error.set(rvde_err::fprogram, program);
    error.set(rvde_err::fnarrative, narrative);
    errors.append(error);
  } catch (const TableError& fault) {
    session.prompts().log(fault.what());
  }
}

/// The story of a fatal fault, told line by line.
class Narrative {
 public:
  // Lines appear in the order of the calls, so the fault itself always heads the story. Without a
  // table name the two lines about the selected table are left out, and rows can still be added
  // afterwards.
  Narrative(const FatalFault& fault, const RowsInHand& rows) {
    add(fmt::format("System Error Code: {}", fault.code));
    add("System Error Code Message: " + fault.message);
    add("Syntax where the error occured: " + fault.statement);
    add("Program Name where the error occured: " + fault.routine);
    add(fmt::format("Program Line Number where the error occured: {}", fault.line));
    add("");
    if (rows.tableName.empty()) return;
    add("Currently selected Alias at time of error: " + upper(rows.tableName));
    add(fmt::format("Currently selected record in Alias at time of error: {}", rows.rowNumber));
  }

  // Takes a key that is already text, for rows that no single field identifies. With "KXWOWD" and
  // "batch data" the first line begins "KXWOWD batch data at time of error: ".
  void addRow(std::string_view table, std::string_view keyName, std::string_view key, const Row& row) {
    add(fmt::format("{} {} at time of error: {}", table, keyName, key));
    add(fmt::format("{} active record number at time of error: {}", table, row.number()));
  }

  // A row that was not in hand adds no lines, so callers can pass every optional row without
  // testing it.
  void addRow(std::string_view table, std::string_view keyName, const TextField& key,
              const std::optional<Row>& row) {
    if (row) addRow(table, keyName, (*row)[key], *row);
  }

  void addOrder(const RowsInHand& rows) {
    addRow("KXWOM", "Work Order Number", fwkorderno, rows.header);
    addRow("KXWOT", "Serial Number", fserialno, rows.line);
    addRow("KXWOW", "Serial Number 2", fserialno2, rows.unit);
  }

  // The closing line is added to the returned copy only, so calling this twice does not repeat it
  // in the story.
  std::string text() const { return text_ + "\r\nGood Luck!"; }

 private:
  void add(const std::string& line) { text_ += line + "\r\n"; }

  std::string text_;
};

// Joins the three fields into one key, as `addRow` has room for a single one.
std::string batchData(const Row& detail) {
  return fmt::format("{} {} {}", detail[kxwowd::fbatchdate].digits(), detail[kxwowd::fbatchno],
                     detail[kxwowd::fbinno]);
}

}  // namespace

void logError(const Session& session, std::string_view program, std::string_view narrative) {
  appendError(session, rvde_err::table, program, narrative);
}

// The logging has to come first, because `endProgram` does not come back.
void posterror_rvde(const Session& session, const FatalFault& fault, const RowsInHand& rows) {
  logProgramFault(session, fault, rows);
  session.endProgram();
}

void logProgramFault(const Session& session, const FatalFault& fault, const RowsInHand& rows) {
  Narrative narrative(fault, rows);
  narrative.addOrder(rows);
  narrative.addRow("KXWAC", "Serial Number", fserialno, rows.accessory);
  // The program file's own name, so that a copy started under a longer name is told apart.
  logError(session, upper(runningProgram().filename().string()), narrative.text());
}

void posterror_rvpoinv(const Session& session, const FatalFault& fault, const RowsInHand& rows) {
  logPurchasingFault(session, fault, rows);
  session.endProgram();
}

// The batch is told before the order and the material after it. This goes straight to
// `appendError`, since `logError` always writes to `rvde_err`. The program name is fixed, so the
// row carries it whichever program is running.
void logPurchasingFault(const Session& session, const FatalFault& fault, const RowsInHand& rows) {
  Narrative narrative(fault, rows);
  if (const auto& detail = rows.productionDetail) {
    narrative.addRow("KXWOWD", "batch data", batchData(*detail), *detail);
  }
  narrative.addOrder(rows);
  narrative.addRow("KXWTXN", "Serial Number 2", fserialno2, rows.material);
  appendError(session, rvpoinv_err::table, "RVPOINV.EXE", narrative.text());
}

}  // namespace rvde
