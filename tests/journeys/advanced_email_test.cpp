/*
 * Runs the advanced e-mail form on one order's output fields with a scripted user. The fields are
 * set first, the form opens inside user.start, and the fields are read once it has ended. Escape
 * has to leave them as they were and Accept has to store the edits; a second test looks at the
 * form's caption and its place on top.
 */
#include "documents/ui/advanced_email.h"

#include <gtest/gtest.h>

#include "session/order_output.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;

TEST(AdvancedEmailJourney, OnlyAcceptWritesTheEditedMessageBack) {
  Workstation desk;
  User user;
  desk.prompts.screen = &user.prompts();
  OpenOrder& order = desk.newOrder();
  OrderOutput& mail = order.output();
  mail.gsessionemailaddress = "buyer@lake.example";
  mail.gsublinetxt = "Quote 1000";
  mail.gfilelongname = "DEMO_QT_1000";

  user.start([&] { advancedemail(order); });
  user.shot("advanced_email");
  user.fill("To", "");
  user.fill("Cc", "office@lake.example");
  // Escape drops both edits, so the emptied To and the new Cc leave no trace in mail.
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(mail.gsessionemailaddress, "buyer@lake.example");
  EXPECT_EQ(mail.gsessioncc, "");

  user.start([&] { advancedemail(order); });
  user.fill("To", "");
  user.fill("Subject", "Your quote");
  user.click("Accept");
  EXPECT_TRUE(user.hasEnded());
  // An emptied To is accepted as it stands and stored empty.
  EXPECT_EQ(mail.gsessionemailaddress, "");
  EXPECT_EQ(mail.gsublinetxt, "Your quote");
  EXPECT_EQ(mail.gfilelongname, "DEMO_QT_1000");
}

TEST(AdvancedEmailJourney, StaysInFrontOfTheOtherForms) {
  Workstation desk;
  User user;
  desk.prompts.screen = &user.prompts();
  OpenOrder& order = desk.newOrder();
  user.start([&] { advancedemail(order); });
  EXPECT_EQ(user.frontForm(), "Advanced Email");
  EXPECT_TRUE(user.form().isOnTop());
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

}  // namespace
}  // namespace rvde
