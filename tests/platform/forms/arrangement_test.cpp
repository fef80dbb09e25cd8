#include <gmock/gmock.h>

#include "support/screen_reading.h"
#include "support/user.h"

namespace rvde {
namespace {

using namespace forms;

/// Two cards side by side, the second with a wider button than the first.
class TwoCards : public Form {
 public:
  TwoCards() : Form("Two Cards") {
    layOut(Column{Across{Group{"Parts", Column{first_, second_}}, Group{"Sweeps", Column{wide_, narrow_}}},
                  Buttons{leave_}});
    leave_.key(Key::F12).cancels().onRun([this] { close(); });
  }

  Button first_{"Parts Master"};
  Button second_{"Back Up"};
  Button wide_{"Sweep and Reset Committed Values Now"};
  Button narrow_{"Full Sweep"};
  Button leave_{"[F12]   Exit"};
};

TEST(Arrangement, CardsSideBySideEachGetTheWidthTheirButtonsAskFor) {
  User user;
  TwoCards form;
  user.open(form);
  for (Button* button : {&form.first_, &form.second_, &form.wide_, &form.narrow_}) {
    EXPECT_EQ(widthShortfall(*button), 0) << button->caption();
  }
  user.shot("two_cards");
  user.press(Key::F12);
}

TEST(Arrangement, APictureThatCannotBeReadLeavesItsButtonNamedInWords) {
  User user;
  Form form("Pictures");
  Button cash;
  cash.named("Cash in Advance Orders").picture("no such folder/dizadad256.ico");
  form.layOut(Column{Across{cash, Space{}}});
  user.open(form);
  // A button of nothing at all would be as narrow as a button can be, 84 pixels.
  const User::Area drawn = user.areaOf("Cash in Advance Orders");
  EXPECT_GT(drawn.right - drawn.left, 150);
  EXPECT_EQ(widthShortfall(cash), 0);
  form.close();
}

}  // namespace
}  // namespace rvde
