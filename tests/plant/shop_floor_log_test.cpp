/*
 * Checks what the shop floor writes to its scan log and its command queue, and how the error
 * handler reports where a program stood. The fixture creates both tables on disk and keeps a unit
 * and a short-list row in memory as the current position. Calls append to the files, and the tests
 * reopen them to read what was really stored. A failed queue write stays silent, while the error
 * handler first logs its row and then ends the program by throwing.
 */
#include "plant/shop_floor_log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "schema/all_tables.h"
#include "schema/production.h"
#include "session/data_directory.h"
#include "support/failing_writes.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using ::testing::HasSubstr;
namespace log = ktrscanlog;

struct ShopFloorLog : ::testing::Test {
  ShopFloorLog() {
    // Both tables must exist before a test runs, since the tests open them by path even when
    // nothing has been written. The result of createTable is dropped on purpose.
    for (const TableDefinition* table : {&log::table, &sqlpushcom::table}) {
      static_cast<void>(createTable(desk.session.gdatadir(), *table));
    }
    unit.set(kxwowd::fwkorderno, "200114");
    unit.set(kxwowd::fserialno, "10003");
    unit.set(kxwowd::fbatchdate, Date(2027, 3, 2));
    unit.set(kxwowd::fbatchno, 7);
    unit.set(kxwowd::fbinno, 4);
    unit.set(kxwowd::fcolor, "WH");
    shorted.set(rvshortl::fbatchdate, Date(2027, 3, 2));
    shorted.set(rvshortl::ftodept, "GLASS");
    shorted.set(rvshortl::figreason, "BROKEN");
  }

  // Opens the table anew at each call, so it sees stored rows and not those of a table still held
  // in memory.
  std::vector<Row> logged() const {
    return Table::open(desk.session.gdatadir() / "ktrscanlog").rows().toVector();
  }

  Workstation desk{sample::Kind::Plant};
  // Declaration order matters here: a row is appended to the table declared just above it, and the
  // constructor body then fills both rows.
  Table units = Table::inMemory(kxwowd::table);
  Row unit = units.append();
  Table shortList = Table::inMemory(rvshortl::table);
  Row shorted = shortList.append();
};

TEST_F(ShopFloorLog, ACallWithNothingToSayOrFromTheProgramWithoutALogWritesNothing) {
  // Blanks count as nothing to say, even though a log kind is given.
  postktrscanlog(desk.session, {.keyword = "  ", .logKind = "KXWOWD", .direction = " "});
  postktrscanlog(desk.session, {.keyword = "SCAN", .logKind = "KXWOWD", .direction = "IN"},
                 {.program = "TarnVale"});
  EXPECT_TRUE(logged().empty());
}

TEST_F(ShopFloorLog, EachKindOfCallFillsItsOwnRow) {
  // Stands in for a scanned object that is no table row of the plant: its batch date is text with
  // a time in it, and its field list is made up here.
  Table objects = Table::inMemory({TextField{"fbatchdate", 20}, TextField{"fserialno", 10},
                                   IntegerField{"fbatchno", 3}, TextField{"fshipbin", 10}});
  Row pulled = objects.append();
  pulled.setValue("fbatchdate", "2027-03-02 14:05:00");
  pulled.set(IntegerField{"fbatchno", 3}, 7);
  pulled.set(TextField{"fshipbin", 10}, "B12");
  Row unbatched = objects.append();
  unbatched.set(TextField{"fserialno", 10}, "10009");

  // Deliberately disagrees with the row passed alongside it, serial 10003 against 10009, to show
  // which of the two is logged.
  const ShopFloorPosition position{.unit = unit, .shortList = shorted};
  postktrscanlog(desk.session, {.keyword = " sql-error ",
                                .row = unit,
                                .logKind = "KXWOWD",
                                .direction = " in ",
                                .narrative = "timeout",
                                .success = "PASS"});
  postktrscanlog(desk.session,
                 {.keyword = "SHORT",
                  .row = unbatched,
                  .logKind = "kxwowd,shortlist",
                  .direction = "out",
                  .narrative = "to glass",
                  .success = "PASS"},
                 position);
  postktrscanlog(desk.session, {.keyword = "SCAN", .row = unbatched, .logKind = "SDSCAN", .direction = "IN"});
  postktrscanlog(
      desk.session,
      {.keyword = "PULL", .row = pulled, .logKind = "sdscan", .direction = "IN", .callingProject = "pull"});
  postktrscanlog(desk.session, {.keyword = "WHAT", .logKind = "NOSUCH", .direction = "IN"});

  const std::vector<Row> rows = logged();
  // One row per call, in call order, so the indexes below follow the calls above. The assertion
  // stops the test before a missing row could be indexed.
  ASSERT_EQ(rows.size(), 5u);
  // An SQL error is logged as FAIL although the caller passed PASS. The time, keyword, narrative
  // and order number stay blank, even though a narrative and a unit were given.
  EXPECT_EQ(rows[0][log::frectype] + rows[0][log::fsuccess] + rows[0][log::fdirection], "ERORFAILIN");
  EXPECT_TRUE(rows[0][log::frectime].isBlank());
  EXPECT_EQ(rows[0][log::fkeyword] + rows[0][log::fnarrative] + rows[0][log::fwkorderno], "");

  // The current rows count, not the one passed.
  EXPECT_EQ(rows[1][log::frectype], "WIND");
  EXPECT_EQ(rows[1][log::fserialno], "10003");
  EXPECT_EQ(rows[1][log::fbatchdate], Date(2027, 3, 2));
  EXPECT_EQ(rows[1][log::fcolor], "WH");
  EXPECT_EQ(rows[1][log::ftodept] + "/" + rows[1][log::fslreason], "GLASS/BROKEN");
  EXPECT_EQ(rows[1][log::fnarrative], "to glass");
  EXPECT_FALSE(rows[1][log::frectime].isBlank());

  EXPECT_EQ(rows[2][log::fdealerno] + "/" + rows[2][log::fserialno], "KXWAC/10009");
  // The object passed has no batch date, and the current unit's date must not be filled in for it.
  EXPECT_TRUE(rows[2][log::fbatchdate].isBlank());
  EXPECT_EQ(rows[2][log::fkeyword], "");

  // The text "2027-03-02 14:05:00" is cut down to its date.
  EXPECT_EQ(rows[3][log::fbatchdate], Date(2027, 3, 2));
  EXPECT_EQ(rows[3][log::fbatchno], 7);
  EXPECT_EQ(rows[3][log::fshipbin], "B12");

  // An unknown log kind still adds a row, but its record type, keyword and direction stay empty.
  EXPECT_EQ(rows[4][log::frectype] + rows[4][log::fkeyword] + rows[4][log::fdirection], "");
}

TEST_F(ShopFloorLog, AQueuedCommandIsTrimmedAndInCapitalsAndTheQueueClosedAgain) {
  postsqlpushcom(desk.session, {.command = " push ",
                                .detail = " bin 4 ",
                                .batchDate = Date(2027, 3, 2),
                                .batchNumber = 7,
                                .binNumber = 4,
                                .serial = "10003",
                                .gunId = "G7",
                                .tagId = " T1 ",
                                .time = DateTime(Date(2027, 3, 2), 9)});
  // The queue must not stay open in the session after the command is stored.
  EXPECT_EQ(desk.session.data().tableIfOpen("sqlpushcom"), nullptr);
  const Row queued = Table::open(desk.session.gdatadir() / "sqlpushcom").rows().first().value();
  // Only the command is put in capitals; the detail keeps its small letters and loses just its
  // outer blanks.
  EXPECT_EQ(
      queued[sqlpushcom::fcommand] + "/" + queued[sqlpushcom::fdetail] + "/" + queued[sqlpushcom::ftagid],
      "PUSH/bin 4/T1");
  EXPECT_EQ(queued[sqlpushcom::fbinno], 4);
  EXPECT_EQ(queued[sqlpushcom::fcommanddt], DateTime(Date(2027, 3, 2), 9));
}

TEST_F(ShopFloorLog, AQueuedCommandThatCannotBeStoredAsksNothing) {
  {
    // Limited to this block, so that the table can be read normally afterwards.
    const FailingWrites failing({.file = "sqlpushcom"});
    postsqlpushcom(desk.session, {.command = "PUSH", .serial = "10003"});
  }
  EXPECT_TRUE(desk.prompts.titles().empty());
  EXPECT_TRUE(Table::open(desk.session.gdatadir() / "sqlpushcom").rows().toVector().empty());
}

TEST_F(ShopFloorLog, TheErrorHandlerLogsWhereTheProgramStoodAndEndsIt) {
  Table queue = Table::inMemory(sqlpushcom::table);
  Row command = queue.append();
  command.set(sqlpushcom::fbatchdate, Date(2027, 3, 2));
  const SystemError error{.number = 1104,
                          .message = " Error reading file ",
                          .sourceLine = "SKIP",
                          .program = "SCANIT",
                          .lineNumber = 88};
  // With an empty position the narrative goes straight from the line number to its closing words;
  // the alias and batch lines appear only once a position supplies them.
  EXPECT_EQ(errorNarrative(error, {}),
            "System Error Code: 1104\r\nSystem Error Code Message: Error reading file\r\n"
            "Syntax where the error occured: SKIP\r\nProgram Name where the error occured: SCANIT\r\n"
            "Program Line Number where the error occured: 88\r\n\r\n\r\nGood Luck!");

  const ShopFloorPosition position{.selectedAlias = "KXWOWD",
                                   .selectedRecord = 12,
                                   .unit = unit,
                                   .shortList = shorted,
                                   .pushCommand = command};
  // The exception must come after the row is written, since the log is the only trace left of the
  // error.
  EXPECT_THROW(posterror(desk.session, error, position), ProgramEnded);
  const Row row = logged().at(0);
  EXPECT_EQ(row[log::frectype] + row[log::fsuccess] + row[log::fdirection] + row[log::fkeyword],
            "SYSERRPASSNASYSERROR");
  const std::string narrative = row[log::fnarrative];
  EXPECT_THAT(narrative, HasSubstr("Currently selected Alias at time of error: KXWOWD\r\n"
                                   "Currently selected record in Alias at time of error: 12\r\n"));
  // Batch and bin are separated by single blanks here, unlike the padded form that batchKey gives.
  EXPECT_THAT(narrative, HasSubstr("KXWOWD batch data at time of error: 20270302 7 4\r\n"));
  EXPECT_THAT(narrative, HasSubstr("SHORTlist active record number at time of error: "));
  // The queued command has only a batch date, so its unset batch and bin numbers read as zero.
  EXPECT_THAT(narrative, HasSubstr("SQLPUSHCOM batch data at time of error: 20270302 0 0\r\n"));
  EXPECT_THAT(narrative, testing::EndsWith("\r\n\r\nGood Luck!"));
}

}  // namespace
}  // namespace rvde
