// The sample catalogue holds together: whatever one table names, another has.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/base/text.h"
#include "schema/glass_tables.h"
#include "schema/kxitm.h"
#include "schema/kxwin.h"
#include "schema/option_tables.h"
#include "schema/price_book.h"
#include "schema/price_tables.h"
#include "schema/size_tables.h"
#include "support/sample_installation.h"

namespace rvde {
namespace {

// Gives the tests the tables of the master sample, which they read without changing. The model
// table is held open because nearly every test walks through it.
class ProductCatalogue : public testing::Test {
 protected:
  // Static, so that it can initialise models_ and serve has without an object.
  static Table open(const TableDefinition& definition) {
    return Table::open(masterSample() / "KTR" / "DATA" / definition.name);
  }

  // Opens the table again on each call, and the key has to carry the same blanks as the tag. Loops
  // that ask one table many times open it once themselves.
  static bool has(const TableDefinition& definition, const Tag& tag, const std::string& key) {
    return open(definition).find(tag, key).has_value();
  }

  bool isModel(const std::string& number) const { return models_.find(kxwin::FMODELNO, number).has_value(); }

  const Table models_ = open(kxwin::table);
};

/// Mulls are priced unit by unit, and glass, trim and added mulls by rules of their own.
bool isPricedFromABook(const Row& model) {
  return model[kxwin::fclass] != "RMULL" && !sameAsOneOf(model[kxwin::fline], {"IGU", "ACCY", "ADDM"});
}

TEST_F(ProductCatalogue, EveryBookPricesEveryModelAndPricesRiseWithSize) {
  using namespace pricebook;
  for (const TableDefinition* definition : {&kxmprmcn, &p1mprmcn, &s1mprmcn}) {
    const Table book = open(*definition);
    for (const Row& model : models_.rows()) {
      if (!isPricedFromABook(model)) continue;
      SCOPED_TRACE(fmt::format("{} in {}", model[kxwin::fmodelno], definition->name));

      // The last cell seen for this model. It starts empty for each model and book, so prices are
      // not compared across them.
      std::optional<Row> previous;
      // The model is padded to its full width, so the rows of 3010 do not take in those of 3010LR.
      for (const Row& cell : book.rowsBeginning(PRICING, model.padded(kxwin::fmodelno))) {
        // Prices are compared within one width, where the next cell is the next height. A new
        // width starts the comparison again.
        if (previous && (*previous)[fwidth] == cell[fwidth]) {
          EXPECT_GT(cell[fprwh], (*previous)[fprwh]);
        }
        previous = cell;
      }
      // A model without a row in the book fails here, before the last cell is read below.
      ASSERT_TRUE(previous);
      // Holds both ways: the last cell has the break 999 exactly when the model is flagged for it.
      EXPECT_EQ((*previous)[fbreak] == 999, model[kxwin::flui_break]);
    }
  }
}

TEST_F(ProductCatalogue, AThreeByFourFootSliderListsAsTheFormulaSays) {
  const Table book = open(pricebook::kxmprmcn);
  // The key is the model in 15 characters, then width and height in eight each with leading
  // blanks.
  const std::optional<Row> cell = book.find(pricebook::PRICING, "3121            36.0000 48.0000");
  ASSERT_TRUE(cell);
  EXPECT_EQ((*cell)[pricebook::fprwh], 360);
  EXPECT_EQ((*cell)[pricebook::fprad], 396);
  EXPECT_EQ((*cell)[pricebook::fprtmpr], 96);
}

TEST_F(ProductCatalogue, EveryTwinAndSubUnitIsAModel) {
  for (const Row& model : models_.rows()) {
    const std::string number = model[kxwin::fmodelno];
    SCOPED_TRACE(number);

    // A 6 at the front is swapped for a 3, so 6121 needs 3121. Numbers beginning with 68 are
    // exempt.
    if (beginsWith(number, "6") && !beginsWith(number, "68")) {
      EXPECT_TRUE(isModel("3" + number.substr(1)));
    }
    if (beginsWithOneOf(number, {"1", "3"}) && !beginsWithOneOf(number, {"34", "35", "3310T"})) {
      // The twin normally just starts with 4, as 3121 gives 4121. With a 3 in second place both
      // digits are replaced, so 3310 gives 4010.
      EXPECT_TRUE(isModel(number[1] == '3' ? "40" + number.substr(2) : "4" + number.substr(1)));
    }
    // Mulls of class RMULL may have a unit count without naming their units.
    if (model[kxwin::fnumunits] > 0 && model[kxwin::fclass] != "RMULL") {
      EXPECT_TRUE(isModel(model[kxwin::fsubunit1]) && isModel(model[kxwin::fsubunit2]));
    }
    // These letters would make the rules take it for a screen or for glass.
    EXPECT_FALSE(contains(number, "SO") || (contains(number, "IG") && number != "IGU"));
  }
}

TEST_F(ProductCatalogue, EveryDefaultIsOnOffer) {
  for (const Row& model : models_.rows()) {
    SCOPED_TRACE(model[kxwin::fmodelno]);
    EXPECT_TRUE(has(kxmma::table, kxmma::FMEASURETY, model[kxwin::fmty_dflt]));

    // Doors take their colour from the door-lite table and skip the remaining checks.
    if (beginsWith(model[kxwin::fline], "DR")) {
      EXPECT_TRUE(has(rvdoorlite::table, rvdoorlite::FLITEMODNO, model[kxwin::flccl.dflt]));
      continue;
    }
    EXPECT_TRUE(has(rvcolors::table, rvcolors::FCOLOR, model[kxwin::fclr.dflt]));
    // An accessory default has to be on offer only where the user is prompted for it, and the
    // table knows it by the later part of the text.
    if (model[kxwin::faccy.emsk] == "PROMPT") {
      EXPECT_TRUE(has(rvaccy::table, rvaccy::FACCY, restFrom(model[kxwin::faccy.dflt], 5)));
    }
    if (model[kxwin::fglass] == 0) continue;

    // The glass type keeps its full width, because the coating has to start at a fixed place in
    // the joined key.
    const std::string glazing = model.padded(kxwin::fglt1_dflt) + model[kxwin::flowe.dflt];
    EXPECT_TRUE(has(igagrid::table, igagrid::TYPE_LOWE, glazing));
    EXPECT_TRUE(has(rvglmax::table, rvglmax::FGLSTR, model[kxwin::fglst.dflt]));
    EXPECT_TRUE(has(rvgrid::table, rvgrid::GRID_MCODE, model[kxwin::fgrid.dflt]));
    EXPECT_TRUE(has(rvgridpattn::table, rvgridpattn::FGRIDPATTN, model[kxwin::fgrpt_dflt]));
  }
}

TEST_F(ProductCatalogue, EveryFramedModelHasItsLimitsItsScreenAndItsRating) {
  const Table ratings = open(kxnfrc::table);
  for (const Row& model : models_.rows()) {
    if (model[kxwin::fglass] == 0 || model[kxwin::fline] == "IGU") continue;
    // Sizes and ratings are kept by series, so 3010LR is looked up as 3010.
    const std::string series = firstChars(model[kxwin::fmodelno], 4);
    const bool isDoor = model[kxwin::fwindows] == 0;
    SCOPED_TRACE(model[kxwin::fmodelno]);

    // Doors are excused from the table of smallest sizes.
    EXPECT_TRUE(isDoor || has(rvminsize::table, rvminsize::FMODELNO, series));
    if (model[kxwin::foperate] > 0) {
      EXPECT_TRUE(occursIn(model[kxwin::fhgtwth], "WHP"));
      EXPECT_EQ(model[kxwin::fscty.emsk], "PROMPT");
    }
    // Doors share one rating per leading digit: 3842 is looked up as 3821.
    const std::string rated = isDoor ? firstChars(series, 1) + "821" : series;
    EXPECT_TRUE(ratings.find(kxnfrc::MFRCMAIN, padRight(rated, 15) + "30270  CL        FTN30  N"));
  }
}

TEST_F(ProductCatalogue, EveryGridLeadsToGridsThatExistAndEveryListBeginsWithNone) {
  using namespace rvgrid;
  const Table grids = open(table);
  for (const Row& grid : grids.rows()) {
    if (grid[fgrid] == "N") continue;
    SCOPED_TRACE(grid[m_code]);

    const std::optional<Row> counterpart = grids.find(M_CODE, grid[sibling]);
    ASSERT_TRUE(counterpart);
    // Of a grid and its counterpart exactly one has L, so a pair with L on both sides or on
    // neither fails.
    EXPECT_NE((*counterpart)[fgrid] == "L", grid[fgrid] == "L");
    if (grid[fwin_clr] == "??") continue;
    for (const TextField& nearest : {closest_1, closest_2, closest_pt}) {
      // The nearest grid is stored without its leading letter, so the key borrows the letter of
      // this grid.
      EXPECT_TRUE(grids.find(GRID_MCODE, grid[fgrid] + grid[nearest]));
    }
  }
  for (const Tag& list : {WH_ORDER, AD_ORDER, BK_ORDER, BZ_ORDER}) {
    // Looking from 0 reaches the start of the list, and value() throws if the list is empty.
    EXPECT_EQ(grids.findNear(list, Decimal(0)).value()[fgrid], "N") << list.name;
  }
}

TEST_F(ProductCatalogue, KeysThatAreBuiltFromSeveralFieldsAreFound) {
  // The blanks inside these keys belong to them, since the fields are joined at fixed widths. A
  // changed field width in a table would make the lookup fail.
  EXPECT_TRUE(has(rvcstscrpt::table, rvcstscrpt::VENDORPART, "QMTWINTWOLOCKS"));
  EXPECT_TRUE(has(igagrid::table, igagrid::COSTING, "CARDINAL81i81N"));
  EXPECT_TRUE(has(rvbayworks::table, rvbayworks::SEEKORD, "TEVRSHELF 000000000000000"));
  EXPECT_TRUE(has(kxmprspec::table, kxmprspec::PRICING,
                  "3121           2 47.5000 47.5000CLCL  270N270NTF  TFFF3030  0.7500  0.75000N N "));

  const Table stock = open(ztstkglass::table);
  const std::optional<Row> unit =
      stock.find(ztstkglass::COSTING, "CARDINAL            CLSS366NTF  TFF 21.0000 33.0000  0.750022  F");
  ASSERT_TRUE(unit);
  // The stock unit found by its glazing and size must lead on to a part in the parts master.
  EXPECT_TRUE(has(kxitm::table, kxitm::FPARTNO, (*unit)[ztstkglass::fpartno]));
}

}  // namespace
}  // namespace rvde
