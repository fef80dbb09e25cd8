/*
 * Runs the random hands on the dealer's and the plant's sample, from the line form alone, from
 * login and from an order header. The tests differ in the restart that they hand to endure, which
 * calls it whenever the program has ended.
 */
#include "endurance/random_hands_journey.h"
#include "line_form/line_form.h"
#include "session/order_state.h"

namespace rvde {
namespace {

class UnderRandomHands : public testing::TestWithParam<sample::Kind>, public RandomHandsJourney {
 protected:
  UnderRandomHands() : RandomHandsJourney(GetParam()) {}
};

TEST_P(UnderRandomHands, TheLineFormHolds) {
  desk.prompts.screen = &user.prompts();
  const auto enterAnOrder = [this] {
    OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
    order.state().geditmode = true;
    order.state().ginputaction = InputAction::New;
    runLineForm(order);
    // Reached once the form has returned, so each restart begins without this order's unsaved
    // rows.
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
