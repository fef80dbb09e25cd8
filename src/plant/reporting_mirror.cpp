/*
 * Copies a plant's work order, row by row, into the `ReportPrimary` table of a reporting database
 * over ODBC, and clears rows that the order tables no longer back. A mirror takes its connection
 * from the caller or from state kept with the open order, where connecting is tried once. Writing
 * steps start a transaction on demand and leave it open until commit or rollback. Each row is
 * counted by its key first, which picks update or insert. ODBC errors are caught here and become
 * empty answers, so the caller's own work goes on without the mirror.
 */
#include "plant/reporting_mirror.h"

#include <fmt/core.h>

#include <algorithm>

#include "plant/order_standing.h"
#include "plant/reporting_rows.h"
#include "platform/base/number_text.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/production.h"
#include "schema/settings_tables.h"
#include "session/credentials.h"
#include "session/open_order.h"
#include "session/plant_switches.h"
#include "session/session.h"
#include "session/settings.h"
#include "session/settings_password.h"

namespace rvde {
namespace {

constexpr TextSetting gsqlserverstring{"gsqlserverstring", ""};
constexpr TextSetting gsqlserverpassword{"gsqlserverpassword", ""};

std::string joinedColumns(std::size_t from) {
  std::string joined;
  for (std::size_t column = from; column < kReportColumns.size(); ++column) {
    if (!joined.empty()) joined += ", ";
    joined += kReportColumns[column];
  }
  return joined;
}

bool isKeyColumn(std::size_t column) {
  return std::ranges::find(kReportKeyColumns, column) != kReportKeyColumns.end();
}

std::string insertStatement() {
  std::string places;
  for (std::size_t column = 0; column < kReportColumns.size(); ++column) places += column == 0 ? "?" : ", ?";
  return fmt::format("INSERT INTO ReportPrimary ({}) VALUES ({})", joinedColumns(0), places);
}

// The placeholders run through the non-key columns in `kReportColumns` order, then the three keys.
// `writeRow` lines up its values the same way; changing one order without the other would store
// values in the wrong columns.
std::string updateStatement() {
  std::string settings;
  for (std::size_t column = 0; column < kReportColumns.size(); ++column) {
    if (isKeyColumn(column)) continue;
    if (!settings.empty()) settings += ", ";
    settings += fmt::format("{} = ?", kReportColumns[column]);
  }
  return fmt::format("UPDATE ReportPrimary SET {} WHERE fwkorderno = ? AND fserialno = ? AND fserialno2 = ?",
                     settings);
}

constexpr std::string_view kCountStatement =
    "SELECT COUNT(*) FROM ReportPrimary WHERE fwkorderno = ? AND fserialno = ? AND fserialno2 = ?";
// Needs no `fserialno`: a line's own row and the rows of its units all carry the line's serial in
// `fserialno2`, so one statement removes them together.
constexpr std::string_view kDeleteLineStatement =
    "DELETE FROM ReportPrimary WHERE fwkorderno = ? AND fserialno2 = ?";
constexpr std::string_view kDeleteUnitStatement =
    "DELETE FROM ReportPrimary WHERE fwkorderno = ? AND fserialno = ? AND fserialno2 = ?";
constexpr std::string_view kDeleteOrderStatement = "DELETE FROM ReportPrimary WHERE fwkorderno = ?";

/// Runs one query of the transaction. A refusal answers nullopt, and no one is told.
std::optional<QueryRows> ask(OdbcConnection& sql, std::string_view statement, std::span<const Value> values) {
  try {
    // Starting the transaction inside the try means that a refused begin is also answered with
    // nullopt.
    if (!sql.inTransaction()) sql.begin();
    return sql.query(statement, values);
  } catch (const OdbcError&) {
    return std::nullopt;
  }
}

/// Runs one change of the transaction. A refusal leaves the server's table as it was and keeps the rest of
/// the transaction; the next posting writes the row again.
void run(OdbcConnection& sql, std::string_view statement, std::span<const Value> values) {
  try {
    if (!sql.inTransaction()) sql.begin();
    sql.execute(statement, values);
  } catch (const OdbcError&) {
  }
}

/// Through `WOSERSER2`, the first in stored order of the rows of that key.
std::optional<Row> productionRow(const OpenOrder& order, const std::string& serial,
                                 const std::string& parent) {
  const Table& production = order.tables().companion(kxwowd::table);
  // The index key is three fields of ten characters. Trimming before padding keeps each part at
  // its place, however the serial was padded when it was read.
  const std::string key =
      padRight(order.number(), 10) + padRight(trim(serial), 10) + padRight(trim(parent), 10);
  return production.find(kxwowd::WOSERSER2, Value(key));
}

/// Count, then update or insert. A count that fails counts 0, so the insert is tried.
void writeRow(OdbcConnection& sql, const std::vector<Value>& row) {
  std::vector<Value> key;
  // `kReportKeyColumns` has to list order, serial and parent serial in that sequence, because the
  // WHERE clauses bind them by position.
  for (const std::size_t column : kReportKeyColumns) key.push_back(row[column]);
  const std::optional<QueryRows> counted = ask(sql, kCountStatement, key);
  const bool exists = counted && !counted->rows.empty() && !counted->rows[0].empty() &&
                      counted->rows[0][0].type() == Value::Type::Number && counted->rows[0][0].number() > 0;
  if (exists) {
    std::vector<Value> values;
    for (std::size_t column = 0; column < row.size(); ++column) {
      if (!isKeyColumn(column)) values.push_back(row[column]);
    }
    // The keys go last, to meet the placeholders of the WHERE clause.
    values.insert(values.end(), key.begin(), key.end());
    // Built once, on first use; the text depends on the column list alone, not on the row.
    static const std::string statement = updateStatement();
    run(sql, statement, values);
  } else {
    static const std::string statement = insertStatement();
    run(sql, statement, row);
  }
}

/// A braced value may hold semicolons; "}}" stands for "}".
std::vector<std::pair<std::string, std::string>> connectionPairs(std::string_view text) {
  // Traced on "PWD={a;b}}c};PORT=5432": the brace opens, "a;b" is taken as it is, "}}" adds one
  // "}", "c" follows, and the single "}" closes, giving PWD "a;b}c". The scan then skips past the
  // next semicolon and reads PORT. A brace counts only directly after the equals sign. Plain
  // values are trimmed, braced ones are not, and text left without an equals sign ends the scan.
  std::vector<std::pair<std::string, std::string>> pairs;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t equals = text.find('=', at);
    if (equals == std::string_view::npos) break;
    std::string name = upper(trim(text.substr(at, equals - at)));
    std::string value;
    at = equals + 1;
    if (at < text.size() && text[at] == '{') {
      for (++at; at < text.size(); ++at) {
        if (text[at] == '}' && at + 1 < text.size() && text[at + 1] == '}') {
          value += '}';
          ++at;
        } else if (text[at] == '}') {
          ++at;
          break;
        } else {
          value += text[at];
        }
      }
      // Anything between the closing brace and the semicolon is dropped.
      const std::size_t end = text.find(';', at);
      at = end == std::string_view::npos ? text.size() : end + 1;
    } else {
      const std::size_t end = text.find(';', at);
      value = trim(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
      at = end == std::string_view::npos ? text.size() : end + 1;
    }
    pairs.emplace_back(std::move(name), std::move(value));
  }
  return pairs;
}

std::string configproConnectionString(Session& session) {
  if (!session.hasTable(configpro::table)) return {};
  const Table table = session.open(configpro::table);
  // An absent table, an absent row and a blank setting all come back as empty text, which
  // `reportingServer` takes as no server named.
  const auto row = table.findBeginning(configpro::KEYWORD, "gSqlServerString");
  return row ? trim((*row)[configpro::setting2]) : std::string();
}

/// Nullopt when none is named or the server cannot be reached; no one is told.
std::optional<OdbcConnection> connectReporting(Session& session) {
  const std::optional<OdbcServer> server = reportingServer(session);
  if (!server) return std::nullopt;
  try {
    return OdbcConnection(*server);
  } catch (const OdbcError&) {
    return std::nullopt;
  }
}

void commitQuietly(OdbcConnection& sql) {
  // With nothing written since the last commit there is no transaction to end.
  if (!sql.inTransaction()) return;
  try {
    sql.commit();
  } catch (const OdbcError&) {
  }
}

bool hasRow(const Table& table, const Tag& serialTag, const std::string& serial) {
  // Padding to ten makes the prefix search match a whole serial: "123" does not find "1234".
  return table.findBeginning(serialTag, padRight(serial, 10)).has_value();
}

std::string textOf(const Value& value) {
  // A null or a number from the server reads as empty text.
  return value.type() == Value::Type::Text ? trim(value.text()) : std::string();
}

}  // namespace

OdbcServer odbcServerOf(std::string_view connectionString, std::string_view password) {
  OdbcServer server;
  // Pairs are applied in their order in the text, so a later SERVER or HOST replaces an earlier
  // one. Names that are not listed here are ignored.
  for (const auto& [name, value] : connectionPairs(connectionString)) {
    if (name == "DRIVER") server.driver = value;
    if (name == "SERVER" || name == "HOST") server.host = value;
    if (name == "PORT") server.port = val(value).toInt();
    if (name == "DATABASE") server.database = value;
    if (name == "UID" || name == "USER") server.user = value;
    if (name == "PWD" || name == "PASSWORD") server.password = value;
    if (name == "SSLMODE") server.sslMode = value;
    if (name == "SSLROOTCERT") server.sslRootCertificate = value;
  }
  // "SERVER=host,port" as some drivers write it.
  if (const std::size_t comma = server.host.find(','); comma != std::string::npos) {
    // "db1,5433" gives port 5433 and host "db1", and this port wins over a PORT pair wherever that
    // stood. The port is read first, since the next line cuts it off the host.
    server.port = val(server.host.substr(comma + 1)).toInt();
    server.host = trim(server.host.substr(0, comma));
  }
  if (!password.empty()) server.password = std::string(password);
  return server;
}

// Mends: a connection string kept in the open `configpro` table holds the reporting database's password in
// the clear; a named server is read from the settings, its password apart in the protected
// `gsqlserverpassword`, and `configpro` is read only where the settings name none.
std::optional<OdbcServer> reportingServer(Session& session) {
  const Settings& settings = session.settings();
  std::string text = settings[gsqlserverstring];
  std::string password;
  if (isBlank(text)) {
    // `password` stays empty on this path, so a PWD inside the `configpro` string is the one used.
    text = configproConnectionString(session);
  } else {
    password = passwordOfSetting(settings, settings[gsqlserverpassword]);
  }
  if (isBlank(text)) return std::nullopt;
  return odbcServerOf(text, password);
}

// The order kind and the switch are checked before a caller's connection is handed back, so they
// hold for `mirrorOrdersFrom` too.
OdbcConnection* ReportingMirror::connection() const {
  const Session& session = order_.session();
  if (!isPlantWorkOrder(order_) || !session.plantSwitches().gusesqlktr) return nullptr;
  if (given_) return given_;
  ReportingConnection& mirror = order_.group<ReportingConnection>();
  if (!mirror.tried) {
    // Set before the attempt, so a server that cannot be reached is tried once per open order and
    // later steps do not wait for it again.
    mirror.tried = true;
    mirror.sql = connectReporting(order_.session());
  }
  return mirror.sql ? &*mirror.sql : nullptr;
}

// Leaves out the `gusesqlktr` check that `connection` makes, so work begun while the switch was on
// can still be committed or rolled back after it goes off.
OdbcConnection* ReportingMirror::connectionMade() const {
  if (!isPlantWorkOrder(order_)) return nullptr;
  if (given_) return given_;
  ReportingConnection& mirror = order_.group<ReportingConnection>();
  return mirror.sql ? &*mirror.sql : nullptr;
}

void ReportingMirror::connect() const {
  static_cast<void>(connection());
}

// Only writes rows that the order has now; a row of a line taken off the order stays until
// `deleteRecord` or `removeMirrorOrphans` removes it. Nothing is committed here.
void ReportingMirror::postWorkOrder() const {
  OdbcConnection* const sql = connection();
  if (!sql) return;
  const Row& header = order_.header();
  for (const Row& line : order_.lines()) {
    // A line is its own parent: its serial fills both serial parts of the key.
    // `removeMirrorOrphans` relies on this to tell lines from units.
    writeRow(*sql, lineReportRow(header, line, productionRow(order_, line[fserialno], line[fserialno])));
    if (line[fnumunits] <= 0) continue;
    for (const Row& unit : order_.unitsOf(line)) {
      writeRow(*sql,
               unitReportRow(header, line, unit, productionRow(order_, unit[fserialno], unit[fserialno2])));
    }
  }
  for (const Row& accessory : order_.accessories()) writeRow(*sql, accessoryReportRow(header, accessory));
}

void ReportingMirror::deleteWorkOrder() const {
  OdbcConnection* const sql = connection();
  if (!sql) return;
  const std::vector<Value> key{Value(order_.number())};
  run(*sql, kDeleteOrderStatement, key);
}

void ReportingMirror::deleteRecord(std::string_view lineSerial) const {
  OdbcConnection* const sql = connection();
  if (!sql) return;
  // The line's serial is bound to `fserialno2`, the parent column.
  const std::vector<Value> key{Value(order_.number()), Value(trim(lineSerial))};
  run(*sql, kDeleteLineStatement, key);
}

void ReportingMirror::commit() const {
  if (OdbcConnection* const sql = connectionMade()) commitQuietly(*sql);
}

void ReportingMirror::rollBack() const {
  OdbcConnection* const sql = connectionMade();
  if (!sql || !sql->inTransaction()) return;
  try {
    sql->rollback();
  } catch (const OdbcError&) {
  }
}

void mirrorOrdersFrom(Session& session, int firstNumber) {
  if (firstNumber == 0) return;
  const OrderTables tables = OrderTables::open(session, OrderKind::WorkOrder);
  const Table& headers = tables.headers();
  // The starting number must exist exactly; a gap in the numbering does not move on to the next
  // order.
  if (!headers.find(kxwom::FVALWKO, Value(Decimal(firstNumber)))) return;
  std::optional<OdbcConnection> sql = connectReporting(session);
  for (const Row& header : headers.rowsFrom(kxwom::FVALWKO, Value(Decimal(firstNumber)))) {
    const OpenOrder order(tables, header);
    session.prompts().notice("Proccessing Order " + order.number() + "...");
    // Without a connection the loop still goes through the orders and shows its notices, but
    // writes nothing.
    if (sql) {
      ReportingMirror(order, *sql).postWorkOrder();
      // Committing per order keeps the orders already written if a later one fails.
      commitQuietly(*sql);
    }
    session.prompts().clearNotice();
  }
}

void removeMirrorOrphans(Session& session) {
  std::optional<OdbcConnection> sql = connectReporting(session);
  if (!sql) return;
  static const std::string everyRow = fmt::format("SELECT {} FROM ReportPrimary", joinedColumns(0));
  // The whole table is read into memory before the first deletion, so the loop does not depend on
  // an open result while rows go.
  const std::optional<QueryRows> found = ask(*sql, everyRow, {});
  if (!found) {
    session.prompts().clearNotice();
    return;
  }
  const OrderTables tables = OrderTables::open(session, OrderKind::WorkOrder);
  for (const std::vector<Value>& row : found->rows) {
    session.prompts().notice("Checking for and removing orphan records...");
    // The SELECT names the columns in `kReportColumns` order, which lets the key column positions
    // index the result row directly.
    const std::string order = textOf(row[0]);
    const std::string serial = textOf(row[kReportKeyColumns[1]]);
    const std::string parent = textOf(row[kReportKeyColumns[2]]);
    // Equal serials mark the row of a line or an accessory line, which share this form, so both
    // tables are searched before it counts as an orphan.
    if (serial == parent) {
      if (hasRow(tables.lines(), kxwot::FSERIALNO, serial) ||
          hasRow(tables.accessories(), kxwac::FSERIALNO, serial)) {
        continue;
      }
      const std::vector<Value> key{Value(order), Value(serial)};
      // Takes the rows of the line's units with it. When the loop reaches such a unit later, a
      // second deletion simply matches nothing.
      run(*sql, kDeleteLineStatement, key);
    } else {
      if (hasRow(tables.units(), kxwow::FSERIALNO, serial)) continue;
      const std::vector<Value> key{Value(order), Value(serial), Value(parent)};
      run(*sql, kDeleteUnitStatement, key);
    }
    // Reached only after a deletion was tried, since rows that still have their record continue
    // above. The first commit also ends the transaction that the SELECT began.
    commitQuietly(*sql);
  }
  session.prompts().clearNotice();
}

}  // namespace rvde
