/*
 * Drives the model browser, the stock door sizes and the series conversion through a simulated
 * user, and checks what each hands back or writes to the order. A dialog runs inside the lambda
 * given to user.start, so a test can press keys and read controls while it is open. A returned
 * value reaches the test's variable only when the dialog ends, which is why the closing key comes
 * before the check. The tests share one fixture with a workstation, a new order and the last model
 * chosen.
 */
#include <gmock/gmock.h>

#include "line_form/model_browser.h"
#include "line_form/series_conversion_dialog.h"
#include "line_form/stock_door_sizes.h"
#include "schema/order_fields.h"
#include "schema/price_book.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;
using testing::HasSubstr;

class ModelDialogs : public testing::Test {
 protected:
  void browse() {
    // The assignment happens when the browser returns, so until then model keeps the value of the
    // run before.
    user.start([this] { model = combrowmodsalternate(order); });
  }

  Workstation desk;
  // A reference into desk, so desk must be declared above it to be built first.
  OpenOrder& order = desk.newOrder();
  std::string model;
  User user;
};

TEST_F(ModelDialogs, TheBrowserKeepsTheStyleFromSeriesToSeries) {
  browse();
  EXPECT_EQ(user.focused(), "series");
  EXPECT_EQ(user.the<forms::ListBox>("series").scrollBars(), forms::ScrollBars::None);
  EXPECT_EQ(user.the<forms::ListBox>("styles").scrollBars(), forms::ScrollBars::None);
  EXPECT_EQ(user.the<forms::ListBox>("models").scrollBars(), forms::ScrollBars::DownOnly);
  // The group's description only shows: it is read-only and disabled.
  EXPECT_TRUE(user.the<forms::MemoBox>("description").isReadOnly());
  EXPECT_FALSE(user.the<forms::MemoBox>("description").isEnabled());
  user.pick("series", "3000 Series");
  user.pick("styles", "Horizontal Slider");
  user.shot("model_browser");
  user.pick("series", "6000 Series");
  // No style is picked after the change of series: the model in view is 6121 only if Horizontal
  // Slider stayed chosen.
  EXPECT_THAT(user.frontForm(), HasSubstr("Model #  6121"));
  user.press(Key::Right, 2);
  user.press(Key::Enter);
  EXPECT_EQ(model, "6121");

  browse();
  user.pick("series", "Special Handling");
  user.press(Key::F3);
  user.press(Key::Down);
  user.press(Key::F5);
  EXPECT_EQ(model, "LABOR");

  browse();
  // Cancelling returns an empty string, which has to replace the "LABOR" left by the run above.
  user.press(Key::F12);
  EXPECT_EQ(model, "");
}

TEST_F(ModelDialogs, TheArrowsRingTheListsAndTheButtonsAndADoubleClickTakesItsRow) {
  browse();
  user.pick("series", "3000 Series");
  // Left from the first list wraps round to the cancel button at the other end of the ring.
  user.press(Key::Left);
  EXPECT_EQ(user.focused(), "or [F12] Cancel");
  user.pick("styles", "Horizontal Slider");
  user.press(Key::Right);
  user.press(Key::Right);
  EXPECT_EQ(user.focused(), "Accept");

  // Both indexes count from zero. The cell is read before the double click, since that click ends
  // the dialog.
  const std::string second = user.rows("models").at(1).at(1);
  user.clickCell("models", 1, "", forms::Click::Double);
  ASSERT_TRUE(user.hasEnded());
  EXPECT_EQ(model, second);
}

TEST_F(ModelDialogs, StockSizesOpenOnTheDoorsOwn) {
  const Row door = desk.addLine(order, {"3821", 72, 80});
  std::optional<StockDoorSize> size;
  user.start([&] { size = comstockdoorsizes(order, door); });
  user.shot("stock_door_sizes");
  // Enter without moving first takes the row the list opened on, so 72 by 80 coming back shows
  // that it opened on the door's size.
  user.press(Key::Enter);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 72);
  EXPECT_EQ(size->height, 80);

  // size still holds 72 by 80 here; Escape must overwrite it with an empty optional.
  user.start([&] { size = comstockdoorsizes(order, door); });
  user.press(Key::Escape);
  EXPECT_FALSE(size);
}

TEST_F(ModelDialogs, StockSizesComeFromTheBookAndTheWidthsOfTheDoorsConstruction) {
  struct Size {
    const char* model;
    Decimal width;
  };
  // The widths of 3842 come in pairs half an inch apart, 71.5 with 72 and 59.5 with 60, so that a
  // listing shows which construction it was made for. 3842T must not add a second 72 to the list
  // of 3842. The rows are out of order on purpose: the listings expected below rise by width.
  constexpr Size kSizes[] = {{"3842", 71.5}, {"3842", 72},    {"3842", 59.5}, {"3842", 60},
                             {"3842T", 72},  {"6832", 70.75}, {"6832", 71}};
  // Each book holds the 96-wide door at a height of its own, to tell the books apart.
  const auto fill = [&](const TableDefinition& book, int tallest) {
    Table& rows = desk.emptyTable(book);
    for (const Size& size : kSizes) {
      Row row = rows.append();
      row.set(pricebook::fmodelno, size.model);
      row.set(pricebook::fwidth, size.width);
      row.set(pricebook::fheight, 80);
    }
    Row wide = rows.append();
    wide.set(pricebook::fmodelno, "3842");
    wide.set(pricebook::fwidth, 96);
    wide.set(pricebook::fheight, tallest);
  };
  fill(pricebook::kxmprmcn, 80);
  fill(pricebook::s1mprmcn, 81);
  fill(pricebook::p1mprmcn, 82);
  // Adds a fresh door, opens its sizes, joins the rows as "width x height" with a blank after
  // each, and closes the dialog so that the next call can start another.
  const auto widthsListed = [&](const char* model, const char* package, bool otherConstruction) {
    order.header().set(fusemodsub, otherConstruction);
    Row door = desk.addLine(order, {model, 72, 80});
    door.set(fpackname, package);
    user.start([&] { static_cast<void>(comstockdoorsizes(order, door)); });
    std::string widths;
    for (const std::vector<std::string>& row : user.rows("sizes"))
      widths += row.at(0) + "x" + row.at(1) + " ";
    user.press(Key::Escape);
    return widths;
  };
  EXPECT_EQ(widthsListed("3842", "", false), "59.5000x80.0000 71.5000x80.0000 ");
  EXPECT_EQ(widthsListed("3842", "", true), "60.0000x80.0000 72.0000x80.0000 96.0000x80.0000 ");
  // SS1 alone keeps the half-inch widths. The 96-wide door is not among them, so the book shows
  // only in the next check, by its height of 81.
  EXPECT_EQ(widthsListed("3842", "SS1", false), "59.5000x80.0000 71.5000x80.0000 ");
  EXPECT_EQ(widthsListed("3842", "SS1", true), "60.0000x80.0000 72.0000x80.0000 96.0000x81.0000 ");
  // P1N lists the whole widths even with the header's flag off, and the height of 82 shows that
  // its rows come from the third book.
  EXPECT_EQ(widthsListed("3842", "P1N", false), "60.0000x80.0000 72.0000x80.0000 96.0000x82.0000 ");
  EXPECT_EQ(widthsListed("6832", "", false), "70.7500x80.0000 71.0000x80.0000 ");
  // No row was filled in for 3821, so its list is empty.
  EXPECT_EQ(widthsListed("3821", "", false), "");
}

// The stock sizes fit their list without scroll bars, and the lines to convert scroll only up and down.
TEST_F(ModelDialogs, TheSizeListHasNoScrollBarsAndTheConversionListScrollsDownOnly) {
  const Row door = desk.addLine(order, {"3821", 72, 80});
  user.start([&] { static_cast<void>(comstockdoorsizes(order, door)); });
  EXPECT_EQ(user.the<forms::DataGrid>("sizes").scrollBars(), forms::ScrollBars::None);
  user.press(Key::Escape);

  user.start([this] { comconvertmodels(order); });
  EXPECT_EQ(user.the<forms::DataGrid>("lines").scrollBars(), forms::ScrollBars::DownOnly);
  user.press(Key::Escape);
}

TEST_F(ModelDialogs, OnlyLinesThatCanBeConvertedKeepTheirTick) {
  desk.addLine(order, {"3121"});
  desk.addLine(order, {"3821", 72, 80});
  user.start([this] { comconvertmodels(order); });
  // Both lines are clicked alike; the 3821 loses its tick again because it cannot be converted.
  user.clickCell("lines", 0, "Sel.");
  user.clickCell("lines", 1, "Sel.");
  user.shot("series_conversion");
  const auto& lines = user.the<forms::DataGrid>("lines");
  EXPECT_TRUE(lines.cellsOf(0)[0].checked);
  EXPECT_FALSE(lines.cellsOf(1)[0].checked);

  user.click("Convert");
  EXPECT_THAT(desk.prompts.titles(), testing::ElementsAre("Model Conversion"));
  // The ticked 3121 is rewritten in the order itself and becomes 1121.
  EXPECT_EQ(order.lines().first().value()[fmodelno], "1121");
}

}  // namespace
}  // namespace rvde
