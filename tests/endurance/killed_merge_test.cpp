// A merge of one database's orders into another that is killed or cut off at any write leaves the target
// with all of the confirmed orders or none, and the merge can be run again.

#include <gmock/gmock.h>

#include "orders/database_creation.h"
#include "orders/order_merge.h"
#include "schema/order_layouts.h"
#include "support/struck_runs.h"
#include "support/workstation.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using Fault = FailingWrites::Fault;

/// A dealer's database with a mulled work order and a quote, and an empty database beside it.
struct TwoDatabases {
  Workstation desk;
  ScratchFolder elsewhere;
  // Members are built in the order declared, so both paths must stay below the workstation and
  // scratch folder they are taken from.
  fs::path source = desk.files().dataDirectory();
  fs::path target = elsewhere / "KTR" / "Data";

  TwoDatabases() {
    OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
    // The two units added below are 36 wide each and fill its 72. This order thus gives one line
    // row, two unit rows and one accessory row, the counts that mergedOrders() expects.
    Row mulled = desk.addLine(order, {"3421T", 72, 48});
    desk.addUnit(order, mulled, {"3121", 36, 48});
    desk.addUnit(order, mulled, {"3121", 36, 48});
    desk.addAccessory(order, "LABOR", 100);
    desk.save(order);
    OpenOrder& quote = desk.newOrder(OrderKind::Quote);
    desk.addLine(quote);
    desk.addLine(quote, {"3010", 36, 36});
    desk.save(quote);
    desk.prompts.answers = {Answer::No};
    // Googletest's ASSERT macros return from the function and so do not compile in a constructor;
    // a failure here is recorded and the test goes on.
    EXPECT_TRUE(comcreatenewdatabase(desk.session, DatabaseCopy::NewEmpty, source, target, true));
  }

  // Sets the answers afresh on each call, so a first run and its repeat from another workstation
  // are confirmed alike.
  bool merge(Workstation& station) const {
    station.prompts.answers = {Answer::Yes};
    return commergeorderdata(station.session, source, target, MergedOrders::Both, false);
  }

  // Opens the table from the target folder on each call, so the count comes from the files and not
  // from the session that merged.
  int rows(const TableDefinition& table) const { return Table::open(target / table.name).rows().count(); }

  /// How many of the two orders the target holds: each whole, with all of its rows, or not at all.
  int mergedOrders() const {
    const int headers = rows(kxwom::table) + rows(kxqtm::table);
    // Exactly one header counts as present. Were the work order merged twice, this would be false
    // and its two line rows would fail against the 0 expected.
    const bool workOrder = rows(kxwom::table) == 1;
    const bool quote = rows(kxqtm::table) == 1;
    EXPECT_EQ(rows(kxwot::table), workOrder ? 1 : 0);
    EXPECT_EQ(rows(kxwow::table), workOrder ? 2 : 0);
    EXPECT_EQ(rows(kxwac::table), workOrder ? 1 : 0);
    EXPECT_EQ(rows(kxqtt::table), quote ? 2 : 0);
    return headers;
  }
};

TEST(Killed, DuringAMergeTheTargetHasAllOfItOrNoneAndTheMergeRunsAgain) {
  for (const Fault fault : {Fault::Kill, Fault::PowerCut}) {
    const TwoDatabases databases;
    // Taken while the target is still empty. The check below can leave both orders there, so each
    // strike needs this state back.
    const FoldersAsBefore before({databases.target});
    int none = 0;
    int all = 0;
    const int points = strikeEachWrite(
        before, {.fault = fault, .stride = fault == Fault::Kill ? 5 : 1},
        [&] {
          Workstation doomed = databases.desk.another();
          return databases.merge(doomed);
        },
        [&](const Strike&) {
          const int merged = databases.mergedOrders();
          // A total of 1 means that one order came without the other. A failed ASSERT leaves only
          // this lambda, not the loop over the faults.
          ASSERT_TRUE(merged == 0 || merged == 2) << merged;
          ++(merged == 0 ? none : all);
          if (merged == 0) {
            Workstation next = databases.desk.another();
            ASSERT_TRUE(databases.merge(next));
            EXPECT_EQ(databases.mergedOrders(), 2);
          }
        });
    // Both outcomes must turn up, or the strikes all fell on one side of the point where the
    // orders become stored.
    EXPECT_GT(none, 0);
    EXPECT_GT(all, 0);
    std::printf("%s at %d points: none %d, all %d\n", fault == Fault::Kill ? "killed" : "power cut", points,
                none, all);
  }
}

TEST(Starved, AMergeThatMeetsAFullDiskSaysSoStoresNoneOfItAndRunsAgain) {
  const TwoDatabases databases;
  const FoldersAsBefore before({databases.target});
  // Kept outside the run, whose workstation is gone by the time the check reads the messages.
  std::vector<Message> told;
  const int points = fillTheDiskAtEachWrite(
      before,
      [&] {
        Workstation station = databases.desk.another();
        station.prompts.answers = {Answer::Yes, Answer::No};  // confirmed, then no more tries
        std::string fault;
        const bool merged = asACommand(
            [&] {
              return commergeorderdata(station.session, databases.source, databases.target,
                                       MergedOrders::Both, false);
            },
            fault);
        told = station.prompts.messages;
        if (!fault.empty()) told.push_back({.text = fault});
        return merged;
      },
      [&](const Strike& strike) {
        const int merged = databases.mergedOrders();
        // Stricter than after a kill: the merge's own result must agree with what the target
        // holds.
        ASSERT_EQ(merged, strike.succeeded ? 2 : 0);
        if (strike.succeeded) return;
        // The question that was confirmed counts as one message, so a failure has to add a second,
        // be it a prompt or the fault's text.
        ASSERT_GT(told.size(), 1U) << "a failure that nobody was told of";
        Workstation next = databases.desk.another();
        ASSERT_TRUE(databases.merge(next));
        EXPECT_EQ(databases.mergedOrders(), 2);
      },
      3);
  std::printf("disk full at %d points\n", points);
}

}  // namespace
}  // namespace rvde
