/*
 * Posts orders to a PostgreSQL reporting table through ReportingMirror and reads the table back
 * over a second connection. A mirror belongs to one order: it posts or deletes rows, and commit()
 * or rollBack() settles them. Each test starts a server of its own with TLS, creates the table
 * from the project's SQL file and points the settings at that server. Further tests put a false
 * server in its place to see whether a password is sent, run the clean-out and the sweep over many
 * orders, and check the price arithmetic and the reading of connection strings.
 */
#include "plant/reporting_mirror.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "plant/reporting_rows.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "schema/order_fields.h"
#include "schema/production.h"
#include "schema/settings_tables.h"
#include "session/credentials.h"
#include "session/plant_switches.h"
#include "session/settings_password.h"
#include "support/peer_process.h"
#include "support/project_folders.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// A semicolon and a closing brace both have a meaning in ODBC connection strings, so this password
// arrives whole only if it is quoted properly.
constexpr std::string_view kPassword = "Mullion;}Key";
constexpr std::string_view kDriver = "/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so";
// The apostrophe would end an SQL text if the name were pasted into the statement, and the last
// byte lies outside ASCII. The name must come back from the server unchanged.
const std::string kCompany = "O'Hara Caf\xE9";

std::string shippedTable() {
  // The tests use the table definition kept in the project's docs folder, so its key and column
  // types are tested along with the code.
  std::ifstream file(sourceFolder() / "docs" / "report_primary.sql");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

/// The server's certificate and its host name checked before the password goes.
std::string verifiedLink(const TestAuthority& authority) {
  // In a format string a doubled brace prints one brace. The three on each side give the path
  // enclosed in braces, which protects special characters in it.
  return fmt::format(";SSLmode=verify-full;SSLrootcert={{{}}}", authority.certificate.string());
}

// The order of the members matters. The authority signs the certificate, the server starts with
// that certificate, and the reader needs the server's port. Destruction runs the other way, so the
// reader disconnects before the server stops.
struct ReportingMirrorTest : ::testing::Test {
  ScratchFolder folder;
  ScratchFolder certificates;
  TestAuthority authority = makeTestAuthority(certificates.path());
  TestCertificate certificate = makeSignedCertificate(authority, certificates.path());
  PeerProcess server{"postgres_server.py",
                     {folder.path().string(), "mirror", std::string(kPassword), "120", "--tls",
                      certificate.certificate.string(), certificate.key.string()}};
  Workstation desk{sample::Kind::Plant};
  // The tests read over this connection and not over the mirror's own, so they see only rows that
  // the mirror has committed.
  OdbcConnection reader{OdbcServer{.driver = std::string(kDriver),
                                   .host = "127.0.0.1",
                                   .port = server.port(),
                                   .database = "postgres",
                                   .user = "mirror",
                                   .password = std::string(kPassword),
                                   .loginSeconds = 5}};

  void SetUp() override {
    reader.execute(shippedTable());
    desk.session.plantSwitches().gusesqlktr = true;
    useServer(kPassword);
  }

  std::string connectionString(int port) const {
    // The string names the user but holds no password, which has a setting of its own. Port 0
    // stands for the fixture's server.
    return fmt::format("DRIVER={{{}}};SERVER=127.0.0.1;PORT={};DATABASE=postgres;UID=mirror{}", kDriver,
                       port == 0 ? server.port() : port, verifiedLink(authority));
  }

  void useServer(std::string_view password, int port = 0) {
    Settings& settings = desk.session.settings();
    settings.set("gsqlserverstring", connectionString(port));
    settings.set("gsqlserverpassword", passwordAsSetting(settings, password));
  }

  /// A single line, a line of 3 units, and two accessories.
  OpenOrder& order() {
    OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
    order.header().set(fmcompany, kCompany);
    desk.addLine(order);
    Row mull = desk.addLine(order, {"3121", 72, 48, 3});
    // These amounts are checked after posting. (200 + 25) less 40 % is 135, plus 12.50 makes
    // 147.50 for each unit, and three units come to 442.50.
    mull.set(fretail, 200);
    mull.set(fupchgamt, 25);
    mull.set(fdiscount, 40);
    mull.set(fnetaddon, Decimal(12.5));
    mull.set(fmat_cost, 150);
    for (int unit = 0; unit < 3; ++unit) desk.addUnit(order, mull, {"3121", 24, 48});
    Row rail = desk.addAccessory(order, "RAIL", 15, 2);
    rail.set(fnetaddon, 40);
    desk.addAccessory(order, "SCREEN", 5);
    desk.save(order);
    return order;
  }

  std::vector<std::vector<Value>> rows(std::string_view columns) {
    // The sort order makes the index dependable: 0 is the single line, 1 the line of three, 2 to 4
    // its units, 5 the rail and 6 the screen. The columns go into the statement as SQL text, so
    // pass only lists written in the tests.
    return reader.query(fmt::format("SELECT {} FROM ReportPrimary ORDER BY fitemno, fserialno", columns))
        .rows;
  }

  std::size_t count() { return rows("fserialno").size(); }
};

TEST_F(ReportingMirrorTest, WritesEveryLineUnitAndAccessoryOnceHoweverOftenItPosts) {
  OpenOrder& order = this->order();
  const ReportingMirror mirror(order);
  mirror.postWorkOrder();
  mirror.commit();
  EXPECT_EQ(count(), 7u);
  mirror.postWorkOrder();
  mirror.commit();
  // Two lines, three units and two accessories make seven. The second posting finds these rows and
  // adds none.
  EXPECT_EQ(count(), 7u);

  const auto found =
      rows("fcompany, fmodelno, fretail, fnet, fextended, fmat_cos1, fpackname, fbatchno, finvno");
  ASSERT_EQ(found.size(), 7u);
  EXPECT_EQ(found[0][0], Value(kCompany));
  // The line of 3 units carries their amounts; the units carry none and no package.
  EXPECT_EQ(found[1][3], Value(Decimal(147.5)));
  EXPECT_EQ(found[1][4], Value(Decimal(442.5)));
  // The cost of 150 is for the whole line and is divided by its three units.
  EXPECT_EQ(found[1][5], Value(Decimal(50)));
  for (int unit = 2; unit < 5; ++unit) {
    EXPECT_EQ(found[unit][2], Value(Decimal(0)));
    EXPECT_TRUE(found[unit][6].isNull());
  }
  // Without a production row, the production columns are null.
  EXPECT_TRUE(found[0][7].isNull());
  EXPECT_TRUE(found[0][8].isNull());
  // An accessory's list price does not enter.
  EXPECT_EQ(found[5][1], Value("RAIL"));
  EXPECT_EQ(found[5][2], Value(Decimal(0)));
  // The rail was added at a list price of 15, which is left out. Its net add-on of 40 is the net
  // price, and two pieces give 80.
  EXPECT_EQ(found[5][3], Value(Decimal(40)));
  EXPECT_EQ(found[5][4], Value(Decimal(80)));
}

TEST_F(ReportingMirrorTest, ALaterPostingUpdatesTheRowsItWroteBefore) {
  OpenOrder& order = this->order();
  const ReportingMirror mirror(order);
  mirror.postWorkOrder();
  mirror.commit();
  Row mull = order.lines().toVector().at(1);
  // Changed in the open order only, without a save. The mirror posts what the order's tables hold
  // at that moment.
  mull.set(fretail, 300);
  mirror.postWorkOrder();
  mirror.commit();
  // (300 + 25) less 40 %, plus 12.50; three of them.
  const auto found = rows("fretail, fnet, fextended");
  ASSERT_EQ(found.size(), 7u);
  EXPECT_EQ(found[1], (std::vector<Value>{Decimal(300), Decimal(207.5), Decimal(622.5)}));
  EXPECT_THAT(desk.prompts.logLines, Not(Contains(HasSubstr("refused"))));
}

TEST_F(ReportingMirrorTest, TakesTheFirstProductionRowAndNullsWhatItLacks) {
  OpenOrder& order = this->order();
  const Row single = order.lines().first().value();
  Table& production = order.tables().companion(kxwowd::table);
  // Two production rows for the same line, bins 4 and 5. The row posted must show bin 4, the
  // first.
  for (const int bin : {4, 5}) {
    Row unit = production.append();
    unit.set(kxwowd::fwkorderno, order.number());
    unit.set(kxwowd::fserialno, single[fserialno]);
    unit.set(kxwowd::fserialno2, single[fserialno]);
    unit.set(kxwowd::fbatchdate, Date(2027, 3, 2));
    unit.set(kxwowd::fbatchno, 0);
    unit.set(kxwowd::fbinno, bin);
  }
  const ReportingMirror mirror(order);
  mirror.postWorkOrder();
  mirror.commit();
  const auto found = rows("fbatchdate, fbatchno, fbinno, fshipdate, fshipfname");
  // Batch number 0 and the missing ship date both arrive as null, while the empty ship file name
  // stays an empty text.
  EXPECT_EQ(found[0], (std::vector<Value>{Date(2027, 3, 2), Value(), Decimal(4), Value(), ""}));
}

TEST_F(ReportingMirrorTest, LeavingWithoutSavingKeepsNothing) {
  OpenOrder& order = this->order();
  const ReportingMirror mirror(order);
  mirror.postWorkOrder();
  mirror.rollBack();
  // The reader finds no rows, because those posted were never committed.
  EXPECT_EQ(count(), 0u);
}

TEST_F(ReportingMirrorTest, ARefusedRowKeepsTheRestAndTellsNoOne) {
  // The order has one accessory with this model, so the server refuses exactly one of its seven
  // rows.
  reader.execute("ALTER TABLE ReportPrimary ADD CONSTRAINT NoScreens CHECK (fmodelno <> 'SCREEN')");
  OpenOrder& order = this->order();
  const ReportingMirror mirror(order);
  mirror.postWorkOrder();
  mirror.commit();
  // PostgreSQL rejects whatever follows a failed statement in the same transaction until that
  // failure is rolled back. Six stored rows show that one refusal does not cost the others.
  EXPECT_EQ(count(), 6u);
  EXPECT_TRUE(desk.prompts.messages.empty());
  // Searched for in small letters, because PostgreSQL folds a name written without quotes to lower
  // case.
  EXPECT_THAT(desk.prompts.logLines, Not(Contains(HasSubstr("noscreens"))));
  EXPECT_THAT(desk.prompts.logLines, Not(Contains(HasSubstr("reporting database"))));
}

// A poster that may insert but not read: every count fails, and each row is inserted all the same. The
// table's key then refuses the second posting's inserts, and the rows stay as they were.
TEST_F(ReportingMirrorTest, ARowWhoseCountFailsIsInsertedAndTheTablesKeyRefusesItTwice) {
  reader.execute(fmt::format("CREATE ROLE poster LOGIN PASSWORD '{}'", kPassword));
  // SELECT is left out on purpose, so that the count made before each row fails.
  reader.execute("GRANT INSERT, UPDATE ON ReportPrimary TO poster");
  Settings& settings = desk.session.settings();
  settings.set("gsqlserverstring", replaceAll(connectionString(0), "UID=mirror", "UID=poster"));
  OpenOrder& order = this->order();
  const ReportingMirror mirror(order);
  mirror.postWorkOrder();
  mirror.commit();
  EXPECT_EQ(count(), 7u);
  mirror.postWorkOrder();
  mirror.commit();
  // The inserts of the second posting meet rows with the same key and are refused, so there are
  // seven rows and not fourteen.
  EXPECT_EQ(count(), 7u);
  EXPECT_THAT(desk.prompts.logLines, Not(Contains(HasSubstr("reporting database"))));
}

TEST_F(ReportingMirrorTest, DeletesALineWithItsUnitsAndThenTheWholeOrder) {
  OpenOrder& order = this->order();
  const ReportingMirror mirror(order);
  mirror.postWorkOrder();
  mirror.commit();
  const Row mull = order.lines().toVector().at(1);
  mirror.deleteRecord(mull[fserialno]);
  mirror.commit();
  // The line goes together with its three units, four rows in all, which leaves three of the
  // seven.
  EXPECT_EQ(count(), 3u);
  mirror.deleteWorkOrder();
  mirror.commit();
  EXPECT_EQ(count(), 0u);
}

TEST_F(ReportingMirrorTest, AWrongPasswordOrAStoppedServerLeavesTheOrderAloneAndTheSecretUnlogged) {
  // Port 0 means the running server with a wrong password. The other port has nobody listening, so
  // there the password is right and the connection fails.
  for (const int port : {0, unusedPort()}) {
    Workstation plant(sample::Kind::Plant);
    std::swap(desk.prompts.logLines, plant.prompts.logLines);
    useServer(port == 0 ? "wrong" : kPassword, port);
    OpenOrder& order = this->order();
    const ReportingMirror mirror(order);
    mirror.postWorkOrder();
    mirror.commit();
    EXPECT_EQ(count(), 0u);
    EXPECT_TRUE(desk.prompts.messages.empty());
    EXPECT_THAT(desk.prompts.logLines, Not(Contains(HasSubstr("reporting database"))));
    // Each round looks for the password it used itself, because an error text could repeat the
    // connection details.
    EXPECT_THAT(desk.prompts.logLines,
                Not(Contains(HasSubstr(port == 0 ? "wrong" : std::string(kPassword)))));
    desk.prompts.logLines.clear();
  }
}

TEST_F(ReportingMirrorTest, AServerThatCannotProveItselfGetsNoPassword) {
  ScratchFolder otherFolder;
  const TestAuthority other = makeTestAuthority(otherFolder.path());
  // One false server: a label for failure messages, its TLS arguments, and whether the connection
  // string comes from the configpro table instead of the settings.
  struct Case {
    std::string impostor;
    std::vector<std::string> tls;
    bool throughConfigpro = false;
  };
  // Each certificate fails one half of the check. This one has the right authority but another
  // host name, and the next one comes from an authority that the link does not accept.
  const TestCertificate elsewhere =
      makeSignedCertificate(authority, certificates.path(), "elsewhere.example");
  const TestCertificate foreign = makeSignedCertificate(other, otherFolder.path());
  const std::vector<Case> cases{
      {"without TLS", {}},
      {"without TLS, named in configpro", {}, true},
      {"with a certificate of another authority",
       {"--tls", foreign.certificate.string(), foreign.key.string()}},
      {"with a certificate for another host",
       {"--tls", elsewhere.certificate.string(), elsewhere.key.string()}},
  };
  for (const Case& given : cases) {
    ScratchFolder received;
    std::vector<std::string> arguments{received.path().string(), "60"};
    arguments.insert(arguments.end(), given.tls.begin(), given.tls.end());
    PeerProcess impostor("fake_postgres_server.py", arguments);
    if (given.throughConfigpro) {
      // The setting is blanked so that the configpro row has to supply the string. That string
      // asks for verify-full as well, and includes the password.
      desk.session.settings().set("gsqlserverstring", "");
      Table switches = desk.session.open(configpro::table);
      Row row = switches.append();
      row.set(configpro::keyword, "gSqlServerString");
      row.set(configpro::setting2, connectionString(impostor.port()) + ";PWD=" + std::string(kPassword));
    } else {
      useServer(kPassword, impostor.port());
    }
    OpenOrder& order = this->order();
    const ReportingMirror mirror(order);
    mirror.postWorkOrder();
    mirror.commit();
    // The false server writes down the passwords it is given, so the file exists only if one was
    // sent.
    EXPECT_FALSE(std::filesystem::exists(received / "passwords.txt")) << given.impostor;
    EXPECT_TRUE(desk.prompts.messages.empty()) << given.impostor;
    EXPECT_THAT(desk.prompts.logLines, Not(Contains(HasSubstr(kPassword))));
    desk.prompts.logLines.clear();
  }
  EXPECT_EQ(count(), 0u);

  // The impostor does take a password from whoever trusts it.
  ScratchFolder received;
  // The counter-check: the same program with an acceptable certificate does receive the password.
  // Without it, the missing file above could simply mean that the program never records anything.
  PeerProcess trusted(
      "fake_postgres_server.py",
      {received.path().string(), "60", "--tls", certificate.certificate.string(), certificate.key.string()});
  useServer(kPassword, trusted.port());
  const ReportingMirror mirror(order());
  mirror.postWorkOrder();
  // Posting is enough to open the link and log in, so no commit is needed before the file is read.
  EXPECT_EQ(readFile(received / "passwords.txt"), std::string(kPassword) + "\n");
}

TEST_F(ReportingMirrorTest, TheSslModeIsReadInAnyCaseAndOneThatIsNoneOpensNoLink) {
  // Writes the mode into the string exactly as given, which connectionString() cannot do because
  // it always asks for verify-full in small letters.
  const auto useMode = [&](std::string_view mode, int port) {
    Settings& settings = desk.session.settings();
    settings.set("gsqlserverstring",
                 fmt::format("DRIVER={{{}}};SERVER=127.0.0.1;PORT={};DATABASE=postgres;UID=mirror;SSLmode={};"
                             "SSLrootcert={{{}}}",
                             kDriver, port, mode, authority.certificate.string()));
    settings.set("gsqlserverpassword", passwordAsSetting(settings, kPassword));
  };
  // A mode that the driver knows, however spelt, makes it refuse a server without TLS; one that it does not
  // is refused before the driver is called. Neither is told to anyone.
  for (const std::string written :
       {"VERIFY-FULL", "Verify-Full", "{verify-full }", "verify_full", "{Verify-Fully}"}) {
    ScratchFolder received;
    // Started without TLS, so a link that really insists on verification must stop before the
    // password.
    PeerProcess impostor("fake_postgres_server.py", {received.path().string(), "60"});
    useMode(written, impostor.port());
    const ReportingMirror mirror(order());
    mirror.postWorkOrder();
    mirror.commit();
    EXPECT_FALSE(std::filesystem::exists(received / "passwords.txt")) << written;
    EXPECT_TRUE(desk.prompts.messages.empty()) << written;
    EXPECT_THAT(desk.prompts.logLines, Not(Contains(HasSubstr(kPassword))));
  }

  // The real server, which proves itself, is reached however the mode is spelt.
  useMode("{ VERIFY-FULL }", server.port());
  const ReportingMirror mirror(order());
  mirror.postWorkOrder();
  mirror.commit();
  // Two lines, the three units of the second, and two accessories.
  EXPECT_EQ(count(), 7u);
}

/// A copy of the row of `serial` under another key.
void copyRow(OdbcConnection& sql, const std::string& serial, const std::vector<Value>& key) {
  std::string columns;
  std::string sources;
  for (std::size_t column = 0; column < kReportColumns.size(); ++column) {
    columns += fmt::format("{}{}", column == 0 ? "" : ", ", kReportColumns[column]);
    // Positions 0, 7 and 8 of kReportColumns are taken as the key, and key holds their new values
    // in that order. If the columns are rearranged, these numbers must change with them. All other
    // columns are copied from the source row.
    const bool isKey = column == 0 || column == 7 || column == 8;
    sources += fmt::format("{}{}", column == 0 ? "" : ", ", isKey ? "?" : kReportColumns[column]);
  }
  std::vector<Value> values = key;
  // Parameters are filled in from left to right. The three key values stand in the SELECT list and
  // the serial in the WHERE clause, so the serial goes last.
  values.emplace_back(serial);
  sql.execute(
      fmt::format("INSERT INTO ReportPrimary ({}) SELECT {} FROM ReportPrimary WHERE fserialno = ? AND "
                  "fserialno = fserialno2",
                  columns, sources),
      values);
}

TEST_F(ReportingMirrorTest, TheCleanOutRemovesRowsWhoseLineUnitOrAccessoryIsGone) {
  OpenOrder& order = this->order();
  const ReportingMirror mirror(order);
  mirror.postWorkOrder();
  mirror.commit();
  // Trimmed, because it is compared with the stored serial and also becomes part of the new keys.
  const std::string single = trim(order.lines().first().value()[fserialno]);
  copyRow(reader, single, {order.number(), "GONE1", "GONE1"});
  copyRow(reader, single, {order.number(), "GONE2", single});
  copyRow(reader, single, {"777777", single, single});  // a line that moved to another order stays
  EXPECT_EQ(count(), 10u);
  removeMirrorOrphans(desk.session);
  // Of the ten rows, the two with a GONE serial are removed. The seven posted rows and the copy
  // under the other order number remain.
  EXPECT_EQ(count(), 8u);
  EXPECT_THAT(desk.prompts.notices, Contains("Checking for and removing orphan records..."));
}

TEST_F(ReportingMirrorTest, TheSweepWritesEveryOrderFromTheOneNamed) {
  OpenOrder& first = this->order();
  OpenOrder& second = this->order();
  // Neither 0 nor a number above those of the two orders writes any row.
  mirrorOrdersFrom(desk.session, 0);
  mirrorOrdersFrom(desk.session, 99'999'999);
  EXPECT_EQ(count(), 0u);
  mirrorOrdersFrom(desk.session, std::stoi(second.number()));
  // Only the second order is at or above the number given. This relies on new orders getting
  // rising numbers.
  EXPECT_EQ(count(), 7u);
  EXPECT_THAT(desk.prompts.notices, Contains("Proccessing Order " + second.number() + "..."));
  mirrorOrdersFrom(desk.session, std::stoi(first.number()));
  // The first order adds its seven rows. The second is swept again, but its rows are updated and
  // not doubled.
  EXPECT_EQ(count(), 14u);
}

TEST(ReportingAmounts, TheManualDiscountHoldsWhenAboveZero) {
  EXPECT_EQ(discountInForce(40, 10), Decimal(10));
  // A manual discount of zero or less counts as not given, so the 40 applies.
  EXPECT_EQ(discountInForce(40, 0), Decimal(40));
  EXPECT_EQ(discountInForce(40, -5), Decimal(40));
  // (200 + 25) less 10 % is 202.50, and adding 12.50 gives 215.
  EXPECT_EQ(reportNetPrice(200, 25, 10, Decimal(12.5)), Decimal(215));
  EXPECT_EQ(costPerUnit(150, 3), Decimal(50));
  // 100 / 3 is rounded to four decimal places.
  EXPECT_EQ(costPerUnit(100, 3), Decimal(33.3333));
  // A quantity of zero gives a cost of 0 instead of a division by zero.
  EXPECT_EQ(costPerUnit(150, 0), Decimal(0));
}

TEST(ReportingServer, ReadsTheConnectionStringWithItsPasswordApart) {
  // The braces keep the semicolon inside the driver name, and the comma separates host and port.
  // The password passed as an argument wins over the one in the string, so the result is "new" and
  // not "old".
  const OdbcServer server =
      odbcServerOf("Driver={Psql;x};Server=db.local,1433;Database=reports;Uid=kt;Pwd=old", "new");
  EXPECT_EQ(server.driver, "Psql;x");
  EXPECT_EQ(server.host, "db.local");
  EXPECT_EQ(server.port, 1433);
  EXPECT_EQ(server.database, "reports");
  EXPECT_EQ(server.user, "kt");
  EXPECT_EQ(server.password, "new");
  EXPECT_EQ(server.sslMode, "");

  // Keys are recognised in any mix of capitals, and the braces around the certificate path are
  // removed.
  const OdbcServer verified =
      odbcServerOf("Server=db.local;sslmode=verify-full;SSLRootCert={C:\\KTR\\ca.crt}", "");
  EXPECT_EQ(verified.sslMode, "verify-full");
  EXPECT_EQ(verified.sslRootCertificate, "C:\\KTR\\ca.crt");
}

}  // namespace
}  // namespace rvde
