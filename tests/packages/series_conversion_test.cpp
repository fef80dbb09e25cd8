/*
 * Checks the conversion of order lines between two product series, for a whole order and for a
 * single line. Each test adds lines at a fixed price, converts them in place, then reads the model
 * numbers, trim, prices and the last message. The dealer number matters: the routine's own dealer
 * keeps its old prices, while other orders are priced again.
 */
#include "packages/series_conversion.h"

#include <gmock/gmock.h>

#include "platform/base/text.h"
#include "schema/finish_codes.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/order_state.h"
#include "support/workstation.h"

namespace rvde {
namespace {

class SeriesConversion : public testing::Test {
 protected:
  // The new model is a copy of an existing one, so its other fields hold usable values. The model
  // named by like must be in the table, because the result of the search is dereferenced
  // unchecked.
  void addModel(std::string_view number, std::string_view like, std::string_view productLine) {
    Table& models = desk.changeReference(kxwin::table);
    Row added = models.find(kxwin::FMODELNO, like)->copy();
    added.set(kxwin::fmodelno, number);
    added.set(kxwin::fline, productLine);
    models.append(added);
  }

  Row window(std::string_view model) {
    Row line = desk.addLine(order, {std::string(model), 36, 48});
    // The price serves as a marker: a line that still reads 400 after conversion was not priced
    // again.
    line.set(fretail, 400);
    return line;
  }

  // Call this only after a message has been shown, since it reads the last one.
  std::string told() const { return desk.prompts.messages.back().text; }

  Workstation desk{sample::Kind::Plant};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
};

TEST_F(SeriesConversion, TheRoutineDealersOrderGoesToTheOtherSeriesAtItsOldPrices) {
  order.header().set(fdealerno, "ASHMEDOW");
  Row single = window("1010");
  Row mull = window("O010");
  Row first = desk.addUnit(order, mull, {"1010", 18, 48});
  Row second = desk.addUnit(order, mull, {"1020", 18, 48});

  convertashmeadowto3000(order);

  EXPECT_EQ(single[fmodelno], "3010");
  EXPECT_EQ(single[fline], "QARN3");
  EXPECT_EQ(mull[fmodelno], "N010");
  EXPECT_EQ(first[fmodelno], "3010");
  EXPECT_EQ(second[fmodelno], "3020");
  EXPECT_EQ(desk.prompts.messages.back().title, "Model Conversion");
  EXPECT_EQ(told(), "All items were successfully converted.");
  for (const Row& line : {single, mull}) EXPECT_EQ(line[fretail], 400);
}

TEST_F(SeriesConversion, ModelsAnswerToTheirCounterparts) {
  const struct {
    std::string_view model;
    bool isMull;
    // Counterparts do not always lead back: 2010 goes to 3010, but 3010 goes to 1010. The mull
    // flag decides for P010, which becomes N010 as a mull and 3010 otherwise. A closing T is kept,
    // and an empty answer means no counterpart.
    std::string_view counterpart;
  } kCases[] = {{"1010", false, "3010"}, {"3310", false, "1010"}, {"3010", false, "1010"},
                {"2010", false, "3010"}, {"P010", false, "3010"}, {"P010", true, "N010"},
                {"O010", true, "N010"},  {"N010", true, "O010"},  {"3310T", false, "1010T"},
                {"4010", false, ""},     {"6010", true, ""}};
  for (const auto& [model, isMull, counterpart] : kCases) {
    EXPECT_EQ(seriesCounterpart(model, isMull), counterpart) << model;
  }
  // A combination not yet divided converts as a mull, not as the picture window of the other series.
  Row mull = window("N010");
  mull.set(fwindows, 9);
  mull.set(fnumunits, 0);
  EXPECT_EQ(seriesCounterpartOf(mull), "O010");
  mull.set(fnumunits, 2);
  EXPECT_EQ(seriesCounterpartOf(mull), "O010");
}

TEST_F(SeriesConversion, FinsAndTrimOfOneSeriesDoNotGoOverAndEachLineIsPricedAgain) {
  Row framed = window("3010");
  framed.set(fkframe, true);
  framed.set(fjchannel, true);
  framed.set(fsflange, "S");
  setDecor(framed, "WHAD");
  setAccessory(framed, "JAMB4");
  Row channelled = window("1010");
  channelled.set(fjchannel, true);
  channelled.set(fkframe, true);
  setAccessory(channelled, "NONE");

  // This overload converts one given line. The loop variable is a copy of the row but still refers
  // to the order's line.
  for (Row line : {framed, channelled}) convertashmeadowto3000(order, line);

  EXPECT_EQ(framed[fmodelno], "1010");
  EXPECT_EQ(framed[fsflange], "F");
  EXPECT_FALSE(framed[fkframe]);
  EXPECT_FALSE(framed[fjchannel]);
  // Decor and accessory share this field: the decor WHAD survives while JAMB4 turns into NONE.
  EXPECT_EQ(trim(framed[faccy]), "WHADNONE");
  EXPECT_EQ(channelled[fmodelno], "3010");
  EXPECT_FALSE(channelled[fjchannel]);
  EXPECT_FALSE(channelled[fkframe]);
  EXPECT_NE(framed[fretail], 400);  // another dealer's lines are priced anew
  // The empty check comes first because there would be no last message to read.
  EXPECT_TRUE(desk.prompts.messages.empty() ||
              desk.prompts.messages.back().title != "Model Conversion");  // one line tells nothing
}

TEST_F(SeriesConversion, ItsCodesAreReadInAnyCase) {
  // The dealer is recognised in lower case as well, which is why the price below stays at 400.
  order.header().set(fdealerno, "ashmedow");
  Row flanged = window("1010");
  flanged.set(fsflange, "y");
  setAccessory(flanged, "none");
  Row glassUnit = window("1010");
  glassUnit.set(fline, "igu");
  Row pieceOfAListedLine = window("1010");
  // IG is only part of the IGU above, yet it also keeps its line from being converted.
  pieceOfAListedLine.set(fline, "IG");

  convertashmeadowto3000(order);

  EXPECT_EQ(flanged[fmodelno], "3010");
  EXPECT_EQ(flanged[fsflange], "F");
  EXPECT_EQ(FinishCodes::of(flanged).accessory, "none");
  EXPECT_EQ(flanged[fretail], 400);
  EXPECT_EQ(glassUnit[fmodelno], "1010");
  EXPECT_EQ(pieceOfAListedLine[fmodelno], "1010");
}

TEST_F(SeriesConversion, TheMessageNamesTheWorstThatWentWrong) {
  window("7910");  // an entry door has no counterpart
  window("3821");  // doors stay, and do not count
  convertashmeadowto3000(order);
  EXPECT_EQ(told(),
            "Some items could not be converted. Please double check each line item to verify it's accuracy.");

  // A 1030 now exists but its counterpart does not, so this unit has to stay as it is.
  addModel("1030", "1010", "QARN1");
  Row mull = window("O010");
  desk.addUnit(order, mull, {"1121", 18, 48});
  Row lost = desk.addUnit(order, mull, {"1030", 18, 48});  // the 3000 series has no 3030
  // The 7910 is still on the order, so both kinds of failure are present and the message about
  // mulled units wins.
  convertashmeadowto3000(order);
  EXPECT_EQ(lost[fmodelno], "1030");
  EXPECT_EQ(told(),
            "One or more Mulled Sub-Units could not be coverted. Please double check all Mulled units.");
}

TEST_F(SeriesConversion, ABatchedOrderAtThePlantIsRefused) {
  EXPECT_FALSE(refusesConversion(order));
  // The batched flag alone turns the answer around, and the refusal is also shown to the user.
  order.state().gsomearebatched = true;
  EXPECT_TRUE(refusesConversion(order));
  EXPECT_EQ(desk.prompts.messages.back().title, "Series Conversion");
}

}  // namespace
}  // namespace rvde
