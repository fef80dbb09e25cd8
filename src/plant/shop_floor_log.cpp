/*
 * Turns calls from shop-floor stations into appended rows of two tables, the scan log and the push
 * queue, and builds the text of a fatal error. A scan log call passes its guards, reads the clock
 * once, gets the log through OpenedForCall, appends a row and lets ScanLogRow fill it by the
 * entry's keyword and kind before the commit. The push queue takes the same path without guards or
 * rules, copying its fields directly. A TableError in either is written to the session's log and
 * goes no further, so the station can carry on. The error handler sends its narrative through the
 * scan log too, then closes the tables and ends the program.
 */
#include "plant/shop_floor_log.h"

#include <fmt/format.h>

#include "platform/base/text.h"
#include "schema/production.h"
#include "session/commit.h"
#include "session/data_directory.h"
#include "session/session.h"

namespace rvde {
namespace {

namespace log = ktrscanlog;

/// A station of this program's family that keeps no scan log.
constexpr std::string_view kProgramWithoutScanLog = "TARNVALE";

/// The seventeen fields that a unit's scan copies.
constexpr FieldName kUnitFields[] = {"fbatchdate", "fbatchno",  "fbinno",   "fdealerno",  "fwkorderno",
                                     "fitemno",    "fserialno", "fmodelno", "fcolor",     "fhormfsize",
                                     "fvermfsize", "fshipbin",  "fcartloc", "fbcshipped", "fshipfname",
                                     "fdelvsent",  "fbcdeliver"};

/// A date as it is, or text that begins "2027-03-02"; anything else is no date.
std::optional<Date> batchDateOf(const std::optional<Row>& row) {
  // The two empty answers differ: nullopt means there is no row, field or value, while a default
  // Date means a value that is not a date. batchDate() leaves the log's field alone for the first
  // and stores the default Date for the second.
  if (!row || !row->has("fbatchdate")) return std::nullopt;
  const Value value = row->value("fbatchdate");
  if (value.isNull()) return std::nullopt;
  if (value.type() == Value::Type::Date || value.type() == Value::Type::DateTime) return value.date();
  if (value.type() != Value::Type::Text) return Date();
  const std::string& text = value.text();
  // The length is tested before substr, which would throw when `from` lies past the end. Only
  // digits reach stoi, so signs and spaces are refused: "2027-3-02" gives "3-" as its month and
  // ends as a default Date.
  const auto digits = [&](std::size_t from, std::size_t count) -> std::optional<int> {
    if (text.size() < from + count) return std::nullopt;
    const std::string piece = text.substr(from, count);
    if (piece.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoi(piece);
  };
  const std::optional<int> year = digits(0, 4);
  const std::optional<int> month = digits(5, 2);
  const std::optional<int> day = digits(8, 2);
  // A day that was read proves at least ten characters, so the tests before them make text[4] and
  // text[7] valid. Whatever follows the tenth character is ignored, as in "2027-03-02 08:15".
  if (!year || !month || !day || text[4] != '-' || text[7] != '-') return Date();
  return Date(*year, *month, *day);
}

/// Fills the appended row of the log.
class ScanLogRow {
 public:
  // The row and the entry are held by reference and must outlive this object; the time is copied.
  ScanLogRow(Row& logged, const ScanLogEntry& entry, DateTime now)
      : logged_(logged), entry_(entry), now_(now) {}

  // The order matters: the keyword "SQL-ERROR" wins over whatever kind the entry gives. Kinds are
  // compared whole, trimmed and in capitals, so "KXWOWD,SHORTLIST" is a kind of its own and not a
  // list to be split. The calling project matters only to SDSCAN and SDSCRN.
  void fill() {
    const std::string keyword = upper(trim(entry_.keyword));
    const std::string kind = upper(trim(entry_.logKind));
    const bool pulled = upper(trim(entry_.callingProject)) == "PULL";
    if (keyword == "SQL-ERROR") return sqlError();
    if (kind == "KXWOWD,SHORTLIST") return unitAndShortList();
    if (kind == "KXWOWD") return unit("WIND", entry_.row, true);
    if (kind == "KXWDS") return unit("DSCN", entry_.row, false);
    if (kind == "SDSCAN") return pulled ? pulledWindow() : windowScan();
    if (kind == "SDSCRN") return pulled ? pulledScreen() : screenScan();
    if (kind == "SHORTLIST") return shortListed();
    if (kind == "KXWAC") return accessory();
    for (const auto& [code, type] : {std::pair{"PURGE", "PURG"},
                                     {"RESET", "RSET"},
                                     {"STRT", "STRT"},
                                     {"CANX", "CANX"},
                                     {"SYSERR", "SYSERR"}}) {
      // A RESET event leaves the success field as the append made it; the other four store the
      // entry's.
      if (kind == code) return event(type, kind != "RESET");
    }
  }

  // To be set before fill(), since the rule for "KXWOWD,SHORTLIST" takes its rows from here and
  // not from the entry.
  ShopFloorPosition position;

 private:
  // Goes round begin(), so the row gets its type, a fixed "FAIL" whatever success the entry
  // states, and the direction, but no time, keyword or narrative.
  void sqlError() {
    logged_.set(log::frectype, "EROR");
    logged_.set(log::fsuccess, "FAIL");
    direction();
  }

  void unitAndShortList() {
    // The unit part also sets `fsd_id` and writes the keyword and narrative; the short list's
    // fields are added to the same row.
    unit("WIND", position.unit, true);
    logged_.set(log::fsl_id, 0);
    copy(position.shortList, "ftodept");
    copy(position.shortList, "fslreason", "figreason");
    copy(position.shortList, "fpostdttm");
  }

  void unit(std::string_view type, const std::optional<Row>& from, bool withColour) {
    begin(type, true);
    logged_.set(log::fsd_id, 0);
    for (const FieldName name : kUnitFields) {
      // Without colour the log's field is skipped, not blanked as copy() would do for a missing
      // source.
      if (withColour || name != FieldName("fcolor")) copy(from, name);
    }
    keywordAndNarrative();
  }

  void pulledWindow() {
    begin("WIND", true);
    batchDate();
    for (const FieldName name : {"fbatchno", "fbinno", "fshipbin", "fcartloc"}) copy(entry_.row, name);
    keywordAndNarrative();
  }

  /// An accessory scanned before it was batched is marked so in the dealer's place.
  void windowScan() {
    begin("WIND", true);
    logged_.set(log::fsd_id, 0);
    const std::optional<Date> date = batchDateOf(entry_.row);
    // No date and a blank date both count as not batched. The batch and bin numbers are then left
    // unwritten, while the serial number is copied either way.
    if (!date || date->isBlank()) {
      logged_.set(log::fdealerno, "KXWAC");
    } else {
      logged_.set(log::fbatchdate, *date);
      copy(entry_.row, "fbatchno");
      copy(entry_.row, "fbinno");
    }
    copy(entry_.row, "fserialno");
  }

  void pulledScreen() {
    begin("SCRN", true);
    batchDate();
    for (const FieldName name : {"fbatchno", "fbinnostr", "fshipbin", "fcartloc"}) copy(entry_.row, name);
    keywordAndNarrative();
  }

  void screenScan() {
    begin("SCRN", true);
    logged_.set(log::fsd_id, 0);
    batchDate();
    copy(entry_.row, "fbatchno");
    keywordAndNarrative();
  }

  void shortListed() {
    begin("WIND", true);
    logged_.set(log::fsl_id, 0);
    // These come from the entry's own row, unlike the combined rule, which reads both rows of the
    // position.
    for (const FieldName name : {"fbatchdate", "fbatchno", "fbinno", "fwkorderno", "fitemno", "fserialno",
                                 "fmodelno", "fcolor", "fhormfsize", "fvermfsize", "ftodept"}) {
      copy(entry_.row, name);
    }
    copy(entry_.row, "fslreason", "figreason");
    copy(entry_.row, "fpostdttm");
    keywordAndNarrative();
  }

  void accessory() {
    begin("MISC", true);
    logged_.set(log::fsd_id, 0);
    copy(entry_.row, "fwkorderno");
    copy(entry_.row, "fitemno");
    // The log keeps an accessory's model number under `fpartno`.
    copy(entry_.row, "fmodelno", "fpartno");
    for (const FieldName name :
         {"fserialno", "fshipbin", "fcartloc", "fbcshipped", "fdelvsent", "fbcdeliver"}) {
      copy(entry_.row, name);
    }
    keywordAndNarrative();
  }

  void event(std::string_view type, bool withSuccess) {
    begin(type, withSuccess);
    logged_.set(log::fsd_id, 0);
    keywordAndNarrative();
  }

  // Shared start of the rules other than the SQL error. A success that was not given is stored as
  // empty text.
  void begin(std::string_view type, bool withSuccess) {
    logged_.set(log::frectype, type);
    if (withSuccess) logged_.set(log::fsuccess, entry_.success.value_or(""));
    direction();
    logged_.set(log::frectime, now_);
  }

  void direction() { logged_.set(log::fdirection, upper(trim(entry_.direction))); }

  void keywordAndNarrative() {
    logged_.set(log::fkeyword, entry_.keyword);
    logged_.set(log::fnarrative, entry_.narrative.value_or(""));
  }

  void batchDate() {
    const std::optional<Date> date = batchDateOf(entry_.row);
    if (date) logged_.set(log::fbatchdate, *date);
  }

  /// Blank when the row is missing or lacks the field.
  void copy(const std::optional<Row>& from, FieldName to, std::optional<FieldName> name = std::nullopt) {
    // `to` is the log's field and `name` the source's where they differ: "figreason" is filled
    // from "fslreason".
    const FieldName source = name.value_or(to);
    // The field's presence is tested before its null state, and a null source is stored as blank.
    const bool has = from && from->has(source) && !from->isNull(source);
    if (has) {
      logged_.setValue(to, from->value(source));
    } else {
      logged_.setBlank(to);
    }
  }

  // Writes go straight into the appended row; committing it is left to the caller.
  Row& logged_;
  const ScanLogEntry& entry_;
  const DateTime now_;
};

/// The table as the program has it open, or an opening of its own for the call.
class OpenedForCall {
 public:
  // The options apply only when the table is opened here; one already open keeps the mode it has.
  // `table_` may point into `own_`, so the object has to stay where it was built, and the table is
  // good only as long as it lives.
  OpenedForCall(const Session& session, std::string_view name, OpenOptions options) {
    table_ = session.data().tableIfOpen(name);
    if (!table_) table_ = &own_.emplace(session.data().open(name, options));
  }

  Table& operator*() const { return *table_; }

 private:
  std::optional<Table> own_;
  Table* table_ = nullptr;
};

/// "KXWOWD batch data at time of error: 20270302 7 4", then its record number.
void describeRow(std::string& text, std::string_view table, std::string_view numberLabel,
                 const std::optional<Row>& row) {
  // A station that stands on no row of this table adds nothing to the text. The two labels are
  // separate because the lines may spell the table differently, as "SHORTLIST" and "SHORTlist".
  if (!row) return;
  const auto whole = [&](FieldName name) {
    return row->has(name) ? row->value(name).shown() : std::string("0");
  };
  const std::string date = row->has("fbatchdate") ? row->value("fbatchdate").date().digits() : "";
  text += fmt::format("{} batch data at time of error: {} {} {}\r\n", table, date, whole("fbatchno"),
                      whole("fbinno"));
  text += fmt::format("{} active record number at time of error: {}\r\n", numberLabel, row->number());
}

}  // namespace

void postktrscanlog(const Session& session, const ScanLogEntry& entry, const ShopFloorPosition& position) {
  if (sameTextAnyCase(position.program, kProgramWithoutScanLog)) return;
  // All three must be blank for the call to be dropped; a direction alone is enough for a row.
  if (isBlank(entry.keyword) && isBlank(entry.narrative.value_or("")) && isBlank(entry.direction)) return;
  // Read before the table is opened, so time spent on opening or storing does not shift the
  // recorded scan time.
  const DateTime now = session.clock().now();
  try {
    const OpenedForCall scanLog(session, log::table.name, {.buffered = true, .clock = &session.clock()});
    Row logged = (*scanLog).append();
    ScanLogRow filler(logged, entry, now);
    // Has to come before fill(), which may read the position's rows.
    filler.position = position;
    filler.fill();
    if (!postbuffereddata(session, *scanLog))
      session.prompts().log("The scan log kept a row it could not store");
  } catch (const TableError& fault) {
    session.prompts().log(fault.what());
  }
}

void postsqlpushcom(const Session& session, const PushCommand& command) {
  try {
    const OpenedForCall queue(session, sqlpushcom::table.name, {.buffered = true, .clock = &session.clock()});
    Row row = (*queue).append();
    // The command is put in capitals, the detail keeps its letter case, and the serial number is
    // stored untrimmed.
    row.set(sqlpushcom::fcommand, upper(trim(command.command)));
    row.set(sqlpushcom::fdetail, trim(command.detail));
    row.set(sqlpushcom::fbatchdate, command.batchDate);
    row.set(sqlpushcom::fbatchno, command.batchNumber);
    row.set(sqlpushcom::fbinno, command.binNumber);
    row.set(sqlpushcom::fserialno, command.serial);
    row.set(sqlpushcom::ftodept, trim(command.toDepartment));
    row.set(sqlpushcom::fslreason, trim(command.reason));
    row.set(sqlpushcom::ftagid, trim(command.tagId));
    row.set(sqlpushcom::femployid, trim(command.employeeId));
    // The time is the one the command brings, not the session clock's.
    row.set(sqlpushcom::fcommanddt, command.time);
    // One commit and no question: a station appends its command and goes on with the next scan.
    if (!(*queue).commit()) session.prompts().log("The push queue kept a command it could not store");
  } catch (const TableError& fault) {
    session.prompts().log(fault.what());
  }
}

std::string errorNarrative(const SystemError& error, const ShopFloorPosition& position) {
  std::string text;
  text += fmt::format("System Error Code: {}\r\n", error.number);
  text += "System Error Code Message: " + trim(error.message) + "\r\n";
  text += "Syntax where the error occured: " + trim(error.sourceLine) + "\r\n";
  text += "Program Name where the error occured: " + trim(error.program) + "\r\n";
  text += fmt::format("Program Line Number where the error occured: {}\r\n", error.lineNumber);
  text += "\r\n";
  // Without a selected table both lines are left out, the record number included.
  if (!isBlank(position.selectedAlias)) {
    text += "Currently selected Alias at time of error: " + position.selectedAlias + "\r\n";
    text +=
        fmt::format("Currently selected record in Alias at time of error: {}\r\n", position.selectedRecord);
  }
  describeRow(text, "KXWOWD", "KXWOWD", position.unit);
  describeRow(text, "SHORTLIST", "SHORTlist", position.shortList);
  describeRow(text, "SQLPUSHCOM", "SQLPUSHCOM", position.pushCommand);
  return text + "\r\nGood Luck!";
}

void posterror(const Session& session, const SystemError& error, const ShopFloorPosition& position) {
  // The narrative reads the position's rows, so it is built while the tables are still open. The
  // kind "SYSERR" leads to the event rule. A TableError while logging is caught there, and a
  // program that keeps no scan log returns early; in both cases the closing and the ending below
  // still follow.
  postktrscanlog(session,
                 {.keyword = "SYSERROR",
                  .logKind = "SYSERR",
                  .direction = "NA",
                  .narrative = errorNarrative(error, position),
                  .success = "PASS"},
                 position);
  session.data().closeAll();
  session.endProgram();
}

}  // namespace rvde
