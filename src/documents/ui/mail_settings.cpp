/*
 * Runs the modal dialog for a user's outgoing mail settings. The form works on its own copy of the
 * settings: most boxes are bound to fields of that copy, while the mail client and its program
 * location are carried over by hand when the user accepts. Accepting first checks the location and
 * the two passwords, then writes the whole copy back over the caller's settings in one assignment.
 * Leaving any other way drops the copy. The button for the default e-mail body opens a separate
 * editor, which does its own saving.
 */
#include "documents/ui/mail_settings.h"

#include "documents/ui/default_body_editor.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "platform/os/paths.h"
#include "session/login.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

constexpr std::string_view kLocationHelp =
    "Thunderbird is the only email client whose program location must be known. Use \"Browse\" to find "
    "Thunderbird's program file, normally found in the \"Program Files\" folder of the system drive: "
    "C:\\Program Files\\Mozilla Thunderbird\\thunderbird.exe on 32-bit Windows, or C:\\Program Files (x86)\\"
    "Mozilla Thunderbird\\thunderbird.exe on 64-bit Windows. Confirm the dialog, then choose Accept to save.";

constexpr std::string_view kBodyHelp =
    "The HTML editor makes a default message template that fills the email when a quote or work order is "
    "sent out. It changes fonts, font colour, bold, underline, italics and paragraph indentation, adds "
    "hyperlinks to web sites or email addresses and inserts pictures such as logos or drawings. \"Accept\" "
    "in "
    "the editor saves the body as the template. For Thunderbird, an inserted picture must have something in "
    "its \"Alternate Text\" field and its file name must contain no spaces. The command \"Edit the Default "
    "Email Body\" opens the editor.";

// Turns the stored client word into the place of its radio button. Text after the beginning does
// not matter, so "OUTLOOK" with trailing blanks gives 1, and a blank or unknown word gives 3, the
// choice for no client.
int clientChoiceOf(std::string_view kind) {
  const std::string client = trim(kind);
  if (beginsWith(client, "OUTLOOK")) return 1;
  if (beginsWith(client, "THUNDER")) return 2;
  return 3;
}

/// Edits copies of the settings; only Accept hands them back.
class MailSettingsForm : public Form {
 public:
  MailSettingsForm(Session& session, MailSettings& mail)
      : Form(session.caption("Outgoing Email Settings - " + trim(session.login().gusername))),
        session_(session),
        mail_(mail),
        copy_(mail) {
    staysOnTop();
    pages_.addPage("Web Email", Fields{{"Outgoing Email Address", address_},
                                       {"Outgoing Email Password ( Enter Twice )", password_},
                                       {"", passwordAgain_},
                                       {"Outgoing Email Server ( SMTP ) Address", server_},
                                       {"Outgoing Email Server ( SMTP ) Port", port_},
                                       {"", secure_},
                                       {"Secure Server Proxy Port ( SSL/TLS )", proxyPort_},
                                       {"Cc: Email Address", cc_},
                                       {"Bc: Email Address", bc_}});
    pages_.addPage("Email Client",
                   Column{"When selecting the \"Email Client\" to send email use the following:", client_,
                          locationCaption_, Across{browse_, Grow{location_}}, locationHelp_});
    pages_.addPage("Default Email Body", Column{bodyHelp_, editBody_});
    layOut(Column{pages_, Buttons{accept_, cancel_}});
    address_.maxLength(160).bind(copy_.gusername2);
    password_.password().maxLength(30).bind(copy_.gpassword2);
    // This box is not bound, since the settings hold one password. It starts with the stored one,
    // so a user who changes other settings passes the comparison without typing the password
    // again.
    passwordAgain_.named("Password again").password().maxLength(30).setText(copy_.gpassword2);
    passwordAgain_.onFocusLost([this] { passwordsMatch(); });
    server_.maxLength(30).bind(copy_.gsmtp);
    port_.maxLength(30).bind(copy_.gsmtpport);
    secure_.bind(copy_.gusessl);
    proxyPort_.maxLength(30).bind(copy_.gproxyport);
    cc_.maxLength(160).bind(copy_.gccemail);
    bc_.maxLength(160).bind(copy_.gbcemail);
    // Read-only, so the location changes through Browse and not by typing.
    location_.readOnly().setText(copy_.gclientdir);
    locationHelp_.wraps();
    // The body's help is the longer text, in a read-only box that scrolls.
    bodyHelp_.named("Email Body Help").readOnly().lines(8).setText(kBodyHelp);
    client_.setChoice(clientChoiceOf(copy_.gemclient));
    client_.onChange([this] { showLocation(); });
    browse_.accessKey('B').onRun([this] { browse(); });
    // The editor gets the settings in force, not the copy: a client picked here but not yet
    // accepted does not change its advice on pictures.
    editBody_.onRun([this] { edithtml(session_, mail_); });
    accept_.key(Key::F5).accessKey('A').primary().onRun([this] { acceptSettings(); });
    cancel_.key(Key::F12).accessKey('C').cancels().onRun([this] { close(); });
    closeOnEscape();
    // The change handler was attached after the stored choice was set, so the first showing or
    // hiding is done here.
    showLocation();
  }

 private:
  // Compares without blanks at either end, so "abc" and "abc " count as equal. It shows the
  // message itself, which lets both callers, the second box on losing focus and Accept, simply use
  // the answer.
  bool passwordsMatch() {
    if (trim(password_.text()) == trim(passwordAgain_.text())) return true;
    session_.prompts().tell("Password Error", "The passwords do not match. Please re-enter.");
    return false;
  }

  // The location controls belong to Thunderbird, choice 2. They are hidden for the others but keep
  // their text, so switching away and back before accepting loses nothing.
  void showLocation() {
    const bool thunderbird = client_.choice() == 2;
    for (Control* control :
         std::initializer_list<Control*>{&locationCaption_, &browse_, &location_, &locationHelp_})
      control->setVisible(thunderbird);
  }

  void browse() {
    const std::optional<std::filesystem::path> file =
        session_.prompts().chooseFile({.title = "Email Client Program"});
    // Closing the file dialog without a choice empties the location. With Thunderbird selected,
    // Accept then refuses until a program is chosen.
    location_.setText(file ? textOfPath(*file) : "");
  }

  // Both checks come before anything is written, so a refusal leaves the dialog open and the
  // caller's settings untouched.
  void acceptSettings() {
    if (client_.choice() == 2 && isBlank(location_.text())) {
      session_.prompts().tell(
          "Email Client", "Please enter the location of the Email Client Program, or select another option.",
          Icon::None);
      return;
    }
    if (!passwordsMatch()) return;
    // These words must begin as clientChoiceOf expects, or the next opening would show another
    // client: "THUNDER" is read back as 2, while "NONE" falls through to 3.
    copy_.gemclient = client_.choice() == 1 ? "OUTLOOK" : client_.choice() == 2 ? "THUNDER" : "NONE";
    // A location is kept for Thunderbird alone; accepting another client clears the stored path.
    copy_.gclientdir = client_.choice() == 2 ? location_.text() : "";
    mail_ = copy_;
    accept();
  }

  Session& session_;
  // The caller's own object, written once, in acceptSettings. It has to outlive the form.
  MailSettings& mail_;
  // Declared ahead of the controls bound to its fields, so it is built before them and destroyed
  // after them.
  MailSettings copy_;
  Tabs pages_;
  TextBox address_;
  TextBox password_;
  TextBox passwordAgain_;
  TextBox server_;
  TextBox port_;
  CheckBox secure_{"Use Secure Outgoing Server Settings ( SSL/TLS )"};
  TextBox proxyPort_;
  TextBox cc_;
  TextBox bc_;
  RadioGroup client_{
      "The Microsoft Outlook Email Client",
      "The Mozilla Thunderbird Email Client  ( You must enter the location for this Email Client Program )",
      " None"};
  Label locationCaption_{"Enter the location of the Email Client Program:"};
  Button browse_{"Browse"};
  TextBox location_;
  Label locationHelp_{std::string(kLocationHelp)};
  MemoBox bodyHelp_;
  Button editBody_{"Edit the Default Email Body"};
  Button accept_{"[F5]   Accept"};
  Button cancel_{"[F12]   Cancel"};
};

}  // namespace

// Does not report whether the user accepted; the caller can tell only from the contents of `mail`.
void comsetupemail(Session& session, MailSettings& mail) {
  MailSettingsForm(session, mail).run();
}

}  // namespace rvde
