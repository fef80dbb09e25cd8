#pragma once

// A connection to a SQL server through the system's ODBC driver manager: statements with typed parameters,
// the rows of a query, and transactions that the caller begins and ends.

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/value.h"

namespace rvde {

/// What the driver or the server refused. The text names the server and the step, holds the driver's
/// diagnostics, and never the password.
class OdbcError : public std::runtime_error {
 public:
  OdbcError(const std::string& text, std::string state)
      : std::runtime_error(text), state_(std::move(state)) {}

  /// The five-character SQLSTATE of the first diagnostic, such as "08001".
  const std::string& state() const { return state_; }

 private:
  std::string state_;
};

struct OdbcServer {
  /// The driver's library or its name in odbcinst.ini.
  std::string driver;
  std::string host;
  int port = 0;
  std::string database;
  std::string user;
  std::string password;
  int loginSeconds = 15;

  /// How the link is protected, as the driver's SSLmode: "verify-full" refuses a server without TLS, or whose
  /// certificate is not from `sslRootCertificate` or not for `host`, before the password goes. Empty leaves
  /// it to the driver, which falls back to plain text. Read in any letter case and without the blanks about
  /// it; a mode that is none of disable, allow, prefer, require, verify-ca and verify-full is refused with an
  /// OdbcError that names the setting, before anything is sent.
  std::string sslMode;

  /// The file of the authority that the server's certificate must come from.
  std::string sslRootCertificate;

  /// "127.0.0.1:5432/reports".
  std::string address() const { return host + ":" + std::to_string(port) + "/" + database; }
};

struct QueryRows {
  std::vector<std::string> columns;

  /// Numbers as Decimal, texts in Windows-1252, dates and times as Date and DateTime, null as null.
  std::vector<std::vector<Value>> rows;
};

/// Parameters stand in the statement as `?` and are sent apart from it, so no text can change what a
/// statement does. Texts go as Unicode, numbers as exact decimals.
class OdbcConnection {
 public:
  /// Connects, or throws OdbcError.
  explicit OdbcConnection(const OdbcServer& server);
  ~OdbcConnection();
  OdbcConnection(OdbcConnection&&) noexcept;
  OdbcConnection& operator=(OdbcConnection&&) noexcept;

  /// Answers the rows changed, or -1 where the server does not say.
  std::int64_t execute(std::string_view statement, std::span<const Value> parameters = {});
  QueryRows query(std::string_view statement, std::span<const Value> parameters = {});

  /// Between these, nothing is stored until `commit`. Outside them each statement stores itself.
  void begin();
  void commit();
  void rollback();
  bool inTransaction() const;

  /// Known only to the source file.
  struct Handles;

 private:
  std::unique_ptr<Handles> handles_;
};

/// Rolls back, unless committed, when it goes.
class OdbcTransaction {
 public:
  explicit OdbcTransaction(OdbcConnection& connection) : connection_(connection) { connection_.begin(); }
  ~OdbcTransaction() {
    if (connection_.inTransaction()) {
      try {
        connection_.rollback();
      } catch (const OdbcError&) {
        // The connection is lost with what it had not stored.
      }
    }
  }
  OdbcTransaction(const OdbcTransaction&) = delete;
  OdbcTransaction& operator=(const OdbcTransaction&) = delete;

  void commit() { connection_.commit(); }

 private:
  OdbcConnection& connection_;
};

}  // namespace rvde
