/*
 * Takes a scripted user through the email settings and the editor of the default email body. Each
 * test points the desk's prompts at the user's screen, starts comsetupemail on a MailSettings of
 * its own and then works the form by its labels. Results are read from that MailSettings once the
 * form has ended, or from the body file, which is written when the editor is accepted. The
 * settings form stays open beneath the editor, so a journey closes the editor first and the
 * settings last.
 */
#include "documents/ui/mail_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "documents/mail_transport.h"
#include "platform/os/files.h"
#include "session/login.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::ctrl;
using forms::Key;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(MailSettingsJourney, PasswordsMustAgreeAndThunderbirdNeedsItsProgram) {
  Workstation desk;
  User user;
  // Set before the form starts, so that messages raised during the journey reach this user and can
  // be answered.
  desk.prompts.screen = &user.prompts();
  MailSettings mail{
      .gusername2 = "ann@bay.example", .gpassword2 = "old", .gsmtpport = "25", .gemclient = "THUNDER"};

  user.start([&] { comsetupemail(desk.session, mail); });
  user.shot("mail_settings");
  user.fill("Outgoing Email Server ( SMTP ) Address", "smtp.bay.example");
  // Tab enters the next box with its whole text selected, so typing replaces it.
  EXPECT_EQ(user.focused(), "Outgoing Email Server ( SMTP ) Port");
  user.type("587");
  // The box began with 25, so text that was added instead of replacing it would not read 587.
  EXPECT_EQ(user.text("Outgoing Email Server ( SMTP ) Port"), "587");
  user.fill("Outgoing Email Password ( Enter Twice )", "new ");
  user.fill("Password again", "old");
  // The check fires on leaving the second password box, before F5 is pressed. ASSERT is used
  // because the next line dereferences the message.
  ASSERT_TRUE(user.message());
  EXPECT_EQ(user.message()->icon, Icon::Information);
  EXPECT_EQ(user.answer("Password Error"), "The passwords do not match. Please re-enter.");
  // "new " and " new" count as the same password: spaces at the ends are ignored, and F5 gets as
  // far as the email client.
  user.fill("Password again", " new");
  user.press(Key::F5);
  // THUNDER without a program location stops the save. Choosing Outlook lifts that demand, so
  // gclientdir may stay empty.
  ASSERT_TRUE(user.message());
  EXPECT_EQ(user.message()->icon, Icon::None);
  EXPECT_EQ(user.answer("Email Client"),
            "Please enter the location of the Email Client Program, or select another option.");
  user.click("Email Client");
  user.click("The Microsoft Outlook Email Client");
  user.press(Key::F5);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(mail.gsmtp, "smtp.bay.example");
  EXPECT_EQ(mail.gsmtpport, "587");
  EXPECT_EQ(mail.gemclient, "OUTLOOK");
  EXPECT_EQ(mail.gclientdir, "");
}

TEST(MailSettingsJourney, TheDefaultBodyIsWrittenOnAcceptAndOpensAgain) {
  Workstation desk;
  User user;
  desk.prompts.screen = &user.prompts();
  MailSettings mail{.gemclient = "THUNDER"};
  const std::filesystem::path file = defaultBodyFile(desk.session);
  const std::filesystem::path logo = desk.files().dataDirectory() / "logo.png";
  writeFile(logo, "picture");
  // Picture takes its file and its text from these two prompts; the text comes out below as
  // alt="Logo".
  desk.prompts.chosenPath = logo;
  desk.prompts.typedText = "Logo";
  const auto openEditor = [&] {
    user.click("Default Email Body");
    user.click("Edit the Default Email Body");
  };

  user.start([&] { comsetupemail(desk.session, mail); });
  user.click("Default Email Body");
  EXPECT_TRUE(user.the<forms::MemoBox>("Email Body Help").isReadOnly());
  EXPECT_GT(user.the<forms::MemoBox>("Email Body Help").style().halfLines, 0)
      << "a box of its own height, which scrolls";
  openEditor();
  user.click("Accept");
  // Accepting an untouched editor still writes the file, with an empty body.
  EXPECT_EQ(readFile(file), "<HTML><body></body></HTML>");

  openEditor();
  user.shot("default_body_editor");
  user.click("Body");
  user.type("Hello");
  // Bold and the font size act on the selection, so all the text is selected first. Size 14 is
  // looked for in the file as font-size:large.
  user.press(ctrl('A'));
  user.click("Bold");
  user.pick("Font Size", "14");
  user.click("Body");
  // Ctrl+End drops the selection and moves to the end, so that the picture follows the text
  // instead of replacing it.
  user.press(ctrl(Key::End));
  user.click("Picture");
  ASSERT_TRUE(user.message());
  EXPECT_EQ(user.message()->icon, Icon::None);
  EXPECT_THAT(user.answer("Thunderbird Advisory"), StartsWith("When selecting your image or picture:\r\r"));
  user.click("Accept");
  const std::string written = readFile(file);
  EXPECT_THAT(written, AllOf(StartsWith("<HTML><body"), EndsWith("</body></HTML>"), Not(HasSubstr("<head"))));
  EXPECT_THAT(written, AllOf(HasSubstr("Hello"), HasSubstr("font-weight:700"), HasSubstr("font-size:large"),
                             HasSubstr("alt=\"Logo\"")));

  // After Cancel the file must match the earlier text exactly. The next Accept writes again, and
  // finding Hello then shows that the editor was filled from the file.
  openEditor();
  user.click("Cancel");
  EXPECT_EQ(readFile(file), written);
  openEditor();
  user.click("Accept");
  EXPECT_THAT(readFile(file), HasSubstr("Hello"));
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

// The advice is for the kind that the settings store for Thunderbird, and for no other.
TEST(MailSettingsJourney, OnlyTheThunderKindIsAdvisedOnAPicture) {
  Workstation desk;
  User user;
  desk.prompts.screen = &user.prompts();
  const std::filesystem::path logo = desk.files().dataDirectory() / "logo.png";
  writeFile(logo, "picture");
  desk.prompts.chosenPath = logo;
  desk.prompts.typedText = "Logo";
  MailSettings mail{.gemclient = "THUNDERBIRD"};

  user.start([&] { comsetupemail(desk.session, mail); });
  user.click("Default Email Body");
  user.click("Edit the Default Email Body");
  user.click("Picture");
  EXPECT_FALSE(user.message()) << "no advice before the picture is chosen";
  // Should the advice appear after all, it is answered here so that the remaining steps can still
  // close both forms.
  if (user.message()) user.answer("Thunderbird Advisory");
  user.click("Cancel");
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

TEST(MailSettingsJourney, TheSettingsAndTheBodyEditorStayOnTop) {
  Workstation desk;
  User user;
  desk.prompts.screen = &user.prompts();
  MailSettings mail;
  user.start([&] { comsetupemail(desk.session, mail); });
  // The same call checks two forms, since user.form() follows whichever is in front.
  EXPECT_TRUE(user.form().isOnTop()) << "the settings";
  user.click("Default Email Body");
  user.click("Edit the Default Email Body");
  EXPECT_TRUE(user.form().isOnTop()) << "the body editor";
  user.click("Cancel");
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

}  // namespace
}  // namespace rvde
