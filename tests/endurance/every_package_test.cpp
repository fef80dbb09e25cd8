// Enters each model of the sample catalogue, and gives it each package that it is offered, saving and
// reopening the order after each. Set RVDE_WHOLE_SWEEP=all for every package of every model; without it
// each model takes a share of its packages, a different share for the next model, and the packages that
// dealers sell of their own only on every third model.

#include <list>

#include "endurance/model_entry.h"
#include "endurance/soundness.h"
#include "option_controls/line_workspace.h"
#include "schema/kxdlr.h"
#include "schema/option_tables.h"
#include "session/order_state.h"
#include "session/settings.h"

namespace rvde {
namespace {

using forms::Key;

/// Those who sell packages of their own, which a program of theirs posts. The packages that every dealer is
/// offered have no seller.
struct Seller {
  std::string_view dealer;
  std::string_view setting;
  std::vector<std::string_view> packages;
};

const Seller kSellers[] = {
    {"", "", {"CR", "27", "NP", "P1N", "SS1", "R4"}},
    {"GLORAND", "gxvpackagedealers", {"XV1", "XV2", "XV3", "XV4"}},
    {"LARKSPUR", "gtorvatierdealers", {"TORVA", "ZELKA", "PAVEN"}},
    {"KELDROWAN", "", {"STRIP", "CPLUS"}},
};

/// As the package list shows it.
std::string nameOfPackage(std::string_view code) {
  return std::string(code) + " Package";
}

/// Every workstation of a test sees the same packages, sellers and settings.
void offerEveryPackage(Workstation& station) {
  Table& packages = station.changeReference(rvoptpack::table);
  Table& dealers = station.session.table(kxdlr::table);
  for (const Seller& seller : kSellers) {
    for (const std::string_view code : seller.packages) {
      Row package = packages.append();
      package.set(rvoptpack::fpackcode, code);
      package.set(rvoptpack::fpackname, nameOfPackage(code));
      package.set(rvoptpack::fdealerno, seller.dealer);
    }
    if (!seller.setting.empty()) station.session.settings().set(seller.setting, seller.dealer);
    if (seller.dealer.empty() || dealers.find(kxdlr::FDEALERNO, seller.dealer)) continue;
    Row dealer = dealers.find(kxdlr::FDEALERNO, "DEMO")->copy();
    dealer.set(kxdlr::fdealerno, seller.dealer);
    dealers.append(dealer);
  }
}

/// Where the samples differ on a model's packages, the model is swept on both.
struct Sweep {
  std::string model;
  sample::Kind kind;
  std::string dealer;
  /// Its place in the list, which decides its share of packages.
  int number = 0;
};

/// A share takes the sellers' own packages on every third model only.
std::vector<Sweep> sweeps() {
  std::vector<Sweep> all;
  const std::vector<std::string> models = sampleModels();
  for (size_t number = 0; number < models.size(); ++number) {
    const std::string& model = models[number];
    const bool onlyAtPlant = model.starts_with("4");
    const bool offeredApart = model.starts_with("58") || model.starts_with("68");
    for (const Seller& seller : kSellers) {
      if (!seller.dealer.empty() && !sweepsWhole() && number % 3 != 0) continue;
      const std::string dealer = seller.dealer.empty() ? "DEMO" : std::string(seller.dealer);
      if (!onlyAtPlant) all.push_back({model, sample::Kind::Dealer, dealer, static_cast<int>(all.size())});
      if (onlyAtPlant || offeredApart)
        all.push_back({model, sample::Kind::Plant, dealer, static_cast<int>(all.size())});
    }
  }
  return all;
}

void PrintTo(const Sweep& sweep, std::ostream* out) {
  *out << sweep.model << " for " << sweep.dealer;
}

/// Every value of the line and of its units, by field.
std::vector<std::string> storedValues(const OpenOrder& order, const Row& line) {
  std::vector<std::string> values;
  const auto add = [&values](const Row& row) {
    for (int column = 0; column < std::ssize(row.layout().fields()); ++column) {
      values.push_back(row.layout().fields()[column].name() + " = " + row.valueAt(column).shown());
    }
  };
  add(line);
  for (const Row& unit : order.unitsOf(line)) add(unit);
  return values;
}

/// The values that differ, as "field: before -> after".
std::vector<std::string> changes(const std::vector<std::string>& before,
                                 const std::vector<std::string>& after) {
  std::vector<std::string> changed;
  if (before.size() != after.size())
    return {"rows: " + std::to_string(before.size()) + " values -> " + std::to_string(after.size())};
  for (size_t value = 0; value < before.size(); ++value) {
    if (before[value] != after[value]) changed.push_back(before[value] + " -> " + after[value]);
  }
  return changed;
}

/// What the line form puts back on a line that its save took off, as the rules of both say. The summary
/// beside the drawing shows it; the printed text, the price and the picture do not change.
struct PutBack {
  std::string_view model;
  std::string_view what;
};

const PutBack kPutBack[] = {
    // A second digit 3 is a direct-set model, whose save clears the sash lock; an operable slider's page
    // gives it one again.
    {"4310", "White Cam Lock"},
};

/// The summary without the lines that hold `what`.
std::string withoutLinesOf(const std::string& summary, std::string_view what) {
  std::string kept;
  for (size_t start = 0; start < summary.size();) {
    const size_t end = std::min(summary.find('\r', start), summary.size() - 1) + 1;
    const std::string_view line(summary.data() + start, end - start);
    if (!contains(line, what)) kept += line;
    start = end;
  }
  return kept;
}

/// A workstation that opens the order again, as another user would.
struct Station {
  explicit Station(const Workstation& from) : desk(from.another()) {}
  Workstation desk;
};

class EveryPackage : public ModelEntry, public testing::WithParamInterface<Sweep> {
 protected:
  EveryPackage() : ModelEntry(GetParam().model, GetParam().kind) {
    offerEveryPackage(desk);
    order.header().set(fdealerno, GetParam().dealer);
  }

  /// The packages of the list that this sweep takes: of a seller only its own, and of a share only some.
  std::vector<std::string> packagesToTake() {
    std::vector<std::string> taken;
    const forms::TextRows rows = user.rows(entry::kPackage);
    for (int row = 0; row < std::ssize(rows); ++row) {
      const std::string name = trim(rows[row].front());
      const bool ownPackage = GetParam().dealer == "DEMO" || isSellersOwn(name);
      const bool inShare = sweepsWhole() || (GetParam().number + row) % 3 == 0;
      if (ownPackage && inShare) taken.push_back(name);
    }
    return taken;
  }

  bool isSellersOwn(const std::string& name) const {
    for (const Seller& seller : kSellers) {
      if (seller.dealer != GetParam().dealer) continue;
      for (const std::string_view code : seller.packages) {
        if (name == nameOfPackage(code)) return true;
      }
    }
    return false;
  }

  /// A bay or bow with a U-brace, R4 or decor is priced by the plant, and the user is told so.
  bool isPricedByPlant() const {
    return model[kxwin::fclass] == "SBAY" && contains(told, "pricing information on Bow Window");
  }

  void expectWhole(const Appearance& shown) const {
    const bool priced = !sameAsOneOf(model[kxwin::fclass], {"IGU", "EXTRA", "ENTRY"}) && !isPricedByPlant();
    if (priced) {
      EXPECT_GT(shown.price, 0);
    }
    EXPECT_FALSE(isBlank(shown.text));
    EXPECT_FALSE(isBlank(shown.summary));
    EXPECT_EQ(shown.shapes > 0, isDrawn(model));
  }

  /// Saves and closes the form.
  void saveAndClose() {
    user.press(Key::F5);
    passInterruptions();
    EXPECT_FALSE(shown->state().geditmode) << told;
    user.press(Key::F12);
    passInterruptions();
    EXPECT_TRUE(user.hasEnded());
  }

  /// The order as another workstation reads it from the files, before any form shows it.
  OpenOrder& readAgain(const std::string& number) {
    Workstation& other = stations.emplace_back(desk).desk;
    other.prompts.screen = &user.prompts();
    offerEveryPackage(other);
    return other.openOrder(OrderKind::Quote, number);
  }

  /// Opens the line form on it, on the same line.
  void showAgain(OpenOrder& reopened, int item) {
    user.start([&reopened] { runLineForm(reopened); });
    passInterruptions();
    user.pickRow("Lines", item - 1);
    passInterruptions();
  }

  void expectShownAsSaved(const Appearance& shown, const Appearance& saved) const {
    const auto putBack = std::ranges::find(kPutBack, std::string_view(GetParam().model), &PutBack::model);
    if (putBack == std::end(kPutBack)) {
      EXPECT_EQ(shown, saved) << told;
      return;
    }
    EXPECT_EQ(shown.price, saved.price);
    EXPECT_EQ(shown.text, saved.text);
    EXPECT_EQ(shown.shapes, saved.shapes);
    EXPECT_EQ(withoutLinesOf(shown.summary, putBack->what), saved.summary);
  }

  OpenOrder* shown = &order;
  std::list<Station> stations;
};

TEST_P(EveryPackage, KeepsItsPriceTextAndDrawingThroughASaveAndReopening) {
  const Row entered = enterWithDefaults();
  if (!user.canUse(entry::kPackage)) return;
  const int item = entered[fitemno];
  const std::string number = order.number();
  const std::vector<std::string> packages = packagesToTake();
  RecordProperty("packages", static_cast<int>(packages.size()));
  for (const std::string& package : packages) {
    SCOPED_TRACE(package);
    // Leaving the model of a line in hand tells of its family again.
    user.click(entry::kPackage);
    passInterruptions();
    user.pick(entry::kPackage, package);
    passInterruptions();
    ASSERT_FALSE(user.hasEnded()) << told;
    const Row line = linesByItemNumber(*shown).at(item - 1);
    const Appearance taken = appearanceOf(*shown, line);
    expectWhole(taken);
    // A glass unit is not saved before its overall thickness is chosen.
    if (model[kxwin::fclass] == "IGU") continue;

    // The save corrects some codes, as a 4000 door's regular screen, which is extruded.
    saveAndClose();
    const std::vector<std::string> values = storedValues(*shown, line);
    const Appearance saved = appearanceOf(*shown, line);
    shown = &readAgain(number);
    const Row stored = linesByItemNumber(*shown).at(item - 1);
    EXPECT_THAT(changes(values, storedValues(*shown, stored)), testing::IsEmpty()) << told;

    showAgain(*shown, item);
    expectShownAsSaved(appearanceOf(*shown, stored), saved);
    user.press(Key::F5);
    passInterruptions();
    ASSERT_TRUE(shown->state().geditmode) << told;
  }
  user.stop();
  expectSoundData(desk);
}

INSTANTIATE_TEST_SUITE_P(Sample, EveryPackage, testing::ValuesIn(sweeps()), [](const auto& test) {
  const Sweep& sweep = test.param;
  return testNameOf(sweep.model) + "_" + (sweep.kind == sample::Kind::Plant ? "Plant" : "Dealer") + "_" +
         sweep.dealer;
});

}  // namespace
}  // namespace rvde
