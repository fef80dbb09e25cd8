// For a long run, set RVDE_RANDOM_STEPS and RVDE_RANDOM_SEED.

#include "endurance/random_hands.h"

#include <cstdlib>

#include "endurance/soundness.h"
#include "journeys/shell_journey.h"
#include "line_form/line_form.h"
#include "session/order_state.h"

namespace rvde {
namespace {

int fromEnvironment(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::atoi(text) : otherwise;
}

class UnderRandomHands : public testing::TestWithParam<sample::Kind>, public ShellJourney {
 protected:
  UnderRandomHands() : ShellJourney(GetParam()) {}

  /// With the sample's logins, since the hands may have renamed or deleted their own user.
  void logIn() {
    desk.session.data().closeAll();
    const SampleInstallation fresh(GetParam());
    for (const TableDefinition* table : {&rvaccount::table, &rvdeini::table}) {
      fresh.open(*table).copyTo(desk.files().dataDirectory() / table->name);
    }
    startAs(GetParam() == sample::Kind::Plant ? "SUPER" : "ADMIN");
  }

  /// `restart` is called whenever the program has ended.
  void endure(const std::function<void()>& restart) {
    RandomHands hands(user, fromEnvironment("RVDE_RANDOM_SEED", 1));
    const int steps = fromEnvironment("RVDE_RANDOM_STEPS", 300);
    for (int step = 0; step < steps || user.message(); ++step) {
      SCOPED_TRACE("Step " + std::to_string(step) + ", in " + user.frontForm());
      user.hasEnded() ? restart() : hands.step();
    }
    user.cancelChooser();
    user.stop();
    expectSoundData(desk);
  }
};

TEST_P(UnderRandomHands, TheLineFormHolds) {
  desk.prompts.screen = &user.prompts();
  const auto enterAnOrder = [this] {
    OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
    order.state().geditmode = true;
    order.state().ginputaction = InputAction::New;
    runLineForm(order);
    order.tables().revert();
  };
  endure([&] { user.start(enterAnOrder); });
}

TEST_P(UnderRandomHands, TheWholeProgramHolds) {
  endure([this] { logIn(); });
}

TEST_P(UnderRandomHands, TheHeaderFormHolds) {
  endure([this] {
    logIn();
    user.press(forms::Key::F5, 2);
    user.fill("Dealer", "DEMO");
  });
}

INSTANTIATE_TEST_SUITE_P(Sample, UnderRandomHands,
                         testing::Values(sample::Kind::Dealer, sample::Kind::Plant));

}  // namespace
}  // namespace rvde
