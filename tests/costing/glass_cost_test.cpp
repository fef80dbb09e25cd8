#include <fmt/core.h>
#include <gmock/gmock.h>

#include "costing/cost_run.h"
#include "costing/cost_sheet.h"
#include "costing/part_cost.h"
#include "platform/base/text.h"
#include "schema/error_logs.h"
#include "schema/glass_tables.h"
#include "schema/kxitm.h"
#include "schema/kxwin.h"
#include "schema/materials.h"
#include "schema/order_fields.h"
#include "schema/price_tables.h"
#include "session/current_line.h"
#include "support/stock_glass.h"
#include "support/workstation.h"

namespace rvde {
namespace {

/// An insulated unit of 25 by 40 clear glass with 366N, strength 22, whose bill of material has its glass.
class GlassCost : public testing::TestWithParam<sample::Kind> {
 protected:
  GlassCost() {
    Table& grid = desk.changeReference(igagrid::table);
    std::optional<Row> price = grid.find(igagrid::COSTING, padRight("CARDINALCL366N", 26));
    if (!price) price = grid.append();
    price->set(igagrid::fmanuf, "CARDINAL");
    price->set(igagrid::fglassty, "CL");
    price->set(igagrid::flowe, "366N");
    price->set(igagrid::f22, 4);
    line.set(fmodelno, "IGU");
    line.set(fcolor, "WH");
    line.set(fglassty1, "CL");
    line.set(flowe, "366N");
    line.set(fglstr, "22");
    line.set(fig_lites, 2);
    line.set(fhorgl1, 25);
    line.set(fvergl1, 40);
    line.set(fglsqinch1, 1000);
  }

  Workstation desk{GetParam()};
  OpenOrder& order = desk.newOrder(OrderKind::Quote);
  Row line = desk.addLine(order);
};

TEST_P(GlassCost, ALiteCostsItsGridPriceAndNeatAddOnOverItsWholeSquareFeet) {
  // 1000 square inches are 6.94 square feet, costed as 7.
  EXPECT_EQ(comgetcostforonepart(order, line, "glass", 1), Decimal(29.75));
  const CostSheet& sheet = costSheetOf(order);
  ASSERT_EQ(sheet.perUnit.size(), 1u);
  EXPECT_EQ(sheet.perUnit[0][1].text(), "Fixed IGU-Dual Glaze-CL-22mm-366N-(7.0000 sf)");
  EXPECT_EQ(order.currentLine().gmat_cost, 0);
}

TEST_P(GlassCost, AColouredSpacerAndAMissingPriceRowChangeTheCost) {
  line.set(fglspacer, "BK");
  EXPECT_EQ(comgetcostforonepart(order, line, "GLASS", 1), Decimal(33.95));  // (4.00 + 0.25 + 0.60) x 7
  line.set(fglassty1, "ZZ");                                                 // not in the vendor's grid
  EXPECT_EQ(comgetcostforonepart(order, line, "GLASS", 1), Decimal(0));
  line.set(fglstr, "00");
  EXPECT_EQ(comgetcostforonepart(order, line, "GLASS", 1), Decimal(0));
}

/// The glass vendor's script for `part`, in place of any it had.
void giveScript(Workstation& desk, std::string_view part, std::string_view text) {
  Table& scripts = desk.changeReference(rvcstscrpt::table);
  std::optional<Row> row = scripts.find(rvcstscrpt::VENDORPART, fmt::format("CARDINAL{}", part));
  if (!row || !sameText((*row)[rvcstscrpt::fpartno], part)) row = scripts.append();
  row->set(rvcstscrpt::fvendor, "CARDINAL");
  row->set(rvcstscrpt::fpartno, part);
  row->set(rvcstscrpt::fcostscrpt, text);
}

TEST_P(GlassCost, EveryLaterScriptSeesTheCostReachedSoFarAndTheTubesSeeTheVendor) {
  giveScript(desk, "FILT", "lcost = 1");
  giveScript(desk, "ADDFORNEAT", "lcost = lvndrcost");
  line.set(filt, true);
  // (4.00 + 1.00 in-lite, doubled by the neat script) x 7 sq ft.
  EXPECT_EQ(comgetcostforonepart(order, line, "GLASS", 1), Decimal(70));

  giveScript(desk, "BREATHER TUBE", "lcost = IIF(lprivendor = \"CARDINAL\", 2, 0)");
  giveScript(desk, "GRID", "lboxes = 1\rlcost = lvndrcost");
  line.set(fbreather, true);
  line.set(fgrid, "CO");
  line.set(fhorgrid1, 1);
  // 70 + 2 for the tube, then one opening at the 72 a unit reached so far.
  EXPECT_EQ(comgetcostforonepart(order, line, "GLASS", 1), Decimal(144));
}

TEST_P(GlassCost, TheStockCheckTakesTheLitesOwnStrengthBlankWhenBlank) {
  listStockUnit(desk);
  // A stock unit listed without a strength: the walk looks for it under the record's 22 and misses it, the
  // lite's own blank strength finds it, and the lite costs nothing.
  EXPECT_EQ(comgetcostforonepart(order, line, "GLASS", 1), Decimal(0));
  EXPECT_TRUE(line[fstkgl1]);
  EXPECT_EQ(trim(line[figusub1]), "IG2540");
  line.set(fglstr1, "22");
  EXPECT_EQ(comgetcostforonepart(order, line, "GLASS", 1), Decimal(29.75));
  EXPECT_FALSE(line[fstkgl1]);
  EXPECT_EQ(trim(line[figusub1]), "");
}

TEST_P(GlassCost, AFailingScriptOfOneLitesCostIsLoggedAndTheCostGoesOn) {
  giveScript(desk, "ADDFORNEAT", "lcost = ");
  // The neat add-on counts as nothing: 4.00 x 7 square feet.
  EXPECT_EQ(comgetcostforonepart(order, line, "GLASS", 1), Decimal(28));
  const Table log = desk.session.open(bfelog::table);
  std::vector<std::string> logged;
  for (const Row& entry : log.rows())
    logged.push_back(trim(entry[bfelog::fmodelno]) + "|" + entry[bfelog::fformula]);
  EXPECT_THAT(logged, testing::ElementsAre("IGU|Dual Glaze IGU Neat Upcharge Formula Error:\r\rlcost ="));
}

TEST_P(GlassCost, AScriptReadsTheModelsFieldsAndTheRunsStateByTheirNames) {
  Table& models = desk.changeReference(kxwin::table);
  std::optional<Row> model = models.find(kxwin::FMODELNO, padRight("IGU", 15));
  if (!model) model = models.append();
  model->set(kxwin::fmodelno, "IGU");
  model->set(kxwin::fline, "MODEL");
  model->set(kxwin::fhormax, 3);
  line.set(fline, "IGU");
  // The model's largest width, 1 for the model being costed, and 10 for the line's own product line, which
  // the model's does not hide.
  giveScript(desk, "ADDFORNEAT",
             "lcost = fhormax + IIF(cModelNo = \"IGU\", 1, 0) + IIF(fline = \"IGU\", 10, 0)");
  EXPECT_EQ(comgetcostforonepart(order, line, "GLASS", 1), Decimal(126));  // (4.00 + 14) x 7
}

TEST_P(GlassCost, ADualLitesDescriptionWritesItsCoatingAtTheFieldsFullWidth) {
  Table& grid = desk.changeReference(igagrid::table);
  std::optional<Row> price = grid.find(igagrid::COSTING, padRight("CARDINALCL270", 26));
  if (!price) price = grid.append();
  price->set(igagrid::fmanuf, "CARDINAL");
  price->set(igagrid::fglassty, "CL");
  price->set(igagrid::flowe, "270");
  price->set(igagrid::f22, 4);
  line.set(flowe, "270");
  EXPECT_EQ(comgetcostforonepart(order, line, "GLASS", 1), Decimal(28));  // 4.00 x 7
  const CostSheet& sheet = costSheetOf(order);
  ASSERT_FALSE(sheet.perUnit.empty());
  // The coating as the four-character field holds it, its trailing blank included.
  EXPECT_EQ(sheet.perUnit.back()[1].text(), "Fixed IGU-Dual Glaze-CL-22mm-270 -(7.0000 sf)");
}

TEST_P(GlassCost, ATripleLiteTakesTheInLiteUpchargeToo) {
  Row price = desk.changeReference(igagrid3::table).append();
  price.set(igagrid::fmanuf, "CARDINAL");
  price.set(igagrid::fglassty, "CL");
  price.set(igagrid::flowe, "366N");
  price.set(igagrid::f22, 5);
  giveScript(desk, "FILT", "lcost = 1");
  line.set(fig_lites, 3);
  line.set(filt, true);
  EXPECT_EQ(comgetcostforonepart(order, line, "GLASS", 1), Decimal(43.75));  // (5.00 + 1.00 + 0.25) x 7
  const CostSheet& sheet = costSheetOf(order);
  ASSERT_FALSE(sheet.perUnit.empty());
  EXPECT_EQ(sheet.perUnit.back()[1].text(), "ILT-Fixed IGU-Triple Glaze-22mm-366N");
}

// The models whose sashes share one lite are found by the second to fourth characters of the model number as
// the field holds it, so a model of three characters ends that piece in a blank.
TEST_P(GlassCost, AShortModelsSashGlassIsSharedAmongItsOperatingSashes) {
  for (const std::string_view model : {"X13", "X55"}) {
    Row bill = desk.changeReference(kxbom::table).append();
    bill.set(kxbom::fmodelno, model);
    bill.set(kxbom::fcolor, "WH");
    bill.set(kxbom::fbillofmat, fmt::format("{:<15}{:<10}{:<3}1\r", "GLASS2", "SF", ""));
  }
  line.set(fglassty2, "CL");
  line.set(flowe2, "366N");
  line.set(fglstr2, "22");
  line.set(fhorgl2, 25);
  line.set(fvergl2, 40);
  line.set(fglsqinch2, 1000);
  line.set(fglass, 2);
  line.set(foperate, 2);
  // Each sash's 29.75 of the lite above, over two operating sashes.
  for (const std::string_view model : {"X55", "X13"}) {
    line.set(fmodelno, model);
    EXPECT_EQ(comgetcostforonepart(order, line, "GLASS2", 1), Decimal(14.875)) << model;
  }
}

INSTANTIATE_TEST_SUITE_P(AtDealersAndPlants, GlassCost,
                         testing::Values(sample::Kind::Dealer, sample::Kind::Plant));

/// A plant's work order of one insulated unit as above, costed and recorded.
class RecordedGlassCost : public GlassCost {
 protected:
  RecordedGlassCost() {
    // A stock unit listed without a strength, which only the lite's own blank strength finds: the lite is
    // recorded under the stock part's number.
    listStockUnit(desk);
    plantLine.set(fmodelno, "IGU");
    constexpr FieldName kGlass[] = {fcolor,    fglassty1, flowe,   fglstr,
                                    fig_lites, fhorgl1,   fvergl1, fglsqinch1};
    for (const FieldName field : kGlass) plantLine.copyField(field, line);
    plantLine.set(fhormfsize, 26);
    plantLine.set(favailcomp, 1);
  }

  void routeGlassAt(std::string_view routing) {
    desk.changeReference(kxbom::table)
        .find(kxbom::FMODELNO, "IGU            WH")
        ->set(kxbom::fbillofmat, fmt::format("{:<15}{:<10}{:<3}1\r", "GLASS", "SF", routing));
  }

  OpenOrder& workOrder = desk.newOrder(OrderKind::WorkOrder);
  Row plantLine = desk.addLine(workOrder);
};

TEST_P(RecordedGlassCost, ARecordedStockLiteFollowsItsBillsRoutingLikeAnyOtherPart) {
  routeGlassAt("GL");
  CostRun(workOrder).run(workOrder.number(), "VALIDATE");
  std::vector<Row> recorded = workOrder.tables().materials().rows().toVector();
  ASSERT_EQ(recorded.size(), 1u);
  ASSERT_EQ(trim(recorded[0][kxwtxn::fpartno]), "IG2540");
  ASSERT_EQ(trim(recorded[0][kxwtxn::frtg]), "GL");

  routeGlassAt("GLZ");
  CostRun(workOrder).run(workOrder.number(), "VALIDATE");
  recorded = workOrder.tables().materials().rows().toVector();
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(trim(recorded[0][kxwtxn::frtg]), "GLZ");
}

// The parts master lists no stock lite under the bill's GLASS, so a second lite finds no part for the row:
// its figures stay as recorded, the costing log says why, and the row still follows its bill and is stamped.
TEST_P(RecordedGlassCost, AStockLiteWithoutItsOwnPartKeepsItsFiguresAndStillFollowsItsBill) {
  routeGlassAt("GL");
  CostRun(workOrder).run(workOrder.number(), "VALIDATE");
  plantLine.set(fqty, 2);
  plantLine.set(favailcomp, 2);
  routeGlassAt("GLZ");
  CostRun again(workOrder);
  again.run(workOrder.number(), "VALIDATE");
  const std::vector<Row> recorded = workOrder.tables().materials().rows().toVector();
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(recorded[0][kxwtxn::fqty], 1);
  EXPECT_EQ(trim(recorded[0][kxwtxn::frtg]), "GLZ");
  EXPECT_EQ(trim(recorded[0][kxwtxn::fvalidated]), trim(again.sessionTag()));
  const Table log = desk.session.open(bfelog::table);
  std::vector<std::string> logged;
  for (const Row& entry : log.rows())
    logged.push_back(trim(entry[bfelog::faltcode]) + "|" + trim(entry[bfelog::fpartno]) + "|" +
                     entry[bfelog::fformula]);
  EXPECT_THAT(logged,
              testing::ElementsAre(
                  "GLASS|IG2540|The QMT Part # - Vendor Part # combination cannot be found. Check both "
                  "part numbers in the parts Master file to see if either has changed. If so, then the "
                  "BOM may need to be updated and an Inventory On Hand Manual Adjustment will may need "
                  "to be made."));
}

INSTANTIATE_TEST_SUITE_P(AtAPlant, RecordedGlassCost, testing::Values(sample::Kind::Plant));

}  // namespace
}  // namespace rvde
