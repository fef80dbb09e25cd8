// One order from the login to its printed page and its work order, and still there at the next start.

#include "journeys/line_entry.h"
#include "journeys/shell_journey.h"
#include "option_controls/line_workspace.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "support/pdf_text.h"
#include "support/project_folders.h"

namespace rvde {
namespace {

using forms::Key;
using testing::HasSubstr;

/// One window line as the dealer's screen shows it: the list of one unit, the discount, the net of one unit
/// and the extended net.
struct HandPrice {
  std::string_view list;
  std::string_view discount;
  std::string_view net;
  std::string_view extended;
};

/// The road's lines worked by hand from the sample books. Every window keeps its series' defaults: white
/// frame, 270 low-E with neat, preserve film, argon, regular screen, and 3.0 mm glass where neat needs it.
/// DEMO takes 40 off the 3000 series on a quote and 50 on a work order, so a net adder lists at net / 0.6
/// on the quote and at net / 0.5 on the work order.
struct RoadPrices {
  HandPrice slider, door, mull, bay, paintedHung;
  std::string_view total;
};

constexpr RoadPrices kQuotePrices{
    // 3121 60 x 48, 20 sq ft. Book: 180 + 15 x 20 = 480.
    // Preserve: 0.50 x 20 + 0.03 x 20 = 10.60 net, / 0.6 = 17.67. Neat: 0.25 x 20 = 5.00 net, / 0.6 = 8.33.
    // 2.2 to 3.0 mm glass, 1.00 a sq ft: fixed sash 1240 sq in is 9 sq ft, vent 1172 sq in is 9: 18.00.
    // Flat grids: 12 + 1.50 x 20 = 42.00 on the whole unit. May 2021 increase: 2.00 net, / 0.6 = 3.33.
    // 480 + 17.67 + 8.33 + 18 + 42 + 3.33 = 569.33; net 569.33 x 0.6 = 341.598.
    .slider = {"569.33", "40", "341.60", "341.60"},
    // 3821 72 x 80, a stock two-panel door, 40 sq ft. Book: 700 + 18 x 40 = 1420.
    // Preserve on a 71.5 x 79.5 frame: 0.50 x 40 + 0.03 x 39.47 = 21.18 net, / 0.6 = 35.30.
    // Neat: 0.25 x 40 = 10.00 net, / 0.6 = 16.67.
    // Rolled steel screen frame of 35.5 x 77: 36 + 77 = 113 united inches x 0.0871 = 9.84, / 0.6 = 16.40.
    // Tempered glass is its standard, and a lock colour upgrade of no locks costs nothing.
    // May 2021 increase 7.00 / 0.6 = 11.67; per panel 2 x 20 = 40 list, and 2 x 50 = 100 net / 0.6 = 166.67.
    // 1420 + 35.30 + 16.67 + 16.40 + 11.67 + 40 + 166.67 = 1706.71; net 1706.71 x 0.6 = 1024.026.
    .door = {"1706.71", "40", "1024.03", "1024.03"},
    // NMULL 72 x 48: two units of 35.75 x 48, each priced in the 36 x 48 cell (12 sq ft).
    // Preserve of each: 0.50 x 12 + 0.03 x 11.92 = 6.36 net, / 0.6 = 10.60. Neat of each: 3.00 / 0.6 = 5.00.
    // 3010: 120 + 12 x 12 = 264, 3.0 mm on 1513 sq in = 11 sq ft: 264 + 10.60 + 5 + 11 = 290.60.
    // 3221: 200 + 15 x 12 = 380, 3.0 mm on 5 + 5 sq ft: 380 + 10.60 + 5 + 10 = 405.60.
    // Mull 20.00 / 0.6 = 33.33, mull increase 10.00 / 0.6 = 16.67, May 2021 increase 25.00 / 0.6 = 41.67.
    // 290.60 + 405.60 + 33.33 + 16.67 + 41.67 = 787.87; net 787.87 x 0.6 = 472.722.
    .mull = {"787.87", "40", "472.72", "472.72"},
    // 3BAY 96 x 48, 32 sq ft. Book: 1800 + 30 x 32 = 2760. No glass strength or dated increase on a bay.
    // Preserve: 16.00 + 0.96 = 16.96 net, / 0.6 = 28.27. Neat: 8.00 / 0.6 = 13.33.
    // 2760 + 28.27 + 13.33 = 2801.60; net 2801.60 x 0.6 = 1680.96.
    .bay = {"2801.60", "40", "1680.96", "1680.96"},
    // 3221 36 x 60, 15 sq ft. Book: 200 + 15 x 15 = 425.
    // Bronze outside: 425 x 0.484 = 205.70 (123.42 net, above the 75.00 minimum); handling 10 / 0.6 = 16.67.
    // Preserve: 7.50 + 0.45 = 7.95 net, / 0.6 = 13.25. Neat: 3.75 / 0.6 = 6.25. 3.0 mm: 7 + 6 sq ft = 13.00.
    // May 2021 increase 2.00 / 0.6 = 3.33. 425 + 205.70 + 16.67 + 13.25 + 6.25 + 13 + 3.33 = 683.20.
    .paintedHung = {"683.20", "40", "409.92", "409.92"},
    // Windows 341.60 + 1024.03 + 472.72 + 1680.96 + 409.92 = 3929.23; labour is not taxed.
    // Velmora: state 6.5% of 3929.23 = 255.39995, city 2.1% = 82.51383.
    // 3929.23 + 255.40 + 82.51 + 150.00 = 4417.14.
    .total = "4417.14",
};

constexpr RoadPrices kWorkOrderPrices{
    // 480 + 10.60 / 0.5 + 5.00 / 0.5 + 18 + 42 + 2.00 / 0.5 = 480 + 21.20 + 10 + 18 + 42 + 4 = 575.20.
    .slider = {"575.20", "50", "287.60", "287.60"},
    // 1420 + 21.18 / 0.5 + 10 / 0.5 + 9.84 / 0.5 + 7 / 0.5 + 40 + 100 / 0.5.
    // 1420 + 42.36 + 20 + 19.68 + 14 + 40 + 200 = 1756.04.
    .door = {"1756.04", "50", "878.02", "878.02"},
    // 3010 264 + 12.72 + 6 + 11, 3221 380 + 12.72 + 6 + 10, mull 40, mull increase 20, increase 50 = 812.44.
    .mull = {"812.44", "50", "406.22", "406.22"},
    // 2760 + 16.96 / 0.5 + 8.00 / 0.5 = 2760 + 33.92 + 16 = 2809.92.
    .bay = {"2809.92", "50", "1404.96", "1404.96"},
    // 425 + 205.70 + 10 / 0.5 + 7.95 / 0.5 + 3.75 / 0.5 + 13 + 2 / 0.5.
    // 425 + 205.70 + 20 + 15.90 + 7.50 + 13 + 4 = 691.10; net 691.10 x 0.5 = 345.55.
    .paintedHung = {"691.10", "50", "345.55", "345.55"},
    // Windows 287.60 + 878.02 + 406.22 + 1404.96 + 345.55 = 3322.35.
    // Alder Basin: state 6.5% of 3322.35 = 215.95275, city 1.6% = 53.1576.
    // 3322.35 + 215.95 + 53.16 + 150.00 = 3741.46.
    .total = "3741.46",
};

class WholeRoad : public testing::Test, public ShellJourney {
 protected:
  explicit WholeRoad(sample::Kind kind = sample::Kind::Dealer, const RoadPrices& prices = kQuotePrices)
      : ShellJourney(kind), prices(prices) {}

  static std::string amount(std::string text) { return replaceAll(text, ",", ""); }

  /// Of the line in hand. A plant sees prices only on request.
  void expectPrice(const HandPrice& hand) {
    if (!user.has("Extended Net")) user.press(Key::F4);
    const std::string model = user.text(entry::kModel);
    EXPECT_EQ(amount(user.text("List Retail:")), hand.list) << model;
    EXPECT_EQ(val(user.text("List Discount  (%):")), val(hand.discount)) << model;
    EXPECT_EQ(amount(user.text("Net Price")), hand.net) << model;
    EXPECT_EQ(amount(user.text("Extended Net")), hand.extended) << model;
  }

  void enterSingleUnits() {
    enterWindow(user, "3121", "60", "48", "living room");
    user.pick("optFgridPage1", "5/8\" Flat White");
    expectPrice(prices.slider);

    enterWindow(user, "3821", "72", "80", "deck");
    expectPrice(prices.door);
  }

  void enterCombinations() {
    enterWindow(user, "NMULL", "72", "48", "study");
    user.press(Key::Tab);
    user.pick("optFmodelno1", "3010");
    user.pick("optFmodelno2", "3221");
    EXPECT_EQ(user.text("optForient"), "Side by Side");
    expectPrice(prices.mull);
    user.shot("road_mull");

    enterWindow(user, "3BAY", "96", "48", "dining room");
    user.press(Key::Tab);
    expectPrice(prices.bay);
    user.shot("road_bay");
  }

  /// After the others, since the next window would start in the same paint.
  void enterPaintedWindow() {
    enterWindow(user, "3221", "36", "60", "bedroom");
    user.press(forms::alt('R'));  // Decor Options
    user.answer("Painted Windows");
    user.pick("Outside Decor", "Bronze");
    user.press(Key::F2);
    user.answer("Decor Options");
    expectPrice(prices.paintedHung);
  }

  void enterLabour() {
    enterModel(user, "LABOR");
    user.fill("optFdescript", "Set and trim");
    user.fill("Net Add-on", "150");
    // Labour has no list price: its net add-on, counted into the net price, is all of it.
    EXPECT_EQ(amount(user.text("Net Price")), "150.00");
    EXPECT_EQ(amount(user.text("Extended Net")), "150.00");
  }

  void enterJobAndLines() {
    user.press(Key::F9);
    user.fill("Job Name and Address", "Lake House");
    user.press(Key::F4);
    enterSingleUnits();
    enterCombinations();
    enterPaintedWindow();
    enterLabour();
  }

  std::string printToPdf() {
    const ScratchFolder folder;
    user.press(Key::F8);
    user.press(Key::Down, 2);
    EXPECT_EQ(user.text("Destination"), "PDF File");
    user.check("Print a \"Hard Copy\" before saving file.", false);
    user.press(Key::F8);
    if (programs.documents.empty()) user.choosePath(folder.path());
    copyFile(programs.documents.at(0), makeFolder(sourceFolder() / "build" / "shots") / "road.pdf");
    return replaceAll(pdfPictureText(programs.documents.at(0)), ",", "");
  }

  void quit() {
    for (int form = 0; form < 4 && !user.hasEnded(); ++form) user.press(Key::F12);
    ASSERT_TRUE(user.hasEnded());
  }

  /// From the home screen and back to it.
  void expectOrder(Key kind, std::string_view number, size_t lines) {
    user.press(kind);
    user.type(std::string(number) + "\n");
    user.press(Key::F4);
    EXPECT_EQ(user.rows("Lines").size(), lines);
    user.press(Key::F12, 3);
  }

  const RoadPrices& prices;
};

TEST_F(WholeRoad, ADealerQuotesPrintsAndConvertsAndFindsBothAgain) {
  startAs("ADMIN");
  user.press(Key::F4);
  user.press(Key::F5);
  user.fill("Dealer", "DEMO");
  enterJobAndLines();
  user.press(Key::F5);
  EXPECT_THAT(printToPdf(), HasSubstr(prices.total));

  user.press(Key::F12);
  user.press(Key::F7);
  user.answer("Convert Quote #", Answer::Yes);
  user.answer("has been successfully converted", Answer::Yes);
  EXPECT_THAT(user.frontForm(), HasSubstr("Work Order  200000"));
  quit();

  startAs("ADMIN");
  expectOrder(Key::F4, "1000", 6);
  // A dealer's own labour is not the plant's business.
  expectOrder(Key::F5, "200000", 5);
}

class WholePlantRoad : public WholeRoad {
 protected:
  WholePlantRoad() : WholeRoad(sample::Kind::Plant, kWorkOrderPrices) {}
};

TEST_F(WholePlantRoad, APlantEntersAndPrintsAWorkOrderAndFindsItAgain) {
  startAs("SUPER");
  user.press(Key::F5, 2);
  user.fill("Dealer", "DEMO");
  user.answer("Sales Tax Rate");
  user.pick("Tax Code", "Alder Basin");
  enterJobAndLines();
  user.press(Key::F5);
  user.answer("Paint Required Date");
  EXPECT_THAT(printToPdf(), HasSubstr(prices.total));
  quit();

  startAs("SUPER");
  expectOrder(Key::F5, "200000", 6);
}

}  // namespace
}  // namespace rvde
