/*
 * Drives the dialog that comsetedtdefault opens as a user would, and reads the outcome back from
 * the session. The fixture owns one desk and one user; a test opens the dialog, works its boxes,
 * presses Accept and makes sure that the dialog has ended before it looks at the stored method and
 * delays.
 */
#include <gtest/gtest.h>

#include "edt/send_settings.h"
#include "edt/ui/send_method.h"
#include "schema/kes.h"
#include "session/counters.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

/// How a dealer's installation sends its orders, and the two delays of an FTP send.
class SendMethodDialog : public testing::Test {
 protected:
  void open() {
    user.start([this] { comsetedtdefault(desk.session); });
  }

  Workstation desk;
  User user;
};

TEST_F(SendMethodDialog, DelaysOutsideTheirRangeAreCorrectedWhereTheyAreTyped) {
  open();
  EXPECT_EQ(user.text("Seconds"), "1");
  EXPECT_EQ(user.text("Kilobytes"), "50");
  user.shot("edt_send_method");
  user.fill("Seconds", "0");
  // The desk keeps its messages in the order in which they came, so this correction is at(0) and
  // that of the kilobytes at(1).
  EXPECT_EQ(desk.prompts.messages.at(0).title, "EDT Delay Settings");
  EXPECT_EQ(desk.prompts.messages.at(0).text, "Minimum value is 1");
  EXPECT_EQ(desk.prompts.messages.at(0).icon, Icon::Information);
  EXPECT_EQ(user.focused(), "Seconds") << "the box keeps the focus after its correction";
  EXPECT_EQ(user.text("Seconds"), "1");
  // 120 lies above the upper limit, so the box falls back to 100, and that 100 is what Accept
  // stores.
  user.fill("Kilobytes", "120");
  EXPECT_EQ(desk.prompts.messages.at(1).text, "Max value is 100");
  EXPECT_EQ(user.focused(), "Kilobytes");
  user.fill("Seconds", "3");
  user.click("Accept");
  ASSERT_TRUE(user.hasEnded());
  EXPECT_EQ(edtDelays(desk.session).seconds, 3);
  EXPECT_EQ(edtDelays(desk.session).kilobytes, 100);
  // Read from the settings row as text too, so that the stored form of the delay is checked
  // besides what edtDelays makes of it.
  EXPECT_EQ(kesRow(openKes(desk.session))[kes::frv_space], "100");
}

TEST_F(SendMethodDialog, MailOrByHandKeepsTheStoredDelays) {
  open();
  user.pick("Method", "Email to orders@quellmont.example");
  EXPECT_FALSE(user.canUse("Seconds"));
  user.click("Accept");
  ASSERT_TRUE(user.hasEnded());
  EXPECT_EQ(edtSendMethod(desk.session), EdtSendMethod::Email);
  EXPECT_EQ(edtDelays(desk.session).seconds, 1);
}

}  // namespace
}  // namespace rvde
