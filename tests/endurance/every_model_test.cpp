// Enters each model of the sample catalogue, and takes each row of each list that it offers.

#include <algorithm>

#include "endurance/model_entry.h"
#include "line_form/line_editor.h"
#include "option_controls/option_control.h"

namespace rvde {
namespace {

using forms::Key;

/// A line that is no window, as its defaults show it. Outside the window series a line takes the dealer's
/// discount on glass units, 30 % in the sample, so a net amount lists at net / 0.70. A hinged door and the
/// screen handling belong to no product line that is priced, so they list at nothing.
struct ExtraLine {
  std::string_view model;
  Decimal price;
  testing::Matcher<const std::string&> text;
  std::string_view summary;
};

const ExtraLine kExtraLines[] = {
    // Joins two 36 x 60 windows side by side, so the mull is as long as the first is high: above 50 inches,
    // 32.00 net. On paper the notice of the mull gaps follows.
    {"ADDMULL", 45.71,
     testing::StartsWith("Add for Mull - Item #1 3010 Left to Item #2 3010 Right (Side-by-Side)\r\r"),
     " \rFrom Outside Looking In:\r\rAdd for Mull - Item #1 3010 Left to Item #2 3010 Right\r\r "
     "(Side-by-Side)\r\r"},
    {"BX/HOLD", 0, testing::Eq("Box and Hold Screens"), "Box and Hold Screens\r\r"},
    {"BX/SHIP", 0, testing::Eq("Box and Ship Screens"), "Box and Ship Screens\r\r"},
    // A white piece 12 feet long, 12.00 net.
    {"FLATTRIM", 17.14, testing::Eq("1.75\" Wide Flat Trim - 12.0000'"),
     "1.75\" Wide Flat Trim - 12.0000'\r\r"},
    // A white piece 13 feet long, 26.00 net.
    {"JAMBEXT", 37.14, testing::Eq("Jamb Extender - 13.0000'"), "Jamb Extender - 13.0000'\r\r"},
    {"7910", 0, testing::Eq("Clear Full Lite, Hinge Left, In Swing, 4-9/16\" inch Jamb, Standard Brick Mold"),
     "Clear Full Lite\rHinge Left\rIn Swing\r4-9/16\" inch Jamb\rStandard Brick Mold\r"},
};

const ExtraLine* extraLine(std::string_view model) {
  const auto found = std::ranges::find(kExtraLines, model, &ExtraLine::model);
  return found == std::end(kExtraLines) ? nullptr : found;
}

void expectDefaultLook(const Row& model, const Appearance& shown) {
  if (const ExtraLine* extra = extraLine(trim(model[kxwin::fmodelno]))) {
    EXPECT_EQ(shown.price, extra->price);
    EXPECT_THAT(shown.text, extra->text);
    EXPECT_EQ(shown.summary, extra->summary);
    return;
  }
  // A glass unit has no price until the plant's glass costs are kept.
  if (model[kxwin::fclass] != "IGU") {
    EXPECT_GT(shown.price, 0);
  }
  EXPECT_FALSE(isBlank(shown.text));
  EXPECT_FALSE(isBlank(shown.summary));
}

class EveryModel : public ModelEntry, public testing::WithParamInterface<std::string> {
 protected:
  /// Only a plant still takes orders for most of the 4000 series.
  EveryModel()
      : ModelEntry(GetParam(), GetParam().starts_with("4") ? sample::Kind::Plant : sample::Kind::Dealer) {}
};

/// False once the list is gone, locked or has no such row.
bool pick(LineEditor& editor, int page, const std::string& name, int row) {
  if (editor.findPage(page) == nullptr) return false;
  editor.showPage(page);
  Prompt* list = editor.activePage().find(name);
  if (list == nullptr || !list->isEnabled() || row >= std::ssize(list->choices)) return false;
  list->focus();
  list->selectAt(row);
  if (list->change() && !list->isRemoved()) list->leave();
  editor.settle();
  return true;
}

void takeEachRow(LineEditor& editor, int page) {
  editor.showPage(page);
  std::vector<std::pair<std::string, int>> lists;
  for (const auto& prompt : editor.activePage().prompts()) {
    if (!prompt->choices.empty()) lists.emplace_back(prompt->name(), prompt->chosenIndex().value_or(0));
  }
  for (const auto& [name, firstChoice] : lists) {
    SCOPED_TRACE(name);
    for (int row = 0; pick(editor, page, name, row);) ++row;
    pick(editor, page, name, firstChoice);
  }
}

TEST_P(EveryModel, IsPricedDescribedAndDrawnAndStaysSo) {
  const Row line = enterWithDefaults();
  SCOPED_TRACE(told);
  const Appearance entered = appearanceOf(order, line);
  EXPECT_EQ(entered.shapes > 0, isDrawn(model));
  EXPECT_EQ(shownPicture().shapes.empty(), !isDrawn(model));
  expectDefaultLook(model, entered);
  // Nor is a glass unit saved before its overall thickness is chosen.
  if (model[kxwin::fclass] == "IGU") return;

  user.press(Key::F5);
  passInterruptions();
  ASSERT_FALSE(order.state().geditmode) << told;
  user.press(Key::F12);

  Workstation other = desk.another();
  OpenOrder& reopened = other.openOrder(OrderKind::Quote, order.number());
  user.start([&] { runLineForm(reopened); });
  const Appearance stored = appearanceOf(reopened, linesByItemNumber(reopened).at(line[fitemno] - 1));
  EXPECT_EQ(stored.price, entered.price);
  EXPECT_EQ(stored.text, entered.text);
  EXPECT_EQ(stored.summary, entered.summary);
  EXPECT_EQ(stored.shapes, entered.shapes);
  user.stop();
}

TEST_P(EveryModel, TakesEachRowOfEachList) {
  enterWithDefaults();
  user.stop();
  user.start([&] {
    LineEditor editor(order);
    editor.open();
    // An added mull follows the two windows that it joins.
    if (editor.lineCount() > 1) editor.selectRow(editor.lineCount() - 1);
    for (int page = 1; page <= editor.pageCount(); ++page) EXPECT_NO_THROW(takeEachRow(editor, page));
  });
  passInterruptions();
}

using AccessoryLine = LineFormJourney;

/// The picture of the window before them goes.
TEST_F(AccessoryLine, OfAPartAChargeOrLabourShowsNoPicture) {
  open();
  const forms::Canvas& picture = user.the<forms::Canvas>("ovekCAD");
  for (const char* part : {"CRANK-WH", "INSTALL", "LABOR", "MATERIAL", "SURCHARGE"}) {
    enterWindow("3010", "36", "48");
    EXPECT_FALSE(picture.drawing().shapes.empty());
    enterModel(part);
    EXPECT_TRUE(picture.drawing().shapes.empty()) << part;
  }
}

INSTANTIATE_TEST_SUITE_P(Sample, EveryModel, testing::ValuesIn(sampleModels()),
                         [](const auto& test) { return testNameOf(test.param); });

}  // namespace
}  // namespace rvde
