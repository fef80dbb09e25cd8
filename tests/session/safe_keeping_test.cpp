// Numbers, commits and the ways in which the program ends when it cannot go on.

#include <gmock/gmock.h>

#include <set>
#include <thread>

#include "schema/error_logs.h"
#include "schema/kes.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/commit.h"
#include "session/counters.h"
#include "session/database.h"
#include "session/error_log.h"
#include "session/shutdown.h"
#include "support/failing_writes.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// A counter holds the next number: taking one returns it and stores one more. A stored 0 is passed
// over, so the first quote is 1 and 2 is left behind. Orders and serials of both kinds have four
// separate fields, which is why one taking leaves the other three alone.
TEST(Counters, EachKindCountsForItselfAndNeverGivesZero) {
  Workstation desk;
  kesRow(openKes(desk.session)).set(kes::fquoteno, 0);
  EXPECT_EQ(desk.tables(OrderKind::Quote).comwono(), "1         ");
  EXPECT_EQ(desk.tables(OrderKind::Quote).comnewserialno(), "20000     ");
  EXPECT_EQ(desk.tables(OrderKind::WorkOrder).comwono(), "200000    ");
  EXPECT_EQ(desk.tables(OrderKind::WorkOrder).comnewserialno(), "10000     ");

  const Row counters = kesRow(openKes(desk.session));
  EXPECT_EQ(counters[kes::fquoteno], 2);
  EXPECT_EQ(counters[kes::fqserialno], 20001);
  EXPECT_EQ(counters[kes::fwkorderno], 200001);
  EXPECT_EQ(counters[kes::fserialno], 10001);
}

TEST(Counters, WorkstationsTakingAtOnceNeverGetTheSameNumber) {
  const SampleInstallation files;
  std::vector<std::string> taken[3];
  {
    // The inner block ends the life of the jthreads, which joins them, so the lists are complete
    // before they are read below.
    std::vector<std::jthread> workstations;
    // Each thread fills a list of its own and needs no lock for it. The workstations share only
    // the data directory, so distinct numbers depend on how kes is taken.
    for (std::vector<std::string>& numbers : taken) {
      workstations.emplace_back([&] {
        RecordedPrompts prompts;
        SystemClock clock;
        RecordedPrograms programs;
        const Session session(prompts, clock, programs);
        for (int i = 0; i < 20; ++i)
          numbers.push_back(comnewserialno(session, OrderKind::Quote, files.dataDirectory()));
      });
    }
  }
  std::set<std::string> different;
  for (const std::vector<std::string>& numbers : taken) different.insert(numbers.begin(), numbers.end());
  // Three workstations take 20 numbers each. A set drops duplicates, so a single repeated number
  // would leave fewer than 60.
  EXPECT_EQ(different.size(), 60);
}

TEST(Counters, FollowADatabaseSwitch) {
  Workstation plant(sample::Kind::Plant);
  // Opened before the switch, so that the last check can show the session does not go on using the
  // dealer table of the old directory.
  plant.session.table(kxdlr::table);
  useDatabase(plant.session, plant.files().root() / "ZIRUZ" / "DATA");
  plant.tables().comwono();
  // The number is taken from the new database: its counter moves from 1000 to 1001 while the first
  // installation's kes still holds 1000.
  EXPECT_EQ(kesRow(plant.files().open(kes::table))[kes::fquoteno], 1000);
  EXPECT_EQ(kesRow(openKes(plant.session))[kes::fquoteno], 1001);
  EXPECT_EQ(plant.session.table(kxdlr::table).file().parent_path(), plant.session.gdatadir());
}

TEST(FatalShutdown, FollowsAWaitForKesAndCommitsOpenEdits) {
  Workstation desk;
  Workstation other = desk.another();
  OpenOrder& order = desk.newOrder();
  desk.addLine(order);
  // These tables are opened apart from the order with openIn. Their header 7 stays uncommitted,
  // and the last check shows that the shutdown does not write it.
  const OrderTables copies = OrderTables::openIn(desk.session, OrderKind::WorkOrder, desk.session.gdatadir());
  copies.headers().append().set(fwkorderno, "7");
  // Holding this table keeps kes from the first workstation. The order is opened before that,
  // since newOrder needs kes for its number.
  const Table held = openKes(other.session);

  const DateTime start = desk.clock.now();
  EXPECT_THROW(order.tables().comnewserialno(), ProgramEnded);
  EXPECT_GE(desk.clock.now() - start, 10);
  EXPECT_THAT(desk.prompts.titles(), ElementsAre("Fatal Error"));
  // The line was never saved by the test, so the other workstation can see it only because the
  // shutdown committed it.
  EXPECT_EQ(other.openOrder(OrderKind::Quote, order.number()).lines().count(), 1);
  EXPECT_FALSE(other.tables(OrderKind::WorkOrder).header("7"));
}

TEST(FatalShutdown, AtNightSaysNothingAndForgetsClosedTables) {
  Workstation desk;
  // The set of tables is a temporary and is gone at the end of this statement, with a row still
  // uncommitted. The shutdown below must not reach for it.
  OrderTables::open(desk.session, OrderKind::WorkOrder).headers().append();
  OpenOrder& order = desk.newOrder();
  int ended = 0;
  desk.session.onEndProgram([&] { ++ended; });
  EXPECT_THROW(fatal_shutdown(desk.session, Shutdown::Quietly), ProgramEnded);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(desk.prompts.messages.empty());
  // Ending quietly leaves out the message, not the commit.
  EXPECT_FALSE(order.header().isPending());
}

// One dealer row is locked through a second opening of the table while a buffered change to it
// waits to be committed. Members are built in the order declared, so desk must stay first: the
// tables are opened through it.
class LockedDealer : public testing::Test {
 protected:
  LockedDealer() {
    EXPECT_TRUE(theirs.lock(locked));
    dealer.set(kxdlr::fmsg1, "CALL FIRST");
  }

  Workstation desk;
  Table theirs = desk.files().open(kxdlr::table);
  Row locked = theirs.find(kxdlr::FDEALERNO, "DEMO2").value();
  Table dealers = desk.session.open(kxdlr::table, {.buffered = true, .lockSeconds = 0});
  Row dealer = dealers.find(kxdlr::FDEALERNO, "DEMO2").value();
};

TEST_F(LockedDealer, ACommitAsksAfterEachSeriesAndLogsWhatIsGivenUp) {
  desk.prompts.answers = {Answer::Yes, Answer::No};
  const DateTime start = desk.clock.now();
  EXPECT_FALSE(postbuffereddata(desk.session, dealers));
  // Yes starts another series of attempts and No gives up, which makes two series of ten seconds
  // each.
  EXPECT_EQ(desk.clock.now() - start, 20);
  ASSERT_THAT(desk.prompts.titles(), ElementsAre("Post Live Data", "Post Live Data"));
  EXPECT_THAT(desk.prompts.messages[0].text, StartsWith("5 attempts where made"));
  EXPECT_TRUE(dealer.isPending());

  const Row error = desk.session.table(rvde_err::table).rows().last().value();
  EXPECT_EQ(error[rvde_err::fprogram], "POSTBUFFEREDDATA");
  // The narrative lists the number of each row that could not be written, followed by a carriage
  // return.
  EXPECT_EQ(error[rvde_err::fnarrative], std::to_string(dealer.number()) + "\r");

  // Giving up keeps the change in the buffer, so the same commit succeeds once the lock is gone.
  theirs.unlockAll();
  EXPECT_TRUE(postbuffereddata(desk.session, dealers));
  EXPECT_FALSE(dealer.isPending());
}

TEST_F(LockedDealer, OtherCommitsLogNothing) {
  desk.prompts.answers = {Answer::No, Answer::No};
  // Committing a single row reports after 1 attempt here, not 5. Neither this call nor
  // OnFailure::Stop writes to the error log.
  EXPECT_FALSE(postbuffereddata(desk.session, dealers, dealer, 100));
  EXPECT_THAT(desk.prompts.messages.at(0).text, StartsWith("1 attempts"));
  EXPECT_FALSE(postbuffereddata(desk.session, dealers, OnFailure::Stop));
  EXPECT_TRUE(desk.session.table(rvde_err::table).rows().empty());
}

// An order's save stages its header alone and its lines whole. Given up, it logs the lines' failed rows and
// not the header's, as their own commits would.
TEST(ErrorLog, AGivenUpTransactionLogsTheRowsOfTheTablesStagedWhole) {
  Workstation desk;
  OpenOrder& order = desk.newOrder();
  desk.addLine(order);
  // Saved first, so that the two edits below are all the transaction has to write.
  desk.save(order);
  order.header().set(fjobname, "CHANGED");
  Row line = order.lines().first().value();
  line.set(fqty, 3);
  desk.prompts.answers = {Answer::No};
  {
    const FailingWrites failing({.file = "kxqtt"});
    EXPECT_FALSE(committransaction(desk.session, [&](Transaction& transaction) {
      // The header is staged first; if that fails, && skips the lines and the transaction is told
      // so by the false result.
      return stagebuffereddata(desk.session, transaction, order.tables().headers(), order.header()) &&
             stagebuffereddata(desk.session, transaction, order.tables().lines());
    }));
  }
  EXPECT_EQ(desk.session.table(rvde_err::table).rows().last().value()[rvde_err::fnarrative],
            std::to_string(line.number()) + "\r");
}

TEST(ErrorLog, TellsTheStoryAndEndsWithoutACommit) {
  Workstation desk;
  OpenOrder& order = desk.newOrder();
  desk.save(order);
  order.header().set(fjobname, "UNSAVED");
  const FatalFault fault{12, "No such part.", "costing a line", "cost", 40};
  EXPECT_THROW(
      posterror_rvde(desk.session, fault, {.tableName = "kxitm", .rowNumber = 3, .header = order.header()}),
      ProgramEnded);
  // Unlike fatal_shutdown, this ending leaves the edit uncommitted, so a fault does not store a
  // half-finished order.
  EXPECT_TRUE(order.header().isPending());
  EXPECT_EQ(
      desk.session.table(rvde_err::table).rows().last().value()[rvde_err::fnarrative],
      "System Error Code: 12\r\nSystem Error Code Message: No such part.\r\n"
      "Syntax where the error occured: costing a line\r\nProgram Name where the error occured: cost\r\n"
      "Program Line Number where the error occured: 40\r\n\r\n"
      "Currently selected Alias at time of error: KXITM\r\n"
      "Currently selected record in Alias at time of error: 3\r\n"
      "KXWOM Work Order Number at time of error: 1000\r\nKXWOM active record number at time of error: 1\r\n"
      "\r\nGood Luck!");
  // The program's own file, in capitals: here the test program of this folder.
  EXPECT_EQ(desk.session.table(rvde_err::table).rows().last().value()[rvde_err::fprogram], "SESSION_TESTS");

  EXPECT_THROW(posterror_rvpoinv(desk.session, fault, {}), ProgramEnded);
  // This log names a fixed program instead of the running one, so the test program's name does not
  // appear.
  EXPECT_EQ(desk.session.table(rvpoinv_err::table).rows().last().value()[rvde_err::fprogram], "RVPOINV.EXE");
}

}  // namespace
}  // namespace rvde
