/*
 * Runs comcreatenewdatabase on a small source database and opens the tables it leaves in the
 * target. A new empty database copies the tables, drops the orders and restarts the counters; a
 * copy of all data appends the source's orders to a database that exists, under numbers from the
 * target's counters. Tests of the second kind therefore create the empty database first, and the
 * numbers they expect follow from its fresh counters.
 */
#include "orders/database_creation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "schema/kes.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "session/installation.h"
#include "support/project_folders.h"
#include "support/workstation.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

/// A dealer's database with a work order and a quote, and a folder to copy it to.
struct DatabaseCreationTest : ::testing::Test {
  // The order of these members matters: source is taken from desk and target from elsewhere, so
  // both must be constructed before the paths.
  Workstation desk;
  ScratchFolder elsewhere;
  fs::path source = desk.files().dataDirectory();
  fs::path target = elsewhere / "Branch" / "KTR" / "Data";
  std::string workOrder;

  // The work order holds four records with a serial: a line, its two units and an accessory. Its
  // first copy into an empty database therefore uses up serials 10000 to 10003, which later tests
  // count on.
  void SetUp() override {
    OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
    Row mulled = desk.addLine(order, {"3421T", 72, 48});
    desk.addUnit(order, mulled, {"3121", 36, 48});
    desk.addUnit(order, mulled, {"3121", 36, 48});
    desk.addAccessory(order, "LABOR", 100);
    desk.save(order);
    workOrder = order.number();
    OpenOrder& quote = desk.newOrder(OrderKind::Quote);
    desk.addLine(quote);
    desk.save(quote);
  }

  // The last argument makes the run silent, but the question about the program is still asked, so
  // an answer has to be queued even here.
  bool createEmpty() {
    desk.prompts.answers = {Answer::No};  // no copy of the program
    return comcreatenewdatabase(desk.session, DatabaseCopy::NewEmpty, source, target, true);
  }

  // Opens the copy in the target; the source's tables are opened by their full path where a test
  // compares the two.
  Table open(const TableDefinition& table) const { return Table::open(target / table.name); }
};

TEST_F(DatabaseCreationTest, ANewEmptyDatabaseHasEveryTableNoOrdersAndFreshCounters) {
  // Two extra tables whose names are not plain, to show below that they stay behind.
  Table::open(source / kes::table.name).copyTo(source / "kes_old");
  Table::open(source / kxdlr::table.name).copyTo(source / "kxdlr (2)");
  // One answer for each question in turn: Yes to creating the database, No to copying the program.
  desk.prompts.answers = {Answer::Yes, Answer::No};
  ASSERT_TRUE(comcreatenewdatabase(desk.session, DatabaseCopy::NewEmpty, source, target, false));
  EXPECT_EQ(desk.prompts.titles(), (std::vector<std::string>{"Create KTR Database", "Remote Data"}));
  EXPECT_THAT(desk.prompts.notices, testing::Contains("Processing kxdlr.dbf ..."));
  EXPECT_EQ(desk.prompts.noticesBehindMessages.at(1), "") << "each table's notice goes once it is copied";
  EXPECT_THAT(desk.prompts.messages[0].text,
              HasSubstr("Create a new \"EMPTY\" KTR Database based on data in:\r\r   "));

  // Order tables must arrive without records but with their index, since orders are looked up by
  // number through it.
  for (const TableDefinition* orders : {&kxwom::table, &kxwot::table, &kxqtm::table, &kxqac::table}) {
    const Table table = open(*orders);
    EXPECT_EQ(table.rows().count(), 0) << orders->name;
    EXPECT_TRUE(table.hasTag(kxwom::FWKORDERNO)) << orders->name;
  }
  // A table that holds no orders keeps all its records.
  EXPECT_EQ(open(kxdlr::table).rows().count(), Table::open(source / kxdlr::table.name).rows().count());
  EXPECT_FALSE(findInAnyCase(target / "kes_old.dbf"));
  EXPECT_FALSE(findInAnyCase(target / "kxdlr (2).dbf"));

  // Only the counters start again; the plant code in the same record is carried over from the
  // source.
  const Row counters = open(kes::table).rows().first().value();
  EXPECT_EQ(counters[kes::fwkorderno], 100);
  EXPECT_EQ(counters[kes::fquoteno], 1000);
  EXPECT_EQ(counters[kes::fserialno], 10000);
  EXPECT_EQ(counters[kes::fqserialno], 20000);
  EXPECT_EQ(counters[kes::fplantcode], Table::open(source / "kes").rows().first().value()[kes::fplantcode]);
  // The working folders are made beside Data, not inside it.
  EXPECT_TRUE(fs::is_directory(elsewhere / "Branch" / "KTR" / "EDT"));
  EXPECT_TRUE(fs::is_directory(elsewhere / "Branch" / "KTR" / "TEMP"));
}

TEST_F(DatabaseCreationTest, TheInstallationOfTheNewDatabaseEndsBeforeItsFirstDataInAnyWord) {
  // The path has "Data" twice: as the start of "Database" and as the last folder. The installation
  // ends before the first, so EDT and TEMP belong in the root and not under Database/KTR.
  target = desk.files().root() / "Database" / "KTR" / "Data";
  ASSERT_TRUE(createEmpty());
  EXPECT_TRUE(fs::is_directory(desk.files().root() / "EDT"));
  EXPECT_TRUE(fs::is_directory(desk.files().root() / "TEMP"));
  EXPECT_FALSE(fs::exists(desk.files().root() / "Database" / "KTR" / "EDT"));
}

TEST_F(DatabaseCreationTest, YesCopiesTheProgramFileFromTheProgramFolder) {
  // The program file of this system is called rvde.
  const fs::path program = desk.session.installation().gkesdir / "rvde";
  // A stand-alone text serves as the program, so that the copy can be recognised by its content.
  writeFile(program, "the program");
  desk.prompts.answers = {Answer::Yes};
  ASSERT_TRUE(comcreatenewdatabase(desk.session, DatabaseCopy::NewEmpty, source, target, true));
  // The program goes into the folder above Data, beside the working folders.
  EXPECT_EQ(readFile(elsewhere / "Branch" / "KTR" / "rvde"), "the program");
}

// A copy of all data into its own folder is no exception: it appends every order again under new numbers.
TEST_F(DatabaseCreationTest, ATargetThatHoldsAnythingIsRefusedButAllDataGoesAnywhere) {
  // An empty subfolder is enough for the target to count as occupied.
  fs::create_directories(target / "old");
  EXPECT_FALSE(comcreatenewdatabase(desk.session, DatabaseCopy::NewEmpty, source, target, true));
  EXPECT_TRUE(desk.prompts.messages.empty()) << "silent";
  desk.prompts.answers = {Answer::Yes};
  // The same refusal with the last argument false: the run first asks, then explains itself in a
  // message.
  EXPECT_FALSE(comcreatenewdatabase(desk.session, DatabaseCopy::NewEmpty, source, target, false));
  EXPECT_THAT(desk.prompts.messages.back().text,
              HasSubstr("The New Location contains either existing files"));

  // All data needs a database to append to, so a folder without one is refused, and this message
  // appears even in a silent run.
  EXPECT_FALSE(comcreatenewdatabase(desk.session, DatabaseCopy::AllData, source, elsewhere / "None", true));
  EXPECT_THAT(desk.prompts.messages.back().text, HasSubstr("Was unable to identify a KTR Database"));
  desk.prompts.messages.clear();
  EXPECT_FALSE(comcreatenewdatabase(desk.session, DatabaseCopy::NewEmpty, source, source, true));
  EXPECT_TRUE(desk.prompts.messages.empty()) << "silent";
  EXPECT_TRUE(comcreatenewdatabase(desk.session, DatabaseCopy::AllData, source, source, true));
  // The source had one work order. Copied into its own folder it is appended once more, which
  // makes 2.
  EXPECT_EQ(Table::open(source / kxwom::table.name).rows().count(), 2);
}

TEST_F(DatabaseCreationTest, CopyingAllDataAppendsEveryOrderUnderTheTargetsNumbers) {
  ASSERT_TRUE(createEmpty());
  ASSERT_TRUE(comcreatenewdatabase(desk.session, DatabaseCopy::AllData, source, target, true));
  // The second run continues from the counters the first one left: the order becomes 100 and then
  // 101, and nothing is recognised as already copied.
  ASSERT_TRUE(comcreatenewdatabase(desk.session, DatabaseCopy::AllData, source, target, true));

  const OrderTables copies = OrderTables::openIn(desk.session, OrderKind::WorkOrder, target);
  ASSERT_EQ(copies.headers().rows().count(), 2) << "each run appends them again";
  const Row first = copies.header("100").value();
  EXPECT_TRUE(copies.header("101"));
  const Row line = copies.linesOf(first).first().value();
  // Serials are given out in the order line, units, accessory: 10000 for the line, 10001 and 10002
  // for its units, 10003 for the accessory.
  EXPECT_EQ(trim(line[fserialno]), "10000");
  const std::vector<Row> units = copies.unitsOf(line).toVector();
  ASSERT_EQ(units.size(), 2);
  EXPECT_EQ(trim(units[0][fserialno]), "10001");
  // A unit names its line by serial, so this link has to be renewed with the line's new serial or
  // the unit would lose its line.
  EXPECT_EQ(units[1][fserialno2], line[fserialno]);
  EXPECT_EQ(trim(copies.accessoriesOf(first).first().value()[fserialno]), "10003");
  EXPECT_EQ(OrderTables::openIn(desk.session, OrderKind::Quote, target).headers().rows().count(), 2);
}

// Serials follow the lines as they lie under their order number, not their item numbers.
TEST_F(DatabaseCreationTest, CopyingAllDataNumbersLinesInTheOrderTheyAreStored) {
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  desk.addLine(order);
  desk.addLine(order);
  desk.save(order);
  // Read from the table itself, in stored order, because the item numbers are about to be set
  // against that order.
  const Table lines = Table::open(source / kxwot::table.name);
  std::vector<Row> stored =
      lines.rows()
          .where([&](const Row& line) { return trim(line[fwkorderno]) == trim(order.number()); })
          .toVector();
  ASSERT_EQ(stored.size(), 2);
  stored[0].set(fitemno, 2);  // the first line entered was moved down
  stored[1].set(fitemno, 1);

  ASSERT_TRUE(createEmpty());
  ASSERT_TRUE(comcreatenewdatabase(desk.session, DatabaseCopy::AllData, source, target, true));

  // The set-up's order is 100 with serials 10000 to 10003; this one is 101.
  const OrderTables copies = OrderTables::openIn(desk.session, OrderKind::WorkOrder, target);
  const Row copy = copies.header("101").value();
  std::map<int, std::string> serialOfItem;
  // Keyed by item number, so the map shows which line got which serial: the line stored first is
  // item 2 and gets 10004, the next is item 1 and gets 10005.
  for (const Row& line : copies.linesOf(copy)) serialOfItem[line[fitemno]] = trim(line[fserialno]);
  EXPECT_EQ(serialOfItem, (std::map<int, std::string>{{2, "10004"}, {1, "10005"}}));
}

TEST_F(DatabaseCreationTest, ATableThatCannotBeCopiedIsNamedAndTheRunGoesOn) {
  writeFile(source / "broken.dbf", "not a table");
  desk.prompts.answers = {Answer::No};
  // One failed table makes the whole result false, even though the run carries on with the rest.
  EXPECT_FALSE(comcreatenewdatabase(desk.session, DatabaseCopy::NewEmpty, source, target, true));
  EXPECT_THAT(desk.prompts.messages.back().text, HasSubstr("broken.dbf"));
  EXPECT_TRUE(Table::exists(target / kxdlr::table.name)) << "the others are copied";
}

TEST_F(DatabaseCreationTest, ATableNamedLikePartOfAnOrderTableKeepsItsRecords) {
  // The name "kx" is also the start of kxwom and the other order tables. If order tables were
  // recognised by part of a name, this one would be emptied.
  Table::open(source / kxdlr::table.name).copyTo(source / "kx.dbf");
  const int dealers = Table::open(source / "kx.dbf").rows().count();
  // With no dealers to begin with, an emptied table would pass the comparison below.
  ASSERT_GT(dealers, 0);
  ASSERT_TRUE(createEmpty());
  EXPECT_EQ(Table::open(target / "kx.dbf").rows().count(), dealers);
}

TEST(CopiedTables, AreDbfFilesWithPlainNames) {
  EXPECT_TRUE(isCopiedTable("kxwom.dbf"));
  EXPECT_TRUE(isCopiedTable("KXWOM.DBF"));
  // Each name breaks the rule in its own way: an underscore, a space with brackets, a space alone,
  // another extension, a hyphen.
  for (const char* name : {"kes_old.dbf", "kxwom (2).dbf", "my table.dbf", "kxwom.fpt", "a-b.dbf"})
    EXPECT_FALSE(isCopiedTable(name)) << name;
}

}  // namespace
}  // namespace rvde
