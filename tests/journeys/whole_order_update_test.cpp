// A caption's double-click that gives the whole order one line's option, and the right-click that moves an
// order to the other series.

#include <gmock/gmock.h>

#include "header_form/header_form.h"
#include "journeys/line_form_journey.h"
#include "schema/kxdlr.h"
#include "schema/option_tables.h"
#include "session/installation.h"
#include "session/order_state.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Click;
using forms::Key;

class WholeOrderJourney : public LineFormJourney {};

TEST_F(WholeOrderJourney, TheFoamCaptionGivesEveryLineTheNearestFoamItHas) {
  const Row slider = desk.addLine(order, {"3121", 48, 36});
  const Row picture = desk.addLine(order, {"3020", 48, 48});
  open();
  user.pick("optFfoam", "Frame and Sash");
  // The value picked on the slider, T, is offered to the whole order. The 3020 ends with M
  // instead, while the log names the T that was asked for.
  user.clickLabel("Foam Filled: ", Click::Double);
  EXPECT_THAT(user.answer("Global Update Successful!"), testing::HasSubstr("is avaiable."));
  EXPECT_EQ(picture[ffoam], "M");
  EXPECT_EQ(slider[ffoam], "T");
  EXPECT_THAT(log(), testing::HasSubstr("Global Modification Performed on Foam Fill  -  New Value = T."));
  EXPECT_EQ(user.text("optFfoam"), "Frame and Sash");  // the pages were built again, and show what is stored
  user.shot("whole_order_foam");
}

TEST_F(WholeOrderJourney, NothingIsAppliedToABatchedOrder) {
  desk.addLine(order, {"3121", 48, 36}).set(ffoam, "T");
  Row picture = desk.addLine(order, {"3020", 48, 48});
  picture.set(ffoam, "F");
  // The slider shows T and the picture holds F, so an update that went through would be seen as a
  // T on the picture. The flag is set before the form opens.
  order.state().gsomearebatched = true;
  open();
  user.clickLabel("Foam Filled: ", Click::Double);
  EXPECT_FALSE(user.message());
  EXPECT_EQ(picture[ffoam], "F");
}

TEST_F(WholeOrderJourney, ThePerformanceGlassOfTheLowECaptionsLineGoesWithItsCoating) {
  desk.changeReference(rvoptpack::table)
      .findBeginning(rvoptpack::FPACKCODE, rvoptpack::fpackcode.padded("QM"))
      ->set(rvoptpack::flines, "QARN3");
  Row source = desk.addLine(order, {"3121", 48, 36});
  Row other = desk.addLine(order, {"3121", 48, 36});
  // A Row is a handle on its record, so the copies made by this loop write to the same records as
  // source and other.
  for (Row row : {source, other}) row.set(fpackname, "QM");
  source.set(flowe, "366N");
  source.set(fglassty1, "81");
  open();
  user.clickLabel("Low-E: ", Click::Double);
  EXPECT_THAT(user.answer("Global Updates", Answer::Yes), testing::HasSubstr("Product Package could change"));
  user.answer("Global Update Successful!");
  EXPECT_EQ(other[flowe], "366N");
  EXPECT_EQ(other[fglassty1], "81");
  // No glass description was set here on either line, so the update has to bring it along with
  // glass code 81.
  EXPECT_EQ(other[fgldesc1], "VALTIS");
}

// Runs the dealer profile form on a saved plant order with a scripted user. The desk's prompts
// point into user, which is declared first and so is destroyed after desk. The destructor stops
// the user before either goes, because the started form works on an order that belongs to desk.
class SeriesJourney : public testing::Test {
 protected:
  SeriesJourney() {
    desk.prompts.screen = &user.prompts();
    desk.session.installation().gprimarydbf = true;
    Table& dealers = desk.session.table(kxdlr::table);
    // The second dealer is a copy of DEMO under another number, so the two differ in nothing but
    // fdealerno when the tests compare how they are treated.
    Row ashmeadow = dealers.find(kxdlr::FDEALERNO, "DEMO")->copy();
    ashmeadow.set(kxdlr::fdealerno, "ASHMEDOW");
    dealers.append(ashmeadow);
  }
  ~SeriesJourney() override { user.stop(); }

  void open(std::string_view dealer) {
    OpenOrder& made = desk.newOrder(OrderKind::WorkOrder, dealer);
    made.header().set(ftaxcode, "2717");
    desk.addLine(made, {"1010", 36, 48}).set(fretail, 400);
    Row mull = desk.addLine(made, {"O010", 72, 48});
    mull.set(fretail, 300);
    desk.addUnit(made, mull, {"1010", 36, 48});
    desk.addUnit(made, mull, {"1020", 36, 48});
    desk.save(made);
    // The order is saved and fetched again by its number, so the form works on the stored rows.
    // The pointer must be set before user.start, whose function dereferences it.
    order = &desk.openOrder(OrderKind::WorkOrder, made.number());
    user.start([this] { rvdlrprof(*order); });
  }

  // Lists each line followed by its own units, so that a unit left unconverted shows up: 1010,
  // then O010 with its units 1010 and 1020.
  std::vector<std::string> models() const {
    std::vector<std::string> numbers;
    for (const Row& line : order->lines()) {
      numbers.push_back(line[fmodelno]);
      for (const Row& unit : order->unitsOf(line)) numbers.push_back(unit[fmodelno]);
    }
    return numbers;
  }

  User user;
  Workstation desk{sample::Kind::Plant};
  OpenOrder* order = nullptr;
};

TEST_F(SeriesJourney, TheRoutineDealersOrderIsConvertedAfterOneQuestion) {
  open("ASHMEDOW");
  user.clickLabel("[F2]  Dealer:", Click::Right);
  user.answer("Product Series Conversion", Answer::Yes);
  EXPECT_EQ(user.answer("Model Conversion"), "All items were successfully converted.");
  // The leading 1 becomes 3 and the mull's O becomes N, in the units as well: 1010 to 3010, O010
  // to N010, 1020 to 3020.
  EXPECT_THAT(models(), testing::ElementsAre("3010", "N010", "3010", "3020"));
  EXPECT_EQ(order->lines().first()->value(fretail), Value(Decimal(400)));
  EXPECT_TRUE(order->state().geditmode);  // so that the converted lines are saved with the order
}

TEST_F(SeriesJourney, ABatchedOrderIsAskedAboutWithoutARefusalFirst) {
  open("ASHMEDOW");
  // Set after open(), which is what assigns order, and before the click that reads it.
  order->state().gsomearebatched = true;
  user.clickLabel("[F2]  Dealer:", Click::Right);
  EXPECT_THAT(user.answer("Product Series Conversion", Answer::No),
              testing::StartsWith("Convert this Work Order"));
  EXPECT_FALSE(user.message());
}

TEST_F(SeriesJourney, AnotherDealersOrderNeedsTheCodeAndAWrongOneDoesNothing) {
  open("DEMO");
  user.clickLabel("[F2]  Dealer:", Click::Right);
  user.answer("Product Series Conversion", Answer::Yes);
  ASSERT_THAT(user.frontForm(), testing::HasSubstr("Key Code"));
  user.type("mullbar");
  user.press(Key::Enter);
  EXPECT_FALSE(user.message());
  // A refused code gives no message, so the unchanged models are the evidence that nothing was
  // converted.
  EXPECT_THAT(models(), testing::ElementsAre("1010", "O010", "1010", "1020"));

  user.clickLabel("[F2]  Dealer:", Click::Right);
  user.answer("Product Series Conversion", Answer::Yes);
  // This entry differs from the refused one only in its capitals and the blanks around it, so the
  // code is not compared by its letters alone.
  user.type(" MullBar ");
  user.press(Key::Enter);
  EXPECT_EQ(user.answer("Model Conversion"), "All items were successfully converted.");
  EXPECT_THAT(models(), testing::ElementsAre("3010", "N010", "3010", "3020"));
}

}  // namespace
}  // namespace rvde
