/*
 * Recalculates sizes, prices, availability and foam for a whole order or one line, then tests how
 * the counters it leaves decide whether a line is batched. Outside edit mode a recalculation also
 * stores the order; in edit mode the changes stay pending. The counters hold what is left for each
 * stage, by quantity or by quantity times units. The batched tests at the end read those counters
 * in several ways, which may disagree about the same line.
 */
#include "orders/recalculation.h"

#include <gtest/gtest.h>

#include "orders/order_commit.h"
#include "plant/availability.h"
#include "plant/batched_order.h"
#include "platform/base/text.h"
#include "platform/os/machine.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/order_state.h"
#include "session/settings.h"
#include "session/work_in_hand.h"
#include "support/failing_writes.h"
#include "support/workstation.h"

namespace rvde {
namespace {

TEST(Recalculation, SizesPricesAndCommitsOutsideEditMode) {
  Workstation desk;
  OpenOrder& quote = desk.newOrder();
  Row line = desk.addLine(quote, {"3121", 72, 48, 2});
  // Both values are planted wrong, so that the checks below can tell a fresh calculation from a
  // value left standing.
  line.set(fsashes, 7);
  line.set(favailship, 0);

  EXPECT_TRUE(validatecalcs(quote, {.caller = "SAVE"}).succeeded);
  EXPECT_NE(line[fsashes], 7);
  EXPECT_GT(line[fhorgl1], 0);
  EXPECT_GT(line[fretail], 0);
  EXPECT_EQ(line[favailship], 2);
  EXPECT_FALSE(line.isPending());
  EXPECT_TRUE(contains(quote.header()[ftranlog], "Re-calc entire W/O-SAVE."));

  line.set(fqty, 3);
  // With the file refusing writes, the calculation cannot be stored: the result reports failure
  // and the line keeps its change pending.
  const FailingWrites failing({.file = "kxqtt"});
  EXPECT_FALSE(validatecalcs(quote).succeeded);
  EXPECT_TRUE(line.isPending());
}

TEST(Recalculation, MakesALineAvailableWhenItsProductLineBeginsWithAProductionLine) {
  Workstation desk;
  OpenOrder& quote = desk.newOrder();
  Row line = desk.addLine(quote, {"3121", 72, 48, 2});
  // A model that the model table lacks keeps the product line it is given.
  line.set(fmodelno, "9999");
  // The line's product line must begin with the production line, not the other way round: "IGU2"
  // begins with "IGU" and counts, while "IG" is too short.
  for (const auto& [productLine, available] : {std::pair{"IGU", 2}, {"IGU2", 2}, {"IG", 0}, {"MISC", 0}}) {
    line.set(fline, productLine);
    line.set(favailship, 0);
    static_cast<void>(validatecalcs(quote));
    EXPECT_EQ(line[favailship], available) << productLine;
  }
}

// A mull of 2 with 3 units counts 2 for batching and invoicing and 2 x 3 = 6 for the stages
// between. A T-bar line of 3 with 2 units counts 6 just in units to batch. No units counts as one,
// so a single window has 2 throughout.
TEST(Recalculation, CountsEachStageOfALineByItsQuantityOrItsUnits) {
  struct Case {
    const char* what;
    int quantity;
    int units;
    bool tbar;
    std::array<int, 6> counts;  // to batch, units to batch, schedule, complete, ship, invoice
  };
  const Case cases[] = {
      {"a single window", 2, 0, false, {2, 2, 2, 2, 2, 2}},
      {"a mull", 2, 3, false, {2, 6, 6, 6, 6, 2}},
      {"a T-bar line", 3, 2, true, {3, 6, 3, 3, 3, 3}},
  };
  Workstation desk;
  OpenOrder& quote = desk.newOrder();
  for (const Case& c : cases) {
    Row line = desk.addLine(quote, {"3121", 72, 48, c.quantity});
    line.set(fmodelno, "9999");  // a model that the model table lacks keeps the product line it is given
    line.set(fline, "QARN5");
    line.set(fnumunits, c.units);
    line.set(ftbar, c.tbar);
    // Naming the serial limits the work to the line just added, because the quote gathers the
    // lines of the earlier cases.
    static_cast<void>(validatecalcs(quote, {.lineSerial = line[fserialno]}));
    EXPECT_EQ((std::array{line[favailbat], line[favailbat2], line[favailschd], line[favailcomp],
                          line[favailship], line[favailinv]}),
              c.counts)
        << c.what;
  }
}

TEST(Recalculation, OfOneLineInEditModeLeavesTheOthersAndCommitsNothing) {
  Workstation desk;
  OpenOrder& quote = desk.newOrder();
  quote.state().geditmode = true;
  const Row first = desk.addLine(quote);
  const Row second = desk.addLine(quote);
  EXPECT_TRUE(validatecalcs(quote, {.lineSerial = second[fserialno]}).succeeded);
  EXPECT_EQ(first[fretail], 0);
  EXPECT_GT(second[fretail], 0);
  // A row still marked as appended has not been stored, which is the rule in edit mode.
  EXPECT_TRUE(second.isAppended());
  EXPECT_TRUE(contains(quote.header()[ftranlog], "Re-calc Ser # " + second[fserialno] + "."));
}

// A door's hinge side and swing are the user's choice on its page, held in the fields that a window takes
// from its model; recalculating the order keeps them.
TEST(Recalculation, KeepsTheHingeSideAndSwingChosenForADoor) {
  Workstation desk;
  OpenOrder& quote = desk.newOrder();
  Row door = desk.addLine(quote, {"7910", 36, 80});
  door.set(forientn, "2");
  door.set(foperate, 2);
  static_cast<void>(validatecalcs(quote));
  EXPECT_EQ(door[forientn], "2");
  EXPECT_EQ(door[foperate], 2);
}

// Without `fusemodsub` the width of 89 is cut to 88.08 and `fhormfsize` is 88. With it the width
// stays 89 and `fhormfsize` becomes 88.5.
TEST(Recalculation, FitsADoorToItsOpeningByTheModelSubstitution) {
  Workstation desk;
  OpenOrder& quote = desk.newOrder();
  Row door = desk.addLine(quote, {"3121", 89, 80});
  door.set(fmodelno, "3831");
  door.set(fglass, 3);
  door.set(fmeasurety, "1");
  static_cast<void>(validatecalcs(quote));
  EXPECT_EQ(door[fhorsize], 88.08);
  EXPECT_EQ(door[fhormfsize], 88);

  quote.header().set(fusemodsub, true);
  static_cast<void>(validatecalcs(quote));
  EXPECT_EQ(door[fhorsize], 89);
  EXPECT_EQ(door[fhormfsize], 88.5);
}

TEST(Recalculation, FoamsALineForItsUnitsUnlessTheOrderForbidsIt) {
  Workstation desk;
  OpenOrder& quote = desk.newOrder();
  Row single = desk.addLine(quote);
  single.set(fmodelno, "4999");
  single.set(ffoam, "T");
  Row mulled = desk.addLine(quote);
  desk.addUnit(quote, mulled, {}).set(fmodelno, "4999");
  // Returns the two letters side by side, the single line's first, so "TM" means T for the single
  // line and M for the mulled one.
  const auto foamAfter = [&](const Recalculation& request) {
    static_cast<void>(validatecalcs(quote, request));
    return single[ffoam] + mulled[ffoam];
  };
  EXPECT_EQ(foamAfter({}), "TM");
  EXPECT_EQ(foamAfter({.forceFoam = true}), "MM");
  // "NoFoam" inside the salesman field outranks even a forced request and sets both lines to N.
  quote.header().set(fsalesman, "NoFoam, Pat");
  EXPECT_EQ(foamAfter({.forceFoam = true}), "NN");
}

TEST(Recalculation, LeavesAnOldOrdersPricesAloneAtAnExemptWorkstation) {
  Workstation desk(sample::Kind::Plant);
  // The exemption goes by the machine's name, so the test enters the machine it runs on, in small
  // letters.
  desk.session.settings().set("gpricingexemptworkstations", lower(machineName()));
  OpenOrder& quote = desk.newOrder();
  Row line = desk.addLine(quote);
  // A new order is priced even at an exempt workstation; it takes the old order date set below to
  // leave the prices alone.
  EXPECT_EQ(validatecalcs(quote).note, "");

  quote.header().set(forddate, Date(2022, 4, 24));
  line.set(fretail, 1);
  EXPECT_EQ(validatecalcs(quote).note, "Pricing Exempt");
  EXPECT_EQ(line[fretail], 1);
  EXPECT_TRUE(contains(quote.header()[ftranlog], "Re-calc entire W/O(Pricing Exempt)."));
}

// The header's `fqarn1dis` falls from 55 to the wholesale 52, and the dealer's own falls from 54
// to 52 once the quote is posted. The dealer's `fqarn5dis` of 50, already lower, is not raised,
// and the header's `fsovradis` stays at 55.
TEST(Recalculation, GivesAQuoteInEditModeTheWholesalePercents) {
  Workstation desk;
  desk.session.database().gupdatediscountchanges = true;
  OpenOrder& quote = desk.newOrder();
  quote.state().geditmode = true;
  Row dealer = *quote.dealer();
  for (const NumberField& field : {kxdlr::fqarn1who, kxdlr::fqarn5who, kxdlr::fsovrawho})
    dealer.set(field, 52);
  for (const NumberField& field : {fqarn1dis, fqarn5dis, fsovradis}) quote.header().set(field, 55);
  dealer.set(kxdlr::fqarn1dis, 54);
  dealer.set(kxdlr::fqarn5dis, 50);

  static_cast<void>(validatecalcs(quote));
  ASSERT_TRUE(postupdates(quote));
  EXPECT_EQ(quote.header()[fqarn1dis], 52);
  EXPECT_EQ(quote.header()[fsovradis], 55);
  EXPECT_EQ((*quote.dealer())[kxdlr::fqarn1dis], 52);
  EXPECT_EQ((*quote.dealer())[kxdlr::fqarn5dis], 50);
}

TEST(Recalculation, PassesThePreserveSwitchToLinesAndUnits) {
  Workstation desk;
  OpenOrder& quote = desk.newOrder();
  Row line = desk.addLine(quote);
  Row unit = desk.addUnit(quote, line, {});
  resetnopreserve(quote);
  EXPECT_TRUE(line[fpreserve] && unit[fpreserve]);

  unit.set(fpresvcost, 9);
  // Forbidding preservation clears the switch on line and unit, and the unit's cost for it goes
  // back to 0, so no charge outlives the switch.
  quote.header().set(fnopresv, true);
  resetnopreserve(quote);
  EXPECT_FALSE(line[fpreserve] || unit[fpreserve]);
  EXPECT_EQ(unit[fpresvcost], 0);
}

TEST(Production, AnUntouchedTbarLineIsFullyAvailableByEveryTest) {
  Workstation desk(sample::Kind::Plant);
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row line = desk.addLine(order, {.quantity = 2});
  line.set(fnumunits, 3);
  makeFullyAvailable(line);
  EXPECT_EQ((std::array{line[favailbat], line[favailbat2], line[favailship], line[favailinv]}),
            (std::array{2, 6, 6, 2}));

  // As a T-bar line it keeps 6 units to batch, while schedule and completion fall back to the
  // quantity of 2. The batch date alone does not make it batched as long as these counters are
  // full.
  line.set(ftbar, true);
  line.set(fbdate, Date(2026, 3, 9));
  makeFullyAvailable(line);
  EXPECT_EQ((std::array{line[favailbat2], line[favailschd], line[favailcomp]}), (std::array{6, 2, 2}));
  EXPECT_FALSE(isBatched(line) || isBatched(line, kByDateAndFrames) || isBatched(line, kByCounters));

  // With 2 of 6 units left, the default and counter tests call the line batched, but
  // `kByDateAndFrames` does not, so callers must choose their test with care.
  line.set(favailbat2, 2);
  EXPECT_TRUE(isBatched(line) && isBatched(line, kByCounters));
  EXPECT_FALSE(isBatched(line, kByDateAndFrames));
}

// A line of quantity 2 with 3 units is unbatched for as long as 6 of its units are left to batch.
TEST(Production, ALineWithUnitsIsJudgedByItsUnitsToBatchAlone) {
  Workstation desk(sample::Kind::Plant);
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row line = desk.addLine(order, {.quantity = 2});
  line.set(fnumunits, 3);
  makeFullyAvailable(line);
  line.set(fbdate, Date(2026, 3, 9));
  // One left of 2 would make a plain line batched, but a line with units ignores this counter; 5
  // left of 6 units then tips it.
  line.set(favailbat, 1);
  EXPECT_FALSE(isBatched(line) || isBatched(line, kByCounters) || somearebatched(order, line));
  line.set(favailbat2, 5);
  EXPECT_TRUE(isBatched(line) && isBatched(line, kByCounters) && somearebatched(order, line));
}

TEST(Production, TheWholeOrderTestIgnoresTheDateAndAddMullsAndCanBeBypassed) {
  Workstation desk;
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row line = desk.addLine(order);
  line.set(favailbat, 0);
  // Nothing is left to batch, yet without a batch date the dated test says no and shows no
  // message. The one warning comes from the counter test that follows.
  EXPECT_FALSE(somearebatched(order, kByDateAndFrames, BatchWarning::Shown));
  EXPECT_TRUE(somearebatched(order, kByCounters, BatchWarning::Shown));
  EXPECT_EQ(desk.prompts.titles(), std::vector<std::string>{" Sorry!"});

  line.set(fmodelno, "ADDMULL");
  EXPECT_FALSE(somearebatched(order, kByCounters, BatchWarning::Quiet));
  EXPECT_TRUE(somearebatched(order, kByCountersWithAddMulls, BatchWarning::Quiet));
  // The bypass belongs to the session and outranks the test, so even the variant that had just
  // counted the ADDMULL line now answers no.
  desk.session.work().gbypassbatchwarning = true;
  EXPECT_FALSE(somearebatched(order, kByCountersWithAddMulls, BatchWarning::Quiet));
}

}  // namespace
}  // namespace rvde
