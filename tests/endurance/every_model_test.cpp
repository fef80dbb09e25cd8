// Enters each model of the sample catalogue, and takes each row of each list that it offers.

#include <fstream>

#include "drawing/window_drawing.h"
#include "endurance/soundness.h"
#include "journeys/line_form_journey.h"
#include "line_form/line_editor.h"
#include "option_controls/option_control.h"
#include "option_text/option_text.h"
#include "schema/kxwin.h"
#include "support/project_folders.h"

namespace rvde {
namespace {

using forms::Key;

/// The first column of the catalogue's first block.
std::vector<std::string> sampleModels() {
  std::vector<std::string> models;
  std::ifstream catalogue(sourceFolder() / "sample" / "kxwin.txt");
  for (std::string line; std::getline(catalogue, line) && !line.empty();) {
    if (!line.starts_with("#") && !line.starts_with("fmodelno"))
      models.push_back(line.substr(0, line.find(' ')));
  }
  return models;
}

struct Size {
  std::string width;
  std::string height;
};

Size ordinarySize(const Row& model) {
  const std::string kind = model[kxwin::fclass];
  if (model[kxwin::fmodelno] == "3310T") return {"35 3/8", "75 3/4"};
  if (kind == "PDOOR")
    return {model[kxwin::fglass] == 2 ? "72" : model[kxwin::fglass] == 3 ? "108" : "144", "80"};
  if (kind == "ENTRY") return {"36", "80"};
  if (kind == "SBAY") return {"96", "48"};
  if (kind == "RMULL" || kind == "COMTB") return {"60", "48"};
  if (model[kxwin::fglass] == 3) return {"72", "48"};
  if (kind == "PCASE" || kind == "SINGLEH" || kind == "DOUBLEH") return {"30", "48"};
  return {"42", "24"};
}

/// A framed window or door, a special shape and a glass unit are drawn. A hinged door, an added mull, trim
/// and screen handling are none of these, so their picture stays empty.
bool isDrawn(const Row& model) {
  return !sameAsOneOf(model[kxwin::fclass], {"ENTRY", "EXTRA"});
}

/// What the user sees of a line.
struct Appearance {
  Decimal price;
  std::string text;
  size_t shapes = 0;
};

Appearance appearanceOf(const OpenOrder& order, const Row& line) {
  return {line[fretail], comwinoptl(order, line),
          drawWindow(order.tables(), line, DrawingStyle::inPrint()).shapes.size()};
}

class EveryModel : public LineFormJourney, public testing::WithParamInterface<std::string> {
 protected:
  /// Only a plant still takes orders for most of the 4000 series.
  EveryModel() : LineFormJourney(GetParam().starts_with("4") ? sample::Kind::Plant : sample::Kind::Dealer) {}

  const Row model = *desk.session.reference(kxwin::table).find(kxwin::FMODELNO, GetParam());
  std::string told;

  /// Agrees to every message and leaves every dialog, down to the line form or the program's end.
  void passInterruptions() {
    for (int interruption = 0; !user.hasEnded(); ++interruption) {
      ASSERT_LT(interruption, 500) << user.frontForm();
      if (const std::optional<Message> message = user.message()) {
        EXPECT_NE(message->title, "Program Error") << message->text;
        told += message->text + "\n";
        user.pressInMessage(Key::Enter);
      } else if (user.has(entry::kModel)) {
        return;
      } else if (user.frontForm().ends_with("Manufacturing Size Restriction")) {
        user.click("Accept");
      } else {
        user.closeWindow();
      }
    }
  }

  void fillIfOffered(std::string_view field, std::string_view text) {
    if (user.canUse(field)) user.fill(field, text);
    passInterruptions();
  }

  /// A plain mull has no default models.
  void chooseUnits(std::string_view unitModel) {
    for (const char* list : {"optFmodelno1", "optFmodelno2"}) {
      user.pick(list, unitModel);
      passInterruptions();
    }
  }

  Row enterWithDefaults() {
    open();
    fillIfOffered(entry::kModel, GetParam());
    fillIfOffered(entry::kWidth, ordinarySize(model).width);
    fillIfOffered(entry::kHeight, ordinarySize(model).height);
    fillIfOffered(entry::kLocation, "HALL");
    if (user.focused() == entry::kUnits) user.press(Key::Tab);
    passInterruptions();
    if (model[kxwin::fclass] == "RMULL") chooseUnits(GetParam() == "RMULL" ? "3410" : "3010");
    return linesByItemNumber(order).at(0);
  }

  const Drawing& shownPicture() const { return user.the<forms::Canvas>("ovekCAD").drawing(); }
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

  const bool isWindowOrDoor = model[kxwin::fclass] != "EXTRA" && model[kxwin::fclass] != "IGU";
  if (!isWindowOrDoor) return;
  if (model[kxwin::fclass] != "ENTRY") {
    EXPECT_GT(entered.price, 0);
  }
  EXPECT_FALSE(isBlank(entered.text));

  user.press(Key::F5);
  passInterruptions();
  ASSERT_FALSE(order.state().geditmode);
  user.press(Key::F12);

  Workstation other = desk.another();
  OpenOrder& reopened = other.openOrder(OrderKind::Quote, order.number());
  user.start([&] { runLineForm(reopened); });
  const Appearance stored = appearanceOf(reopened, linesByItemNumber(reopened).at(0));
  EXPECT_EQ(stored.price, entered.price);
  EXPECT_EQ(stored.text, entered.text);
  EXPECT_EQ(stored.shapes, entered.shapes);
  user.stop();
}

TEST_P(EveryModel, TakesEachRowOfEachList) {
  enterWithDefaults();
  user.stop();
  user.start([&] {
    LineEditor editor(order);
    editor.open();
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
                         [](const auto& test) { return replaceAll(test.param, "/", "_"); });

}  // namespace
}  // namespace rvde
