#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "edt/reset_code.h"
#include "edt/ui/edt_dialogs.h"
#include "schema/order_fields.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using namespace forms;

/// A is 1 to Z 26, then 0 is 27 to 9 36: "DEMO" sums to 37, "512" to 89 and 10 March 2026 to 230.
std::string countingWeights() {
  std::string text;
  for (int weight = 1; weight <= 36; ++weight) text += std::to_string(weight) + " ";
  return text;
}

class ResetDialogs : public testing::Test {
 protected:
  ResetDialogs() {
    desk.session.settings().set(gedtresetweights.key, countingWeights());
    order.header().set(fwkorderno, "512");
  }

  /// The dealer's dialog on work order 512, answering into `reset`.
  void openDealerDialog() {
    user.start([this] { reset = resetedt(order); });
  }

  Workstation desk;
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  User user;
  std::optional<bool> reset;
};

TEST_F(ResetDialogs, TheCodeThatThePlantGivesOutResetsTheDealersOrderThatDay) {
  user.start([this] { comgetedtresetcode(desk.session, "DEMO"); });
  EXPECT_EQ(user.text("Group 1") + "-" + user.text("Group 2") + "-" + user.text("Group 3"), "0-0-0");
  user.type("Work Order #", "512");
  user.click("Generate EDT Reset Code");
  EXPECT_EQ(user.text("Group 1") + "-" + user.text("Group 2") + "-" + user.text("Group 3"), "37-89-230");
  user.click("Exit");
  ASSERT_TRUE(user.hasEnded());

  openDealerDialog();
  user.type("Group 1", "37");
  user.type("Group 2", "89");
  user.type("Group 3", "230");
  user.click("Reset EDT Status");
  EXPECT_EQ(reset, true);
}

TEST_F(ResetDialogs, AFullGroupMovesOnAndALeadingZeroOrExitResetsNothing) {
  openDealerDialog();
  user.type("Group 1", "000037");
  EXPECT_EQ(user.focused(), "Group 2");
  user.type("89");
  EXPECT_EQ(user.focused(), "Group 2") << "a group moves on only when it is full";
  user.type("Group 3", "230");
  user.click("Reset EDT Status");
  EXPECT_EQ(reset, false);

  openDealerDialog();
  user.type("Group 1", "37");
  user.click("Exit");
  EXPECT_EQ(reset, false);
}

/// The three EDT dialogs stay in front of every other window while they are open.
TEST_F(ResetDialogs, TheResetAndDiscountDialogsStayOnTop) {
  const std::vector<std::pair<const char*, std::function<void()>>> dialogs = {
      {"reset", [this] { reset = resetedt(order); }},
      {"reset code", [this] { comgetedtresetcode(desk.session, "DEMO"); }},
      {"discount", [this] { chooseEdtDiscount(order); }},
  };
  for (const auto& [name, open] : dialogs) {
    user.start(open);
    ASSERT_FALSE(user.hasEnded()) << name;
    EXPECT_TRUE(user.form().isOnTop()) << name;
    user.stop();
  }
}

/// The plant's EDT discount of one order: the code's parts are shown as chosen, and Done stores the code.
TEST_F(ResetDialogs, TheEdtDiscountDialogShowsTheCodeAndStoresTheChosenOne) {
  order.header().set(fedtdisc, "LFIX20.00");
  order.header().set(fedtdate, Date(2026, 3, 2));
  user.start([this] { chooseEdtDiscount(order); });
  EXPECT_EQ(user.text("EDT Date:"), "03/02/2026");
  EXPECT_EQ(user.text("Value:"), "20.0000");
  EXPECT_EQ(user.text("List/Net:"), "List");
  EXPECT_EQ(user.text("Type:"), "Fixed Amount");
  user.shot("edt_discount");
  user.pick("List/Net:", "Net");
  user.pick("Type:", "Percentage");
  user.fill("Value:", "8.7");
  user.click("Done");
  ASSERT_TRUE(user.hasEnded());
  EXPECT_EQ(order.header()[fedtdisc], "NPER8.7000");
  EXPECT_EQ(order.header()[fedtdate], Date(2026, 3, 2));

  // No discount shows no choice; Done without one stores a code that begins with four dashes.
  order.header().set(fedtdisc, "----0.00");
  user.start([this] { chooseEdtDiscount(order); });
  user.click("Done");
  EXPECT_EQ(order.header()[fedtdisc], "----0.0000");
}

}  // namespace
}  // namespace rvde
