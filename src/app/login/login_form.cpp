/*
 * Signs a user in by one of three ways: directly, with names passed by another program, or through
 * the form. In each, the login is made by `signIn`, which clears the session's login and checks
 * account, user and password afresh. The form's field checks write to that same login as they go,
 * and each builds on the one before: the user is looked up under the accepted account, and the
 * password under that user.
 */
#include "app/login/login_form.h"

#include "app/login/sign_in.h"
#include "app/maintenance/table_maintenance.h"
#include "platform/forms/forms.h"
#include "session/program_version.h"
#include "session/session.h"
#include "session/start_parameters.h"

namespace rvde {
namespace {

using namespace forms;

/// An empty password is left to the login itself.
bool checkPassword(const Session& session, std::string_view typed) {
  // For a known user, `validatepassword` also keeps the typed password in the session's login.
  if (isBlank(typed) || validatepassword(session, typed)) return true;
  session.prompts().tell("", "Logon information is incomplete or incorrect!", Icon::None);
  return false;
}

class LoginForm : public Form {
 public:
  LoginForm(Session& session, const OnlyLogin& only)
      : Form(session.caption("System Login")),
        session_(session),
        maintenance_(session, *this, KeyCodeGate::Count::OwnCount) {
    setSize(400);
    withoutCloseBox();
    withMinimiseButton();
    layOut(Column{
        Banner{"Quellmont Window", "Kestrel"},
        Fields{{"Account", account_}, {"User Name", userName_}, {"Password", password_}},
        version_,
        Buttons{login_, quit_},
    });
    account_.upperCase().maxLength(12).onValidate([this] { return acceptAccount(); });
    userName_.upperCase().maxLength(12).onValidate([this] { return acceptUserName(); });
    password_.password().onValidate([this] { return acceptPassword(); });
    version_.align(Align::Centre);
    login_.key(Key::F4).accessKey('L').primary().onRun([this] { logIn(); });
    quit_.key(Key::F12).accessKey('Q').cancels().onRun([this] { close(); });

    account_.setText(only.account);
    userName_.setText(only.user);
    // Focus goes to the first field still missing: an account alone leads to the user name,
    // account and user together to the password.
    if (!only.account.empty()) (only.user.empty() ? userName_ : password_).focus();
  }

 private:
  bool acceptAccount() {
    const std::string typed = trim(account_.text());
    // The check runs even on an empty entry, since it then clears the session's account name and
    // makes passwords required; only afterwards is the empty field let through.
    if (validateaccountname(session_, typed) || typed.empty()) return true;
    session_.prompts().tell("Sorry!", "Cannot locate Account " + typed + "!", Icon::Warning);
    return refuse(account_);
  }

  bool acceptUserName() {
    const std::string typed = trim(userName_.text());
    if (validateusername(session_, typed)) {
      // This account needs no password, so accepting the user name completes the login.
      if (!session_.login().gusepasswords) logIn();
      return true;
    }
    if (typed.empty()) return true;
    const std::string& account = session_.login().gaccountname;
    session_.prompts().tell("", "Cannot locate User " + typed + " under Account " + account + "!",
                            Icon::None);
    return refuse(userName_);
  }

  bool acceptPassword() { return checkPassword(session_, password_.text()) || refuse(password_); }

  // Empties the box and gives the false with which a validator rejects an entry.
  static bool refuse(TextBox& box) {
    box.setText("");
    return false;
  }

  void logIn() {
    // The form stays open when an entry is wrong. True does not prove a valid login: a dealer's
    // account without a dealer row closes the form too, with gvalidlogin false.
    if (signIn(session_, {account_.text(), userName_.text(), password_.text()})) close();
  }

  Session& session_;
  TableMaintenanceEntry maintenance_;
  TextBox account_;
  TextBox userName_;
  TextBox password_;
  Label version_{std::string(gversionstring), TextStyle::Hint};
  Button login_{"[F4]    Login"};
  Button quit_{"[F12]    Quit"};
};

/// The other plant's program has started this one to show an order, and gets one try.
void logInCaller(Session& session) {
  const StartParameters& start = session.startParameters();
  const LoginAttempt caller{upper(start.gcallingaccount), upper(start.gcallinguser), start.gcallingpassword};
  // Each check relies on what the one before has stored, so the order matters. Their results can
  // be ignored, as `signIn` resets the login and repeats them.
  validateaccountname(session, caller.account);
  validateusername(session, caller.user);
  checkPassword(session, caller.password);
  signIn(session, caller);
}

}  // namespace

void runLogin(Session& session) {
  const OnlyLogin only = checkforsingleaccount(session);
  // The account check comes first because it sets both gusepasswords, tested below, and the
  // account under which the user is sought. With logins of unrelated accounts `only` is empty, and
  // the user check is skipped.
  const bool isKnown = validateaccountname(session, only.account) && validateusername(session, only.user);
  if (isKnown && !session.login().gusepasswords) {
    signIn(session, {only.account, only.user, ""});
  } else if (!session.startParameters().gautodisplaydocument.empty()) {
    logInCaller(session);
  } else {
    LoginForm(session, only).run();
  }
}

}  // namespace rvde
