/*
 * Drives OdbcConnection through the PostgreSQL ODBC driver against a database server started for
 * the test. Values go in as parameters and are read back for comparison, and transactions are
 * judged by the rows left once their block has ended. The fixture starts a server without TLS and
 * login() describes it, while the TLS test starts its own with a signed certificate. Errors have
 * to name the server or the setting at fault, and must not show the password.
 */
#include "platform/odbc/odbc_connection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "support/peer_process.h"
#include "support/project_folders.h"

namespace rvde {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// In an ODBC connection string a semicolon ends a value and a closing brace ends a braced one.
// Every login with this password therefore also checks that both characters are passed on as part
// of it.
constexpr std::string_view kPassword = "Transom;}Secret";
// The place where Debian and Ubuntu install the driver on 64-bit x86. Without a driver at this
// path no connection here can succeed.
constexpr std::string_view kDriver = "/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so";

struct SqlServerFixture : ::testing::Test {
  ScratchFolder folder;
  PeerProcess server{"postgres_server.py", {folder.path().string(), "mirror", std::string(kPassword), "120"}};

  OdbcServer login(std::string password = std::string(kPassword)) const {
    return {.driver = std::string(kDriver),
            .host = "127.0.0.1",
            .port = server.port(),
            .database = "postgres",
            .user = "mirror",
            .password = std::move(password),
            .loginSeconds = 5};
  }
};

TEST_F(SqlServerFixture, StoresAndReadsBackEveryKindOfValueAsParameters) {
  OdbcConnection sql(login());
  sql.execute(
      "CREATE TABLE orders (orderno varchar(8), dealer varchar(60), total numeric(12,2), "
      "shipped date, stamped timestamp, rush boolean)");
  // A text that would end the statement if it were pasted into it.
  const std::string dealer = "O'Neil'); DROP TABLE orders; -- caf\xE9";
  // One value for each column, in the order of the table. As a parameter the dealer's text is data
  // and not SQL, so the quote in it ends nothing, and the table is still there for the queries
  // below.
  const std::vector<Value> values{
      "1000", dealer, Decimal(1234.5), Date(2026, 12, 28), DateTime(Date(2026, 12, 28), 13, 5, 9), true};
  EXPECT_EQ(sql.execute("INSERT INTO orders VALUES (?, ?, ?, ?, ?, ?)", values), 1);
  const std::vector<Value> blanks{"1001", Value(), Decimal(0), Date(), Value(), false};
  sql.execute("INSERT INTO orders VALUES (?, ?, ?, ?, ?, ?)", blanks);

  const std::vector<Value> key{"1000"};
  const QueryRows found =
      sql.query("SELECT orderno, dealer, total, shipped, stamped, rush FROM orders WHERE orderno = ?", key);
  EXPECT_EQ(found.columns,
            (std::vector<std::string>{"orderno", "dealer", "total", "shipped", "stamped", "rush"}));
  ASSERT_EQ(found.rows.size(), 1u);
  // Compares whole values, so the \xE9 in the dealer's text, the seconds of the timestamp and
  // 1234.5 from a column with two decimals all have to survive the way there and back.
  EXPECT_EQ(found.rows[0], values);

  const QueryRows empty = sql.query("SELECT dealer, shipped, stamped FROM orders WHERE orderno = '1001'");
  ASSERT_EQ(empty.rows.size(), 1u);
  // shipped went in as Date(), the other two as Value(), and all three have to equal the empty
  // Value when read back.
  EXPECT_EQ(empty.rows[0], (std::vector<Value>{Value(), Value(), Value()}));
}

TEST_F(SqlServerFixture, ATransactionStoresAllOrNothing) {
  OdbcConnection sql(login());
  sql.execute("CREATE TABLE lines (orderno varchar(8), item integer)");
  {
    // The block ends without commit(), so the destructor has to take back both rows.
    OdbcTransaction transaction(sql);
    sql.execute("INSERT INTO lines VALUES ('1000', 1)");
    sql.execute("INSERT INTO lines VALUES ('1000', 2)");
  }
  EXPECT_TRUE(sql.query("SELECT * FROM lines").rows.empty());
  {
    OdbcTransaction transaction(sql);
    sql.execute("INSERT INTO lines VALUES ('1000', 1)");
    EXPECT_THROW(sql.execute("INSERT INTO nowhere VALUES (1)"), OdbcError);
  }
  // PostgreSQL refuses further statements in a transaction after one has failed. The query
  // therefore stands after the block, and it also shows that the connection can be used again.
  EXPECT_TRUE(sql.query("SELECT * FROM lines").rows.empty());
  {
    OdbcTransaction transaction(sql);
    sql.execute("INSERT INTO lines VALUES ('1000', 1)");
    transaction.commit();
  }
  // The same row was inserted in all three blocks, and only the committed one may remain. The
  // integer column comes back as a Decimal.
  EXPECT_EQ(sql.query("SELECT item FROM lines").rows, (std::vector<std::vector<Value>>{{Decimal(1)}}));
}

TEST_F(SqlServerFixture, ARefusedLoginOrAMissingServerNamesTheServerAndNotThePassword) {
  try {
    // The constructor connects, so the error is thrown before there is a connection object to use.
    OdbcConnection sql(login("wrong"));
    ADD_FAILURE() << "connected";
  } catch (const OdbcError& error) {
    EXPECT_THAT(error.what(),
                HasSubstr("The SQL server 127.0.0.1:" + std::to_string(server.port()) + "/postgres"));
    EXPECT_THAT(error.what(), HasSubstr("password authentication failed"));
    EXPECT_THAT(error.what(), Not(HasSubstr(kPassword)));
  }
  OdbcServer nobody = login();
  nobody.port = unusedPort();
  const auto start = std::chrono::steady_clock::now();
  // The braces are needed: with parentheses the statement would declare a new variable called
  // nobody instead of connecting.
  EXPECT_THROW(OdbcConnection{nobody}, OdbcError);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
}

TEST(SqlServerOverTls, AVerifiedLinkIsEncryptedAndTakesTheAuthorityFromAPathWithBlanks) {
  ScratchFolder folder;
  ScratchFolder certificates;
  // The blank in the folder's name ends up in sslRootCertificate, so the path has to pass through
  // the connection settings in one piece.
  std::filesystem::create_directory(certificates / "Plant Office");
  const TestAuthority authority = makeTestAuthority(certificates / "Plant Office");
  const TestCertificate certificate = makeSignedCertificate(authority, certificates.path());
  PeerProcess server("postgres_server.py",
                     {folder.path().string(), "mirror", std::string(kPassword), "60", "--tls",
                      certificate.certificate.string(), certificate.key.string()});
  OdbcServer link{.driver = std::string(kDriver),
                  .host = "127.0.0.1",
                  .port = server.port(),
                  .database = "postgres",
                  .user = "mirror",
                  .password = std::string(kPassword),
                  .loginSeconds = 5,
                  .sslRootCertificate = authority.certificate.string()};
  // People type the mode in any letter case, and blanks about it are no part of it.
  for (const std::string mode : {"verify-full", "VERIFY-FULL", " Verify-Full "}) {
    link.sslMode = mode;
    OdbcConnection sql(link);
    // Asks the server and not the client about encryption. pg_stat_ssl has one row for each
    // backend, and pg_backend_pid() picks the row of this very connection.
    EXPECT_EQ(sql.query("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()").rows,
              (std::vector<std::vector<Value>>{{true}}))
        << mode;
  }
  // Near misses must throw and not fall back on another mode. The second one begins with a valid
  // mode, so comparing only the beginning would let it through.
  for (const std::string mode : {"verify_full", "verify-fullest", "yes"}) {
    link.sslMode = mode;
    try {
      OdbcConnection sql(link);
      ADD_FAILURE() << "connected with the mode " << mode;
    } catch (const OdbcError& error) {
      EXPECT_THAT(error.what(), HasSubstr("setting SSLmode \"" + mode + "\" is none of")) << mode;
      EXPECT_THAT(error.what(), Not(HasSubstr(kPassword)));
    }
  }
}

}  // namespace
}  // namespace rvde
