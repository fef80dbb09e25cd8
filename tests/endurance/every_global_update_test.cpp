// Gives a whole order, line by line, each option that a double-click on its caption gives every line, and
// the package and the colour of the entry bar. Set RVDE_WHOLE_SWEEP=all to take them from every line of the
// order; without it they are taken from a few.

#include <list>

#include "endurance/model_entry.h"
#include "endurance/soundness.h"
#include "option_controls/captions.h"
#include "session/order_state.h"

namespace rvde {
namespace {

using forms::Click;
using forms::Key;

/// A line of each kind that options reach in their own ways: a slider, a T-bar with two units, a mull, a bay,
/// a patio door, a casement, a hung window and a special shape. A plant also has the 4000 series.
std::vector<std::string> modelsOfOrder(sample::Kind kind) {
  std::vector<std::string> models = {"3121", "3020", "NMULL",  "3BAY", "3821",
                                     "3411", "3221", "3010LR", "1121"};
  if (kind == sample::Kind::Plant) models.insert(models.end(), {"4622", "4120", "4BOW", "4821", "4310"});
  return models;
}

/// What the line form puts back on a line that its save took off: the save clears the sash lock of a model
/// whose second digit says it is direct-set, and the page of an operable slider gives it one again.
bool isPutBack(const Row& line, const std::string& summaryLine) {
  return trim(line[fmodelno]) == "4310" && contains(summaryLine, "White Cam Lock");
}

std::string summaryWithoutPutBack(const Row& line, const std::string& summary) {
  std::string kept;
  for (size_t start = 0; start < summary.size();) {
    const size_t end = std::min(summary.find('\r', start), summary.size() - 1) + 1;
    const std::string piece = summary.substr(start, end - start);
    if (!isPutBack(line, piece)) kept += piece;
    start = end;
  }
  return kept;
}

struct Station {
  explicit Station(const Workstation& from) : desk(from.another()) {}
  Workstation desk;
};

class EveryGlobalUpdate : public ModelEntry, public testing::WithParamInterface<sample::Kind> {
 protected:
  EveryGlobalUpdate() : ModelEntry(modelsOfOrder(GetParam()).front(), GetParam()) {}

  void enterTheOrder() {
    open();
    for (const std::string& number : modelsOfOrder(GetParam())) {
      SCOPED_TRACE(number);
      enterLine(*desk.session.reference(kxwin::table).find(kxwin::FMODELNO, number));
    }
  }

  /// The captions in view whose double-click gives the whole order their option.
  std::vector<std::string> globalCaptions() const {
    std::vector<std::string> names;
    for (forms::Control* control : user.form().body().family()) {
      const std::string& name = control->name();
      if (control->isShown() && hasGlobalUpdate(name) && std::ranges::find(names, name) == names.end())
        names.push_back(name);
    }
    return names;
  }

  /// A bay or bow with a U-brace, R4 or decor is priced by the plant, and the user was told so.
  bool isPricedByPlant(const Row& line) const {
    return line[fwindows] >= 3 && contains(told, "pricing information on Bow Window");
  }

  /// Every line keeps a price, a text and a picture.
  void expectWholeLines(const OpenOrder& shown) const {
    for (const Row& line : linesByItemNumber(shown)) {
      SCOPED_TRACE(line[fmodelno]);
      const Appearance look = appearanceOf(shown, line);
      if (!isPricedByPlant(line)) {
        EXPECT_GT(look.price, 0);
      }
      EXPECT_FALSE(isBlank(look.text));
      EXPECT_FALSE(isBlank(look.summary));
      EXPECT_GT(look.shapes, 0u);
    }
  }

  std::vector<Appearance> appearances(const OpenOrder& shown) const {
    std::vector<Appearance> looks;
    for (const Row& line : linesByItemNumber(shown)) {
      Appearance look = appearanceOf(shown, line);
      look.summary = summaryWithoutPutBack(line, look.summary);
      looks.push_back(look);
    }
    return looks;
  }

  /// False where the caption is not in view.
  bool doubleClick(std::string_view caption) {
    SCOPED_TRACE(caption);
    if (caption.ends_with(":")) {
      if (!user.sees(caption)) return false;
      user.clickLabel(caption, Click::Double);
    } else {
      if (!user.has(caption)) return false;
      user.click(caption, Click::Double);
    }
    passInterruptions();
    EXPECT_FALSE(user.hasEnded()) << told;
    expectWholeLines(*shown);
    return true;
  }

  /// Takes each line in hand, as the user looks them over.
  void lookOverEveryLine(int lines) {
    for (int row = 0; row < lines; ++row) {
      user.pickRow("Lines", row);
      passInterruptions();
    }
  }

  /// Saves straight after the updates, with lines that were never shown since, and reads and shows the order
  /// again at another workstation: nothing changes.
  void expectSavedWhole() {
    user.press(Key::F5);
    passInterruptions();
    ASSERT_FALSE(shown->state().geditmode) << told;
    const std::vector<Appearance> saved = appearances(*shown);
    user.press(Key::F12);
    passInterruptions();
    ASSERT_TRUE(user.hasEnded());

    Workstation& other = stations.emplace_back(desk).desk;
    other.prompts.screen = &user.prompts();
    OpenOrder& reopened = other.openOrder(OrderKind::Quote, order.number());
    user.start([&reopened] { runLineForm(reopened); });
    passInterruptions();
    lookOverEveryLine(static_cast<int>(saved.size()));
    const std::vector<Appearance> shownAgain = appearances(reopened);
    ASSERT_EQ(shownAgain.size(), saved.size());
    for (size_t line = 0; line < saved.size(); ++line) {
      EXPECT_EQ(shownAgain[line], saved[line]) << "Line " << line + 1 << "\n" << told;
    }
    user.press(Key::F5);
    passInterruptions();
    ASSERT_TRUE(reopened.state().geditmode) << told;
    shown = &reopened;
  }

  OpenOrder* shown = &order;
  std::list<Station> stations;
};

TEST_P(EveryGlobalUpdate, LeavesEveryLinePricedDescribedAndDrawnThroughASaveAndReopening) {
  enterTheOrder();
  const int lines = static_cast<int>(linesByItemNumber(order).size());
  int updates = 0;
  for (int source = 0; source < lines; ++source) {
    if (!sweepsWhole() && source % 4 != 0) continue;
    SCOPED_TRACE("From line " + std::to_string(source + 1));
    user.pickRow("Lines", source);
    passInterruptions();
    std::vector<std::string> captions = globalCaptions();
    captions.insert(captions.end(), {"Model:", "Clr:"});
    for (const std::string& caption : captions) updates += doubleClick(caption) ? 1 : 0;
    expectSavedWhole();
  }
  RecordProperty("updates", updates);
  user.stop();
  expectSoundData(desk);
}

INSTANTIATE_TEST_SUITE_P(Sample, EveryGlobalUpdate,
                         testing::Values(sample::Kind::Dealer, sample::Kind::Plant), [](const auto& test) {
                           return test.param == sample::Kind::Plant ? "Plant" : "Dealer";
                         });

}  // namespace
}  // namespace rvde
