/*
 * Checks how one row's value for an option is carried to the other lines and units of an order,
 * and how glass coatings change with the number of panes. The update tests build an order on a
 * test workstation, set an option on a source row, pass that row and a field name to
 * comglobalupdate, then read the other rows, the prompts and the order's log. Later tests call the
 * coating conversion on single rows and the coating lookups on plain strings.
 */
#include "packages/global_update.h"

#include <gmock/gmock.h>

#include "packages/glazing_coatings.h"
#include "schema/order_fields.h"
#include "session/order_state.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

class GlobalUpdateTest : public testing::Test {
 protected:
  // An update outside edit mode does nothing, so the mode is on before each test body runs.
  GlobalUpdateTest() { order.state().geditmode = true; }

  std::string log() const { return order.header()[ftranlog]; }

  Workstation desk;
  // The order is created through desk, so desk has to be declared before it.
  OpenOrder& order = desk.newOrder();
};

TEST_F(GlobalUpdateTest, FoamGoesWhereTheModelsHaveItAndTheNearestFoamElsewhere) {
  Row door = desk.addLine(order, {"4620", 60, 80});
  door.set(ffoam, "T");
  Row picture = desk.addLine(order, {"3020", 48, 48});
  Row mull = desk.addLine(order, {"1120", 96, 48});
  Row fixed = desk.addUnit(order, mull, {"3020", 48, 48});

  const GlobalUpdate update = comglobalupdate(order, door, "FFOAM");

  EXPECT_TRUE(update.done);
  EXPECT_EQ(door[ffoam], "T");
  EXPECT_EQ(picture[ffoam], "M");  // a 3000 picture has no sash to fill
  EXPECT_EQ(mull[ffoam], "T");
  EXPECT_EQ(fixed[ffoam], "F");  // nor has a fixed unit
  ASSERT_EQ(desk.prompts.messages.size(), 1);
  EXPECT_EQ(desk.prompts.messages.back().title, "Global Update Successful!");
  EXPECT_EQ(
      desk.prompts.messages.back().text,
      "Completed Global Update for Foam Fill\r\rThe new Foam selection has been applied to all products "
      "where the new Foam selection is avaiable.");
  EXPECT_THAT(log(), HasSubstr("Global Modification Performed on Foam Fill  -  New Value = T.\r"));
}

TEST_F(GlobalUpdateTest, NothingChangesOutsideEditModeOrOnABatchedOrder) {
  Row door = desk.addLine(order, {"4620", 60, 80});
  door.set(ffoam, "T");
  Row picture = desk.addLine(order, {"3020", 48, 48});
  // Had an update run, this picture would read M, as in the test above, so a remaining F shows
  // that nothing was written.
  picture.set(ffoam, "F");
  // The first pass has edit mode off and nothing batched, the second has edit mode on with batched
  // items, so each pass leaves just one reason to refuse.
  for (const bool batched : {false, true}) {
    order.state().geditmode = batched;
    order.state().gsomearebatched = batched;
    EXPECT_FALSE(comglobalupdate(order, door, "FFOAM").done);
  }
  EXPECT_EQ(picture[ffoam], "F");
  EXPECT_TRUE(desk.prompts.messages.empty());
  EXPECT_THAT(log(), testing::Not(HasSubstr("Global Modification")));
}

TEST_F(GlobalUpdateTest, AnOptionThatNoLineTakesIsNeitherLoggedNorTold) {
  Row picture = desk.addLine(order, {"3020", 48, 48});
  EXPECT_FALSE(comglobalupdate(order, picture, "FHARDWARE").done);  // only casements have hinges
  EXPECT_FALSE(comglobalupdate(order, picture, "FNOSUCH").done);
  EXPECT_TRUE(desk.prompts.messages.empty());
}

TEST_F(GlobalUpdateTest, TripleGlazingGivesTheLinesTheirTripleCoatingAndBackAgain) {
  Row source = desk.addLine(order, {"3121", 48, 36});
  source.set(fig_lites, 3);
  Row single = desk.addLine(order, {"3121", 48, 36});
  single.set(flowe, "366");

  EXPECT_TRUE(comglobalupdate(order, source, "FGLOVRIDE1").done);
  EXPECT_EQ(single[fig_lites], 3);
  EXPECT_EQ(single[flowe], "3C1");
  // The pane count is logged with four decimals, unlike the plain T of the foam update.
  EXPECT_THAT(log(), HasSubstr("Glazing Upgrade  -  New Value = 3.0000."));

  Row regular = desk.addLine(order, {"3121", 48, 36});
  regular.set(flowe, "340");
  Row mull = desk.addLine(order, {"N7MULL", 96, 48});
  Row unit = desk.addUnit(order, mull, {"3121", 48, 48});
  unit.set(fig_lites, 3);
  EXPECT_TRUE(comglobalupdate(order, regular, "FGLOVRIDE").done);
  // The reset also reaches the source of the first update and a unit inside a mull, which were set
  // to three lites by hand.
  for (const Row& row : {source, single, regular, mull, unit}) EXPECT_EQ(row[fig_lites], 0);
  EXPECT_EQ(single[flowe], "366");
  // Back to two panes by the first character alone: 340 is of the 3 family, whose dual coating is 366.
  EXPECT_EQ(regular[flowe], "366");
  EXPECT_EQ(desk.prompts.messages.back().text, "Completed Global Update for Regular Glaze Glass");
}

TEST_F(GlobalUpdateTest, BackToTwoPanesEachLineTakesTheDualCoatingOfItsFamily) {
  const struct {
    // The family's dual coating replaces the triple one and a closing N is kept: 3C1N becomes
    // 366N. The two rows marked false, 1CCN and D3C, are left as they were.
    std::string_view stored;
    std::string_view dual;
    bool converted = true;
  } kCases[] = {{"3C1N", "366N"}, {"1CC", "180"}, {"1CCN", "1CCN", false}, {"I84N", "340N"},
                {"I85", "366"},   {"I87", "270"}, {"340", "366"},          {"272", "270"},
                {"366", "366"},   {"ACC", "272"}, {"BC1", "340"},          {"D3C", "D3C", false}};
  for (const auto& [stored, dual, converted] : kCases) {
    Row line = desk.addLine(order, {"3121", 48, 36});
    line.set(flowe, stored);
    // A coating on the first lite is planted so that its clearing can be seen.
    line.set(flowe1, "366");
    ChangeTripleGlazeToDualGlaze(order, line, line[flowe], 0);
    EXPECT_EQ(line[flowe], dual) << stored;
    // Given a dual coating, even the one it had, the lites' own coatings go; else nothing is written.
    EXPECT_EQ(line[flowe1], converted ? "" : "366") << stored;
  }
  Row triple = desk.addLine(order, {"3121", 48, 36});
  triple.set(flowe, "3C1");
  // With 3 instead of 0 as the last argument the row keeps its triple coating.
  ChangeTripleGlazeToDualGlaze(order, triple, triple[flowe], 3);
  EXPECT_EQ(triple[flowe], "3C1");
}

TEST(GlazingCoatings, ThreePanesAndTwoAnswerToEachOther) {
  const struct {
    std::string_view triple;
    // This lookup differs from the row conversion above: I85 gives 452 here but 366 there, and D3C
    // gives 452 here but is left alone there.
    std::string_view dual;
  } kOnTwoPanes[] = {{"3C1N", "366N"}, {"1CC", "180"},   {"1CCN", "1CCN"}, {"I84N", "340N"}, {"I85", "452"},
                     {"D3C", "452"},   {"DC1N", "452N"}, {"340", "366"},   {"272", "270"},   {"366", "366"},
                     {"240N", "270N"}, {"180N", "180N"}, {"I85N", "452N"}, {"NO", "NO"}};
  for (const auto& [triple, dual] : kOnTwoPanes) EXPECT_EQ(onTwoPanes(std::string(triple)), dual) << triple;
  EXPECT_TRUE(changesOnTwoPanes("366"));  // its single lites are cleared all the same
  EXPECT_FALSE(changesOnTwoPanes("1CCN"));

  EXPECT_EQ(onThreePanes("366N"), "3C1N");
  // The two lookups are not inverses: 272 goes up to 2C1, while onTwoPanes turns 272 itself into
  // 270. An empty answer means that there is no triple coating, as for 180N.
  EXPECT_EQ(onThreePanes("272"), "2C1");
  EXPECT_EQ(onThreePanes("180N"), "");
}

}  // namespace
}  // namespace rvde
