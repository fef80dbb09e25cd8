/*
 * Checks the rules that turn a route and a day into dates, keys and list texts, and the predicates
 * that read batch, unit and backlog rows. The tables live in memory and are built inside the test
 * that uses them, so no test depends on files or on rows left by another. routes() supplies the
 * table for the main date cases; the other tests pass literal values or change a row step by step,
 * so later expectations there rely on the fields set before them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plant/production_records.h"
#include "plant/rerouting.h"
#include "plant/route_assignment.h"
#include "plant/route_dates.h"
#include "schema/header_lookups.h"
#include "schema/production.h"

namespace rvde {
namespace {

// The other rows differ from SND in one field, so a failing case points at one rule. Weekdays run
// from 1 for Sunday to 7 for Saturday, each behind a slash: "/2/5" is Monday and Thursday.
// Frequencies "2" and blank give dates, "1" and "3" give none, and a suspended route gives none
// either.
Table routes() {
  Table table = Table::inMemory(rvroutes::table);
  const auto add = [&](std::string_view code, std::string_view frequency, std::string_view days,
                       bool suspended) {
    Row route = table.append();
    route.set(rvroutes::fdistrib, code);
    route.set(rvroutes::ffreq, frequency);
    route.set(rvroutes::fdelday, days);
    route.set(rvroutes::fsuspend, suspended);
  };
  add("SND", "2", "/2/5", false);
  add("BLK", "", "/2/5", false);
  add("REV", "2", "/5/2", false);
  add("ONE", "1", "/2/5", false);
  add("THR", "3", "/2/5", false);
  add("OFF", "2", "/2/5", true);
  // Days listed without slashes are not recognised, so this route has no date at all.
  add("NON", "2", "2,5", false);
  add("ALL", "2", "/1/2/3/4/5/6/7", false);
  add("SAT", "2", "/7", false);
  return table;
}

// An empty expected value means that the route yields no date, which differs from a blank Date.
struct RouteCase {
  std::string_view route;
  Date from;
  std::optional<Date> expected;
};

TEST(RouteDates, TakeTheWeekdaysInTheOrderListedAndWrapToTheFirst) {
  const Table table = routes();
  const RouteCase cases[] = {
      {"SND", Date(2027, 3, 15), Date(2027, 3, 15)},  // a Monday is its own route date
      {"SND", Date(2027, 3, 12), Date(2027, 3, 15)},  // Friday goes to the next Monday
      {"SND", Date(2027, 3, 13), Date(2027, 3, 15)},  // and so does Saturday
      {"SND", Date(2027, 3, 16), Date(2027, 3, 18)},  // Tuesday to Thursday
      {"BLK", Date(2027, 3, 12), Date(2027, 3, 15)},  // a blank frequency is weekly too
      {"REV", Date(2027, 3, 15), Date(2027, 3, 18)},  // "/5/2" on a Monday: Thursday, as listed
      {"REV", Date(2027, 3, 19), Date(2027, 3, 25)},  // past both: the first entry of next week
      {"SAT", Date(2027, 3, 14), Date(2027, 3, 20)},
      {"SND", Date(2020, 1, 3), Date(2020, 1, 6)},  // the past stays in the past
      {"ALL", Date(2027, 3, 13), Date(2027, 3, 13)},
      {"ONE", Date(2027, 3, 12), std::nullopt},
      {"THR", Date(2027, 3, 12), std::nullopt},
      {"OFF", Date(2027, 3, 12), std::nullopt},
      {"NON", Date(2027, 3, 12), std::nullopt},
      {"XXX", Date(2027, 3, 12), std::nullopt},
      {"", Date(2027, 3, 12), std::nullopt},
      {"SND", Date(), std::nullopt},
  };
  // The route and the day are streamed so that a failure names the case it came from.
  for (const RouteCase& test : cases) {
    EXPECT_EQ(routeDate(table, test.route, test.from), test.expected) << test.route << " " << test.from;
  }
}

TEST(RouteDates, SevenEntriesNoneLateEnoughGiveNoDate) {
  Table table = Table::inMemory(rvroutes::table);
  Row route = table.append();
  route.set(rvroutes::fdistrib, "MON");
  // From Tuesday the 16th, weekday 3, no entry 2 is late enough. Six entries wrap to the first one
  // in the next week, Monday the 22nd, but a list of seven gives up without wrapping.
  route.set(rvroutes::fdelday, "/2/2/2/2/2/2/2");
  EXPECT_EQ(routeDate(table, "MON", Date(2027, 3, 16)), std::nullopt);
  route.set(rvroutes::fdelday, "/2/2/2/2/2/2");
  EXPECT_EQ(routeDate(table, "MON", Date(2027, 3, 16)), Date(2027, 3, 22));
}

TEST(ShipListRows, WriteStopAndDropAndTheRequiredDayAsShippingReadsThem) {
  EXPECT_EQ(shipListSequence("0012/0003"), "0012/0003");
  EXPECT_EQ(shipListSequence("12/3"), "0012/0001");  // the drop starts at the sixth character
  EXPECT_EQ(shipListSequence(""), "0001/0001");
  // A stop below one and a missing drop both become 0001: "-4/ab" has only five characters, so
  // nothing stands where the drop is read.
  EXPECT_EQ(shipListSequence("-4/ab"), "0001/0001");
  EXPECT_EQ(shipListRequiredDate(Date(2027, 1, 5)), "JAN05");
  EXPECT_EQ(shipListRequiredDate(Date(2027, 12, 25)), "DEC25");
  EXPECT_EQ(shipListRequiredDate(Date()), "");
}

TEST(RouteKeys, CompareTheRouteOnlyAsFarAsTheGivenOneAndNeverTheYear) {
  EXPECT_TRUE(routeKeyMatches("SND0315001", "SND", Date(2027, 3, 15)));
  EXPECT_TRUE(routeKeyMatches("snd0315001 ", "snd", Date(2028, 3, 15)));
  EXPECT_TRUE(routeKeyMatches("SND0315001", "", Date(2027, 3, 15)));
  // A shortened route does not shift the date: "0315" is still read behind the full
  // three-character code. What follows the date, "001" or "S-001", plays no part.
  EXPECT_TRUE(routeKeyMatches("SND0315001", "SN", Date(2027, 3, 15)));
  EXPECT_TRUE(routeKeyMatches("SND0315S-001", "SND", Date(2027, 3, 15)));
  EXPECT_FALSE(routeKeyMatches("SND0315001", "SNE", Date(2027, 3, 15)));
  EXPECT_FALSE(routeKeyMatches("SND0315001", "SND", Date(2027, 3, 18)));
  EXPECT_FALSE(routeKeyMatches("SND0315001", "SND", Date(2027, 4, 15)));
  // A blank date matches no key, whereas a blank route merely leaves the route open.
  EXPECT_FALSE(routeKeyMatches("SND0315001", "SND", Date()));
}

TEST(ProductionRecords, BatchKeysAndTheBinsThatARowCovers) {
  // The date takes eight characters, and batch and bin are each right-aligned in three. A blank
  // date keeps its eight blanks, so the numbers stay in the same columns.
  EXPECT_EQ(batchKey(Date(2024, 3, 2), 7, 12), "20240302  7 12");
  EXPECT_EQ(batchKey(Date(), 0, 0), "          0  0");
  Table batches = Table::inMemory(kxbat::table);
  // A row covers as many bins as its count, starting at its first one: A holds 1 to 4, B holds 5
  // to 7 and C holds 8. Bin 6 has no row of its own and must be found through B.
  for (const auto& [first, count, serial] : {std::tuple{1, 4, "A"}, {5, 3, "B"}, {8, 1, "C"}}) {
    Row row = batches.append();
    row.set(kxbat::fbatchdate, Date(2024, 3, 2));
    row.set(kxbat::fbatchno, 7);
    row.set(kxbat::fbinno, first);
    row.set(kxbat::fbatched, count);
    row.set(kxbat::fserialno, serial);
  }
  EXPECT_EQ(batchRowOfBin(batches, Date(2024, 3, 2), 7, 6).value()[kxbat::fserialno], "B");
  EXPECT_EQ(batchRowOfBin(batches, Date(2024, 3, 2), 7, 4).value()[kxbat::fserialno], "A");
  EXPECT_FALSE(batchRowOfBin(batches, Date(2024, 3, 2), 7, 9));
  EXPECT_FALSE(batchRowOfBin(batches, Date(2024, 3, 2), 8, 6));
}

TEST(ProductionRecords, AUnitIsCancelledOnlyWhenBothFieldsSaySo) {
  Table units = Table::inMemory(kxwowd::table);
  Row unit = units.append();
  unit.set(kxwowd::frectype, "CANX");
  unit.set(kxwowd::finvno, "INV1234");
  // The record type alone does not cancel the unit. With a real invoice number it counts as
  // invoiced, and that is what keeps it on its route.
  EXPECT_FALSE(isCancelledUnit(unit));
  EXPECT_TRUE(isInvoicedUnit(unit));
  EXPECT_FALSE(isFreeToLeaveRoute(unit));
  // The mark is recognised in small letters and behind a blank, and it must not then pass for an
  // invoice number.
  unit.set(kxwowd::finvno, " canx");
  EXPECT_TRUE(isCancelledUnit(unit));
  EXPECT_FALSE(isInvoicedUnit(unit));
  unit.set(kxwowd::finvno, "");
  unit.set(kxwowd::fshipdate, Date(2027, 3, 1));
  EXPECT_TRUE(isShippedUnit(unit));
  EXPECT_FALSE(isFreeToLeaveRoute(unit));
}

TEST(Backlog, StampsScansOnceAndKeepsTheFormerRoute) {
  Table backlog = Table::inMemory(kxbacklog::table);
  Row bin = backlog.append();
  bin.set(kxbacklog::fbatchdate, Date(2027, 3, 2));
  bin.set(kxbacklog::fbatchno, 7);
  bin.set(kxbacklog::fbinno, 4);
  bin.set(kxbacklog::fshipfname, "SND0311S-001");
  const std::string key = batchKey(Date(2027, 3, 2), 7, 4);
  const DateTime first(Date(2027, 3, 3), 8);
  const DateTime later(Date(2027, 3, 4), 9);

  // Taking back a scan that never happened must leave the stamp blank rather than write the time
  // of the event.
  validate_kxbacklog_production_events(backlog, BacklogEvent::Unscan, kxbacklog::fbccomp, key, first, "");
  EXPECT_TRUE(backlog.row(1)[kxbacklog::fbccomp].isBlank());
  validate_kxbacklog_production_events(backlog, BacklogEvent::Scan, kxbacklog::fbccomp, key, first, "");
  // The second scan comes a day later and must not replace the first stamp.
  validate_kxbacklog_production_events(backlog, BacklogEvent::Scan, kxbacklog::fbccomp, key, later, "");
  EXPECT_EQ(backlog.row(1)[kxbacklog::fbccomp], first);
  // The route event saves the old file name in fboroute before it stores the new one; in the
  // reverse order the former route would be lost.
  validate_kxbacklog_production_events(backlog, BacklogEvent::Route, kxbacklog::fshipfname, key, later,
                                       "SND0315S-001");
  EXPECT_EQ(backlog.row(1)[kxbacklog::fboroute], "SND0311S-001");
  EXPECT_EQ(backlog.row(1)[kxbacklog::fshipfname], "SND0315S-001");
  validate_kxbacklog_production_events(backlog, BacklogEvent::Route, kxbacklog::fshipfname,
                                       batchKey(Date(), 0, 0), later, "X");  // a bin it lacks
  EXPECT_EQ(backlog.row(1)[kxbacklog::fshipfname], "SND0315S-001");
}

}  // namespace
}  // namespace rvde
