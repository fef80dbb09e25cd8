/*
 * Puts two credential tables into record editors, one for logins and one for the FTP settings of
 * EDT. `RecordEditor` supplies the boxes, buttons and row handling; the classes here choose table,
 * fields and time of commit. The login editor also works on a second table, the account settings
 * with the password requirement, and so extends `commit` and `discard` to cover both.
 */
#include "app/settings/credential_maintenance.h"

#include "app/settings/record_editor.h"
#include "app/settings/saving.h"
#include "dealers/settings_tables.h"
#include "schema/accounts.h"
#include "schema/settings_tables.h"
#include "session/login.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

class LoginEditor : public RecordEditor {
 public:
  // Where the session already holds the settings tables, the editor works on those; otherwise it
  // opens `rvdeini` itself, buffered, so that changes wait for `commit`.
  explicit LoginEditor(Session& session)
      : RecordEditor(session, {"Password Encryption", rvaccount::table, rvaccount::PRIMARY,
                               CredentialRow::ofLogin, Commits::AtEveryMove, heldLogins(session)}),
        own_(settingsTables(session) ? std::nullopt
                                     : std::optional(session.open(rvdeini::table, {.buffered = true}))),
        accounts_(own_ ? *own_ : settingsTables(session)->rvdeini),
        account_(accounts_.find(rvdeini::FDEALERNO, session.login().gaccountname)) {
    using namespace rvaccount;
    using enum InNewRow;
    layOut(Column{
        status(),
        Group{"SYSTEM PASSWORD SETTING (rvdeini.dbf)", Fields{{"Require Passwords:", passwords_}}},
        Group{"USERS AND PASSWORDS (rvaccount.dbf)",
              Fields{{"Account Name:", boxFor(facctname, Empty, Stored::Plain)},
                     {"User Logon Name:", boxFor(fusername, Empty)},
                     {"User Program Authority:", boxFor(fauthority, Empty)},
                     {"User Logon Password:", boxFor(fpassword, Empty, Stored::Secret)},
                     {"User Email Address:", boxFor(fusername2, AsBefore)},
                     {"User Email Password:", boxFor(fpassword2, AsBefore, Stored::Secret)},
                     {"SMTP:", boxFor(fsmtp, AsBefore)},
                     {"SMTP Port:", boxFor(fsmtpport, AsBefore)},
                     {"", boxFor(fusessl, "Use as a Secure Email Server ( SSL )")},
                     {"Proxy Port:", boxFor(fproxyport, AsBefore)}}},
        Buttons{create_, delete_, previous_, next_, save_, ignore_},
    });
    // Choice 1 is Yes and 2 is No. Without a settings row Yes is shown, but `commit` then stores
    // no requirement.
    passwords_.across().setChoice(!account_ || passwordsRequired(session.settings(), *account_) ? 1 : 2);
    // This form does not lay the check box out, so the user cannot change it here, unlike in the
    // EDT editor.
    hideDeleted_.setChecked(true);
    start();
  }

 private:
  bool commit(Failures failures) override {
    // Goes into the row first, so that the `commitTable` below writes it.
    if (account_) setPasswordsRequired(session_.settings(), *account_, passwords_.choice() == 1);
    // Both tables are committed in turn; only a told failure stops before the logins.
    const bool settingsStored = commitTable(accounts_, failures);
    if (!settingsStored && failures == Failures::Told) return false;
    // The base call stands first so that the logins are still committed when the settings failed
    // untold; the other way round, `&&` would skip them. The result is true only if both were
    // stored.
    return RecordEditor::commit(failures) && settingsStored;
  }

  void discard() override {
    // The base class does not know this table, so its pending changes are dropped here.
    accounts_.revert();
    RecordEditor::discard();
  }

  static Table* heldLogins(const Session& session) {
    SettingsTables* held = settingsTables(session);
    return held ? &held->rvaccount : nullptr;
  }

  // The order of these three members matters: `accounts_` may refer to `own_`, and `account_` is
  // looked up in `accounts_`, and members are initialised in the order of their declaration.
  std::optional<Table> own_;
  Table& accounts_;

  /// The logged-in account's settings row. Without one, no other account's requirement is shown or set.
  std::optional<Row> account_;
  RadioGroup passwords_{" Yes", "No"};
};

class EdtSettingsEditor : public RecordEditor {
 public:
  explicit EdtSettingsEditor(Session& session)
      : RecordEditor(session, {"FTP Encyption", rvedt::table, {}, CredentialRow::ofEdt, Commits::AtExit}) {
    using namespace rvedt;
    using enum InNewRow;
    layOut(Column{
        status(),
        Fields{{"FTP Access Telephone #:", boxFor(fnumber, Empty)},
               {"FTP Server or IP Address:", boxFor(fftpserver, Empty)},
               {"FTP Logon User Name:", boxFor(fftpuser, Empty)},
               {"FTP Logon Password:", boxFor(fftppass, Empty, Stored::Secret)},
               {"FTP Local Directory Location:", boxFor(fftplocdir, Empty)},
               {"FTP Server Directory:", boxFor(fftpserdir, Empty)},
               {"FTP Local Diag Directory:", boxFor(fftpdiag, Empty)},
               {"FTP Desired Access Port #:", boxFor(fdefport, Empty)},
               {"FTP Access Code (FTP or DWN):", boxFor(fedtmethod, AsBefore, Stored::Plain)}},
        Across{first_, previous_, next_, last_, Space{}, hideDeleted_},
        Buttons{create_, delete_, save_, ignore_},
    });
    start();
  }
};

}  // namespace

// A table in `own_` goes with the editor when the dialog ends, while tables held by the session
// stay open.
void passcrypt(Session& session) {
  LoginEditor(session).run();
}

void ftpcrypt(Session& session) {
  EdtSettingsEditor(session).run();
}

}  // namespace rvde
