#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/odbc/odbc_connection.h"

namespace rvde {

class OpenOrder;
class Session;

/// The reporting database's connection string: `gsqlserverstring` of the settings with its password in the
/// protected `gsqlserverpassword`, or else `configpro`'s "gSqlServerString". Nullopt when none is named.
std::optional<OdbcServer> reportingServer(Session& session);

/// "DRIVER=...;SERVER=...;PORT=...;DATABASE=...;UID=...;PWD=...;SSLMODE=...;SSLROOTCERT=..." in any letter
/// case; a value may stand in braces. `password`, when not empty, stands in for PWD.
OdbcServer odbcServerOf(std::string_view connectionString, std::string_view password);

/// The connection of an open order's mirror, made as its header form opens and kept while the order is open.
struct ReportingConnection {
  bool tried = false;
  std::optional<OdbcConnection> sql;
};

/// A plant's work order in the reporting database. Changes gather in one transaction until `commit`.
/// For any other order, and while `gusesqlktr` is off, every operation does nothing. Without a connection
/// they do nothing either: the order is saved all the same. No refusal of the server is shown or logged; the
/// order's next posting writes its rows again.
class ReportingMirror {
 public:
  explicit ReportingMirror(const OpenOrder& order) : order_(order) {}

  /// On a connection of the caller's, which the caller commits.
  ReportingMirror(const OpenOrder& order, OdbcConnection& sql) : order_(order), given_(&sql) {}

  /// Connects to the reporting database, as the order's header form opens. A step that finds no connection
  /// made yet makes it then.
  void connect() const;

  /// Writes every line, unit and accessory line of the order: an update of a row that exists, else an insert.
  void postWorkOrder() const;
  void deleteWorkOrder() const;

  /// The line's row and those of its units.
  void deleteRecord(std::string_view lineSerial) const;

  void commit() const;
  void rollBack() const;

 private:
  /// Nullptr when the order is not mirrored or the server cannot be reached.
  OdbcConnection* connection() const;

  /// The connection, when an earlier step made one. Commit and rollback make none.
  OdbcConnection* connectionMade() const;

  const OpenOrder& order_;
  OdbcConnection* given_ = nullptr;
};

// Upkeep of the whole mirror, on a connection of its own. Both commit as they go, say what they are doing in
// a notice, and do nothing when the server cannot be reached.

/// Writes every work order from the one numbered `firstNumber` to the last, in the order of their numbers,
/// committing after each. Nothing when no order has that number.
void mirrorOrdersFrom(Session& session, int firstNumber);

/// Deletes the rows whose line, unit or accessory line no longer exists, whatever order it is in now,
/// committing after each deletion.
void removeMirrorOrphans(Session& session);

}  // namespace rvde
