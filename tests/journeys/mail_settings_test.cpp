#include "documents/ui/mail_settings.h"

#include <gtest/gtest.h>

#include "session/login.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;

TEST(MailSettingsJourney, PasswordsMustAgreeAndThunderbirdNeedsItsProgram) {
  Workstation desk;
  User user;
  desk.prompts.screen = &user.prompts();
  MailSettings mail{.gusername2 = "ann@bay.example", .gpassword2 = "old", .gemclient = "THUNDER"};

  user.start([&] { comsetupemail(desk.session, mail); });
  user.shot("mail_settings");
  user.fill("Outgoing Email Server ( SMTP ) Address", "smtp.bay.example");
  user.fill("Outgoing Email Password ( Enter Twice )", "new ");
  user.fill("Password again", "old");
  EXPECT_EQ(user.answer("Password Error"), "The passwords do not match. Please re-enter.");
  user.fill("Password again", " new");
  user.press(Key::F5);
  EXPECT_EQ(user.answer("Email Client"),
            "Please enter the location of the Email Client Program, or select another option.");
  user.click("Email Client");
  user.click("The Microsoft Outlook Email Client");
  user.press(Key::F5);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(mail.gsmtp, "smtp.bay.example");
  EXPECT_EQ(mail.gemclient, "OUTLOOK");
  EXPECT_EQ(mail.gclientdir, "");
}

}  // namespace
}  // namespace rvde
