/*
 * Runs SQL over ODBC and turns the driver's C interface into values and exceptions. The
 * constructor builds a connection text, checks the TLS mode and connects; the handles live in one
 * Handles object that frees them in the right order. Each execute or query makes a Statement of
 * its own, which prepares the text, binds the parameters to buffers, runs it and reads the row
 * count or the rows. Driver results that matter pass through check, which turns a failure into an
 * OdbcError with the driver's diagnostics. Transactions work by switching autocommit off and on
 * again.
 */
#include "platform/odbc/odbc_connection.h"

#include <fmt/format.h>
#include <sql.h>
#include <sqlext.h>

#include <algorithm>

#include "platform/base/encoding.h"
#include "platform/base/text.h"

namespace rvde {
namespace {

/// A connection string's value, in braces where a semicolon, brace or blank in it could end it early.
std::string braced(std::string_view value) {
  // A closing brace inside is doubled, since a single one would end the value: "a}b" becomes
  // "{a}}b}".
  if (value.find_first_of(";{}= ") == std::string_view::npos) return std::string(value);
  std::string text = "{";
  for (char c : value) text += c == '}' ? std::string("}}") : std::string(1, c);
  return text + "}";
}

/// A value in the quotes of the PostgreSQL client's own option list.
std::string quotedOption(std::string_view value) {
  // Quotes and backslashes get a backslash before them, so "it's" becomes 'it\'s' and the quote
  // does not end the value.
  std::string text = "'";
  for (char c : value) {
    if (c == '\'' || c == '\\') text += '\\';
    text += c;
  }
  return text + "'";
}

/// The mode as the driver knows it. The driver takes a mode it does not know, a "VERIFY-FULL" among them, for
/// one that needs no TLS, and would give the password in clear to any server: such a mode goes nowhere.
std::string sslModeOf(const OdbcServer& server) {
  // An empty mode passes too, and connectionText then leaves the SSLmode key out altogether.
  const std::string mode = lower(trim(server.sslMode));
  if (mode.empty() ||
      sameAsOneOf(mode, {"disable", "allow", "prefer", "require", "verify-ca", "verify-full"})) {
    return mode;
  }
  throw OdbcError(fmt::format("The SQL server {} was not called: its setting SSLmode \"{}\" is none of "
                              "disable, allow, prefer, require, verify-ca and verify-full.",
                              server.address(), server.sslMode),
                  "HY024");
}

// The result holds the password in clear, so it must not reach a log or an error text. The mode is
// checked before the rest is put together, so a refused one throws before the text exists.
std::string connectionText(const OdbcServer& server) {
  const std::string sslMode = sslModeOf(server);
  std::string text = fmt::format("DRIVER={};SERVER={};PORT={};DATABASE={};UID={};PWD={};",
                                 braced(server.driver), braced(server.host), server.port,
                                 braced(server.database), braced(server.user), braced(server.password));
  if (!sslMode.empty()) text += fmt::format("SSLmode={};", sslMode);
  // The driver has no key of its own for the authority, and hands this list to its PostgreSQL client.
  if (!server.sslRootCertificate.empty()) {
    // Two layers of quoting: the inner one is for the PostgreSQL client, the outer braces for the
    // connection string. The "=" in the list always brings the braces on.
    text += fmt::format("pqopt={};", braced("sslrootcert=" + quotedOption(server.sslRootCertificate)));
  }
  return text;
}

// Collects every diagnostic record of a handle into one line, such as "[08001] first; [08001]
// second". Records count from 1, and the first call that does not succeed ends the list. It must
// run before another ODBC call on the same handle, which would clear the records.
std::string diagnostics(SQLSMALLINT kind, SQLHANDLE handle, std::string& state) {
  std::string text;
  for (SQLSMALLINT record = 1;; ++record) {
    SQLCHAR code[6] = {};
    SQLINTEGER native = 0;
    SQLCHAR message[1024] = {};
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetDiagRecA(kind, handle, record, code, &native, message, sizeof message, &length)))
      break;
    // Only the first record sets the state; later ones appear in the text alone.
    if (state.empty()) state = reinterpret_cast<const char*>(code);
    std::string said = reinterpret_cast<const char*>(message);
    // Line breaks become blanks and trailing blanks go, so that the joined message stays on one
    // line.
    std::replace(said.begin(), said.end(), '\n', ' ');
    while (!said.empty() && said.back() == ' ') said.pop_back();
    text += fmt::format("{}[{}] {}", text.empty() ? "" : "; ", reinterpret_cast<const char*>(code), said);
  }
  return text.empty() ? "no reason given" : text;
}

// Says which column types cell reads as text and parses into a Decimal.
bool isNumber(SQLSMALLINT type) {
  switch (type) {
    case SQL_DECIMAL:
    case SQL_NUMERIC:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
    case SQL_TINYINT:
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
      return true;
    default:
      return false;
  }
}

/// The buffers of one statement's parameters, which must live until it has run.
struct BoundParameters {
  // The driver is given the addresses of these elements and reads them only when the statement
  // runs. Each parameter adds at most one element to each vector, so the reserved count is enough
  // and none reallocates; that matters even for strings, as a short one may keep its characters
  // inside the object that would move.
  std::vector<std::u16string> texts;
  std::vector<std::string> numbers;
  std::vector<unsigned char> flags;
  std::vector<SQL_DATE_STRUCT> dates;
  std::vector<SQL_TIMESTAMP_STRUCT> times;
  // One entry for each parameter, nulls included; a null is told by its length, not by its buffer.
  std::vector<SQLLEN> lengths;

  explicit BoundParameters(std::size_t count) {
    // Reserved so that no buffer moves once it is bound.
    texts.reserve(count);
    numbers.reserve(count);
    flags.reserve(count);
    dates.reserve(count);
    times.reserve(count);
    lengths.reserve(count);
  }
};

SQL_DATE_STRUCT dateStruct(Date date) {
  return {static_cast<SQLSMALLINT>(date.year()), static_cast<SQLUSMALLINT>(date.month()),
          static_cast<SQLUSMALLINT>(date.day())};
}

}  // namespace

// Owned through a unique_ptr, so its address stays the same when the OdbcConnection is moved.
struct OdbcConnection::Handles {
  SQLHENV environment = SQL_NULL_HENV;
  SQLHDBC connection = SQL_NULL_HDBC;
  std::string address;
  // True only once the driver has connected; the destructor disconnects on this alone.
  bool connected = false;
  // Set by begin once autocommit is off, and cleared by commit and rollback before they call the
  // driver. OdbcTransaction reads it to decide whether there is something to roll back.
  bool inTransaction = false;

  // The order is fixed by ODBC: a connection must be closed before its handle is freed, and its
  // handle freed before the environment's. A constructor that stops halfway leaves the later
  // handles null, and they are skipped.
  ~Handles() {
    if (connected) SQLDisconnect(connection);
    if (connection != SQL_NULL_HDBC) SQLFreeHandle(SQL_HANDLE_DBC, connection);
    if (environment != SQL_NULL_HENV) SQLFreeHandle(SQL_HANDLE_ENV, environment);
  }

  // The handle must be the one the failed call reports on, since the diagnostics are read from it.
  [[noreturn]] void fail(SQLSMALLINT kind, SQLHANDLE handle, std::string_view step) const {
    std::string state;
    const std::string detail = diagnostics(kind, handle, state);
    throw OdbcError(fmt::format("The SQL server {} failed while {}: {}", address, step, detail), state);
  }

  // SQL_NO_DATA passes as no failure: an UPDATE or DELETE that touches no row may answer it. A
  // caller for whom it means the end, such as the fetch loop, must test for it first.
  void check(SQLRETURN result, SQLSMALLINT kind, SQLHANDLE handle, std::string_view step) const {
    if (!SQL_SUCCEEDED(result) && result != SQL_NO_DATA) fail(kind, handle, step);
  }
};

/// One statement handle, freed however the statement ends.
class Statement {
 public:
  // A failed allocation is reported on the connection, as there is no statement handle yet to ask.
  explicit Statement(const OdbcConnection::Handles& handles) : handles_(handles) {
    handles_.check(SQLAllocHandle(SQL_HANDLE_STMT, handles_.connection, &statement_), SQL_HANDLE_DBC,
                   handles_.connection, "starting a statement");
  }
  ~Statement() { SQLFreeHandle(SQL_HANDLE_STMT, statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // The steps must keep this order. The buffers in `bound` are read during SQLExecute and go at
  // the end of this method, so the statement must not be executed again without binding anew.
  void run(std::string_view text, std::span<const Value> parameters) {
    const std::u16string wide = toUtf16(text);
    // ODBC takes the text through a pointer that is not const, hence the cast; SQL_NTS tells it to
    // read up to the closing zero.
    check(SQLPrepareW(statement_, reinterpret_cast<SQLWCHAR*>(const_cast<char16_t*>(wide.c_str())), SQL_NTS),
          "preparing a statement");
    BoundParameters bound(parameters.size());
    // Places in a statement count from 1, the span from 0: parameters[0] fills the first "?".
    for (std::size_t i = 0; i < parameters.size(); ++i)
      bind(bound, static_cast<SQLUSMALLINT>(i + 1), parameters[i]);
    check(SQLExecute(statement_), "running a statement");
  }

  std::int64_t changedRows() {
    // Stays at -1, for a count not known, if the driver writes nothing into it.
    SQLLEN count = -1;
    SQLRowCount(statement_, &count);
    return count;
  }

  // Describes the columns once, then fetches row by row until the driver has no more. A statement
  // without a result has zero columns by that count.
  QueryRows rows() {
    QueryRows result;
    SQLSMALLINT columns = 0;
    check(SQLNumResultCols(statement_, &columns), "reading the result");
    std::vector<SQLSMALLINT> types;
    for (SQLSMALLINT column = 1; column <= columns; ++column) {
      SQLWCHAR name[256] = {};
      SQLSMALLINT length = 0, type = 0, digits = 0, nullable = 0;
      SQLULEN size = 0;
      check(SQLDescribeColW(statement_, column, name, 256, &length, &type, &size, &digits, &nullable),
            "reading the result's columns");
      result.columns.push_back(fromUtf16(reinterpret_cast<const char16_t*>(name)));
      // Keeps the type by which cell will read the column; a logical column counts as SQL_BIT
      // whatever the driver called it.
      types.push_back(isLogicalColumn(column) ? SQL_BIT : type);
    }
    for (;;) {
      const SQLRETURN fetched = SQLFetch(statement_);
      // Tested before check, which lets SQL_NO_DATA through; otherwise a row would be added after
      // the last one.
      if (fetched == SQL_NO_DATA) break;
      check(fetched, "reading a row");
      std::vector<Value>& row = result.rows.emplace_back();
      // Left to right, because drivers need not let SQLGetData go back to an earlier column.
      for (SQLSMALLINT column = 1; column <= columns; ++column)
        row.push_back(cell(column, types[column - 1]));
    }
    return result;
  }

 private:
  void check(SQLRETURN result, std::string_view step) {
    handles_.check(result, SQL_HANDLE_STMT, statement_, step);
  }

  /// Some drivers give a logical column as text of "1" and "0"; its type's name still tells.
  bool isLogicalColumn(SQLUSMALLINT column) {
    // Zeroed, so that a driver that gives no name leaves an empty text, which matches none of the
    // names below. A column described as text but named "bool" is thus still read as a logical
    // value.
    SQLCHAR name[64] = {};
    SQLSMALLINT length = 0;
    SQLColAttributeA(statement_, column, SQL_DESC_TYPE_NAME, name, sizeof name, &length, nullptr);
    const std::string type = reinterpret_cast<const char*>(name);
    return type == "bool" || type == "boolean" || type == "bit";
  }

  // Hands over addresses, not values: `buffer` and `length` must both stay valid and unmoved until
  // SQLExecute has returned.
  void bindAs(SQLUSMALLINT place, SQLSMALLINT cType, SQLSMALLINT sqlType, SQLULEN size, SQLSMALLINT digits,
              void* buffer, SQLLEN bufferLength, SQLLEN* length) {
    check(SQLBindParameter(statement_, place, SQL_PARAM_INPUT, cType, sqlType, size, digits, buffer,
                           bufferLength, length),
          "giving a statement its values");
  }

  void bind(BoundParameters& bound, SQLUSMALLINT place, const Value& value) {
    // A reference into the reserved vector, since the driver needs the length's address as well as
    // its value. Each case below sets it before binding.
    SQLLEN& length = bound.lengths.emplace_back(0);
    // The type is looked at first, so date() is asked only of a date or a date with a time. A
    // blank date has no SQL counterpart here and goes as null.
    const bool blankDate = (value.type() == Value::Type::Date || value.type() == Value::Type::DateTime) &&
                           value.date().isBlank();
    if (value.isNull() || blankDate) {
      // With this length the driver looks at no buffer, so the type given along with it is only
      // nominal.
      length = SQL_NULL_DATA;
      return bindAs(place, SQL_C_CHAR, SQL_VARCHAR, 1, 0, nullptr, 0, &length);
    }
    switch (value.type()) {
      case Value::Type::Text: {
        std::u16string& text = bound.texts.emplace_back(toUtf16(value.text()));
        // The length counts bytes and the column size counts UTF-16 units: "abc" gives 6 and 3. An
        // empty text gives 0 and 1, so the size is never zero while the length still says that the
        // text is empty.
        length = static_cast<SQLLEN>(text.size() * sizeof(char16_t));
        return bindAs(place, SQL_C_WCHAR, SQL_WVARCHAR, std::max<SQLULEN>(1, text.size()), 0, text.data(),
                      length, &length);
      }
      case Value::Type::Number: {
        std::string& digits = bound.numbers.emplace_back(value.number().text());
        length = static_cast<SQLLEN>(digits.size());
        // The scale is the count of digits after the point: in "12.50" the point is at 2 and the
        // size is 5, so 5 - 2 - 1 = 2. Without a point it is 0. The digits travel as characters,
        // so no binary floating point comes between.
        const std::size_t point = digits.find('.');
        const auto scale =
            static_cast<SQLSMALLINT>(point == std::string::npos ? 0 : digits.size() - point - 1);
        return bindAs(place, SQL_C_CHAR, SQL_DECIMAL, 38, scale, digits.data(), length, &length);
      }
      case Value::Type::Logical: {
        // Held in the vector as a byte of its own, because the driver needs an address that
        // outlasts this call.
        unsigned char& flag = bound.flags.emplace_back(value.logical() ? 1 : 0);
        return bindAs(place, SQL_C_BIT, SQL_BIT, 1, 0, &flag, 1, &length);
      }
      case Value::Type::Date: {
        SQL_DATE_STRUCT& date = bound.dates.emplace_back(dateStruct(value.date()));
        return bindAs(place, SQL_C_TYPE_DATE, SQL_TYPE_DATE, 10, 0, &date, sizeof date, &length);
      }
      case Value::Type::DateTime: {
        const DateTime time = value.dateTime();
        const SQL_DATE_STRUCT date = dateStruct(time.date());
        // The last field is the fraction of a second; it goes as 0, in keeping with the zero
        // decimal digits bound below.
        SQL_TIMESTAMP_STRUCT& stamp = bound.times.emplace_back(SQL_TIMESTAMP_STRUCT{
            date.year, date.month, date.day, static_cast<SQLUSMALLINT>(time.hour()),
            static_cast<SQLUSMALLINT>(time.minute()), static_cast<SQLUSMALLINT>(time.second()), 0});
        return bindAs(place, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 19, 0, &stamp, sizeof stamp, &length);
      }
      // Nulls have already returned above; the case only completes the switch.
      case Value::Type::Null:
        return;
    }
  }

  // Reads a text of any length in pieces, as each SQLGetData call on the same column goes on where
  // the last one stopped. A null sets `isNull` and gives an empty text, which would otherwise look
  // the same as an empty value.
  std::u16string wideText(SQLUSMALLINT column, bool& isNull) {
    std::u16string text;
    for (;;) {
      char16_t chunk[512];
      SQLLEN length = 0;
      const SQLRETURN got = SQLGetData(statement_, column, SQL_C_WCHAR, chunk, sizeof chunk, &length);
      if (got == SQL_NO_DATA) break;
      check(got, "reading a value");
      if (length == SQL_NULL_DATA) {
        isNull = true;
        return {};
      }
      // One unit of the chunk goes to the closing zero the driver writes, which leaves 511 for
      // text.
      const std::size_t room = sizeof chunk / sizeof(char16_t) - 1;
      // The length is what was left before this call, in bytes, not what fits. For 1200 units the
      // calls report 2400, 1378 and 356 bytes, and the pieces kept are 511, 511 and 178 units.
      // SQL_NO_TOTAL is negative and must be tested before the cast to an unsigned size.
      const std::size_t held = length == SQL_NO_TOTAL || static_cast<std::size_t>(length) / 2 > room
                                   ? room
                                   : static_cast<std::size_t>(length) / 2;
      text.append(chunk, held);
      // A cut piece comes with SQL_SUCCESS_WITH_INFO, so plain success marks the last one.
      if (got == SQL_SUCCESS) break;
    }
    return text;
  }

  // Logical values, dates and timestamps are fetched in their own C types; the rest comes as wide
  // text. In each branch the length is looked at for null before the value is used, as a null
  // leaves the buffer unfilled.
  Value cell(SQLUSMALLINT column, SQLSMALLINT type) {
    SQLLEN length = 0;
    if (type == SQL_BIT) {
      unsigned char flag = 0;
      check(SQLGetData(statement_, column, SQL_C_BIT, &flag, 1, &length), "reading a value");
      return length == SQL_NULL_DATA ? Value() : Value(flag != 0);
    }
    if (type == SQL_TYPE_DATE) {
      SQL_DATE_STRUCT date{};
      check(SQLGetData(statement_, column, SQL_C_TYPE_DATE, &date, sizeof date, &length), "reading a value");
      return length == SQL_NULL_DATA ? Value() : Value(Date(date.year, date.month, date.day));
    }
    if (type == SQL_TYPE_TIMESTAMP) {
      SQL_TIMESTAMP_STRUCT stamp{};
      check(SQLGetData(statement_, column, SQL_C_TYPE_TIMESTAMP, &stamp, sizeof stamp, &length),
            "reading a value");
      if (length == SQL_NULL_DATA) return {};
      return DateTime(Date(stamp.year, stamp.month, stamp.day), stamp.hour, stamp.minute, stamp.second);
    }
    bool isNull = false;
    const std::string text = fromUtf16(wideText(column, isNull));
    if (isNull) return {};
    // Numbers are parsed from the driver's text and never pass through a double in this program.
    // One that Decimal cannot parse ends the whole query with an error, rather than becoming null
    // or zero.
    if (isNumber(type)) {
      if (const std::optional<Decimal> number = Decimal::parse(text)) return *number;
      throw OdbcError(fmt::format("The SQL server {} sent \"{}\", which is no number this program can hold.",
                                  handles_.address, text),
                      "22003");
    }
    return text;
  }

  // Only borrowed: the connection must outlive the statement, as it does in execute and query.
  const OdbcConnection::Handles& handles_;
  SQLHSTMT statement_ = SQL_NULL_HSTMT;
};

// The connection text comes first, so a refused TLS mode throws before any ODBC call. If a later
// step throws, the destructor of OdbcConnection does not run, but the finished member `handles_`
// is still destroyed and frees what was allocated.
OdbcConnection::OdbcConnection(const OdbcServer& server) : handles_(std::make_unique<Handles>()) {
  const std::u16string wide = toUtf16(connectionText(server));
  Handles& h = *handles_;
  h.address = server.address();
  // There is no handle yet to read diagnostics from, so the text and state are given here.
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h.environment))) {
    throw OdbcError("The ODBC driver manager could not be started.", "HY001");
  }
  // The version must be set before a connection handle is allocated from this environment; the
  // driver manager refuses that call otherwise.
  SQLSetEnvAttr(h.environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  h.check(SQLAllocHandle(SQL_HANDLE_DBC, h.environment, &h.connection), SQL_HANDLE_ENV, h.environment,
          "starting a connection");
  // ODBC takes whole-number attributes in the pointer argument itself, so this is the number of
  // seconds and not an address. The login timeout must be set before connecting to have effect.
  const auto seconds = reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(server.loginSeconds));
  SQLSetConnectAttr(h.connection, SQL_ATTR_LOGIN_TIMEOUT, seconds, 0);
  SQLSetConnectAttr(h.connection, SQL_ATTR_CONNECTION_TIMEOUT, seconds, 0);
  SQLSMALLINT length = 0;
  // SQL_DRIVER_NOPROMPT keeps the driver from asking the user for what the text lacks; it fails
  // instead.
  const SQLRETURN connected = SQLDriverConnectW(
      h.connection, nullptr, reinterpret_cast<SQLWCHAR*>(const_cast<char16_t*>(wide.c_str())), SQL_NTS,
      nullptr, 0, &length, SQL_DRIVER_NOPROMPT);
  if (!SQL_SUCCEEDED(connected)) h.fail(SQL_HANDLE_DBC, h.connection, "connecting");
  h.connected = true;
}

// Defaulted here and not in the header, because destroying the unique_ptr needs the full
// definition of Handles.
OdbcConnection::~OdbcConnection() = default;
// A connection that was moved from holds no Handles, and the methods below use them untested; it
// may only be destroyed or given a new value.
OdbcConnection::OdbcConnection(OdbcConnection&&) noexcept = default;
OdbcConnection& OdbcConnection::operator=(OdbcConnection&&) noexcept = default;

std::int64_t OdbcConnection::execute(std::string_view statement, std::span<const Value> parameters) {
  Statement running(*handles_);
  running.run(statement, parameters);
  return running.changedRows();
}

// The rows are copied into the result before the statement handle is freed, so they stay valid on
// their own.
QueryRows OdbcConnection::query(std::string_view statement, std::span<const Value> parameters) {
  Statement running(*handles_);
  running.run(statement, parameters);
  return running.rows();
}

// ODBC has no call that begins a transaction: with autocommit off, the next statement opens one.
void OdbcConnection::begin() {
  Handles& h = *handles_;
  h.check(SQLSetConnectAttr(h.connection, SQL_ATTR_AUTOCOMMIT,
                            reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0),
          SQL_HANDLE_DBC, h.connection, "beginning a transaction");
  h.inTransaction = true;
}

void OdbcConnection::commit() {
  Handles& h = *handles_;
  h.inTransaction = false;
  h.check(SQLEndTran(SQL_HANDLE_DBC, h.connection, SQL_COMMIT), SQL_HANDLE_DBC, h.connection,
          "storing a transaction");
  // From here on each statement stores itself again.
  SQLSetConnectAttr(h.connection, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
}

void OdbcConnection::rollback() {
  Handles& h = *handles_;
  h.inTransaction = false;
  h.check(SQLEndTran(SQL_HANDLE_DBC, h.connection, SQL_ROLLBACK), SQL_HANDLE_DBC, h.connection,
          "taking back a transaction");
  // Must follow SQLEndTran: switching autocommit on while a transaction is open would commit it,
  // and store what was to be taken back.
  SQLSetConnectAttr(h.connection, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
}

bool OdbcConnection::inTransaction() const {
  return handles_->inTransaction;
}

}  // namespace rvde
