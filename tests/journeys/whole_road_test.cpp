// One order from the login to its printed page and its work order, and still there at the next start.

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

class WholeRoad : public testing::Test, public ShellJourney {
 protected:
  explicit WholeRoad(sample::Kind kind = sample::Kind::Dealer) : ShellJourney(kind) {}

  void enterModel(std::string_view model) {
    if (!user.text(entry::kModel).empty()) user.press(Key::F7);
    user.fill(entry::kModel, model);
  }

  void enterWindow(std::string_view model, std::string_view width, std::string_view height,
                   std::string_view location) {
    enterModel(model);
    user.fill(entry::kWidth, width);
    user.fill(entry::kHeight, height);
    user.fill(entry::kLocation, location);
  }

  /// Of the line in hand. A plant sees prices only on request.
  void noteAmount() {
    if (!user.has("Extended Net")) user.press(Key::F4);
    amounts.push_back(val(replaceAll(user.text("Extended Net"), ",", "")));
    EXPECT_GT(amounts.back(), 0) << user.text(entry::kModel);
  }

  void enterSingleUnits() {
    enterWindow("3121", "60", "48", "living room");
    user.pick("optFgrid", "5/8\" Flat White");
    noteAmount();

    enterWindow("3821", "72", "80", "deck");
    noteAmount();
  }

  void enterCombinations() {
    enterWindow("NMULL", "72", "48", "study");
    user.press(Key::Tab);
    user.pick("optFmodelno1", "3010");
    user.pick("optFmodelno2", "3221");
    EXPECT_EQ(user.text("optForient"), "Side by Side");
    noteAmount();
    user.shot("road_mull");

    enterWindow("3BAY", "96", "48", "dining room");
    user.press(Key::Tab);
    noteAmount();
    user.shot("road_bay");
  }

  /// After the others, since the next window would start in the same paint.
  void enterPaintedWindow() {
    enterWindow("3221", "36", "60", "bedroom");
    user.click("optDecor");
    user.answer("Painted Windows");
    user.pick("Outside Decor", "Bronze");
    user.press(Key::F2);
    user.answer("Decor Options");
    noteAmount();
  }

  void enterLabour() {
    enterModel("LABOR");
    user.fill("optFdescript", "Set and trim");
    user.fill("Net Add-on", "150");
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
    user.click("PDF File");
    user.check("Print a \"Hard Copy\" before saving file.", false);
    user.press(Key::F8);
    if (programs.documents.empty()) user.choosePath(folder.path());
    copyFile(programs.documents.at(0), makeFolder(sourceFolder() / "build" / "shots") / "road.pdf");
    return replaceAll(pdfText(programs.documents.at(0)), ",", "");
  }

  /// The state's 6.5% and the city's rate are on the windows, each rounded by itself, and not on labour.
  Decimal expectedTotal(Decimal cityRate) const {
    Decimal windows;
    for (const Decimal amount : amounts) windows += amount;
    return windows + round(windows * 0.065, 2) + round(windows * cityRate, 2) + 150;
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

  std::vector<Decimal> amounts;
};

TEST_F(WholeRoad, ADealerQuotesPrintsAndConvertsAndFindsBothAgain) {
  startAs("ADMIN");
  user.press(Key::F4);
  user.press(Key::F5);
  user.fill("Dealer", "DEMO");
  enterJobAndLines();
  user.press(Key::F5);
  EXPECT_THAT(printToPdf(), HasSubstr(expectedTotal(0.021).text(2)));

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
  WholePlantRoad() : WholeRoad(sample::Kind::Plant) {}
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
  EXPECT_THAT(printToPdf(), HasSubstr(expectedTotal(0.016).text(2)));
  quit();

  startAs("SUPER");
  expectOrder(Key::F5, "200000", 6);
}

}  // namespace
}  // namespace rvde
