#include "app/settings/user_maintenance.h"

#include <algorithm>

#include "app/login/sign_in.h"
#include "app/settings/saving.h"
#include "dealers/settings_tables.h"
#include "documents/ui/mail_settings.h"
#include "platform/forms/forms.h"
#include "pricing/restrictions.h"
#include "schema/accounts.h"
#include "session/database.h"
#include "session/session.h"
#include "widgets/small_dialogs.h"

namespace rvde {
namespace {

using namespace forms;
using namespace rvaccount;

/// The entries keep to this whatever room the stored hash takes.
constexpr int kLongestPassword = 30;

constexpr const char* kPasswordsDiffer = "The passwords do not match, please re-enter.\r\r";

/// "256colors" is the former name of the last key.
constexpr std::string_view kNewUserDefaults =
    "[EDITDEFAULTS]\rnumericentrymode=1\rautodrop=F\r3dcontrols=0\r256colors=F\rgridcallout=2\r"
    "netaddoninmarkup=f\r[END]\r";

bool isNamed(const CredentialRow& user, std::string_view start) {
  return beginsWithAnyCase(user[fusername], start);
}

/// The list holds the rule's three choices alone, whatever authority the row has now.
std::vector<std::string> authoritiesFor(const CredentialRow& user, const Login& login) {
  const bool isPlantSide =
      isNamed(user, "PLANT") || (!isNamed(user, login.gaccountname) && login.gauthority == "SUPER");
  return words(isPlantSide ? "SUPER STAFF PLANT" : "ADMIN DEALER VIEW");
}

void storeMailSettings(CredentialRow& user, const MailSettings& mail) {
  user.set(fusername2, mail.gusername2);
  user.set(fpassword2, mail.gpassword2);
  user.set(fccemail, mail.gccemail);
  user.set(fbcemail, mail.gbcemail);
  user.set(fsmtp, mail.gsmtp);
  user.set(fsmtpport, mail.gsmtpport);
  user.set(fproxyport, mail.gproxyport);
  user.row().set(fusessl, mail.gusessl);
  user.row().set(femclient, mail.gemclient);
  user.row().set(fclientdir, mail.gclientdir);
}

class UserMaintenance : public Form {
 public:
  explicit UserMaintenance(Session& session)
      : Form(session.caption("Maintain User's - " + properCase(session.login().gaccountname) + " Account")),
        session_(session),
        login_(session.login()),
        own_(settingsTables(session) ? std::nullopt : std::optional(session.open(table, {.buffered = true}))),
        logins_(own_ ? *own_ : settingsTables(session)->rvaccount) {
    setSize(0, 440);
    staysOnTop();
    layOut(Column{
        Across{Width{240, list_}, Space{8}, Grow{details_}},
        Buttons{accept_, add_, setUpEmail_, remove_, cancel_},
    });
    details_.layOut(Fields{{passwordLabel_, password_},
                           {"", passwordAgain_},
                           {"Change Authority", authority_},
                           {"", viewAllQuotes_},
                           {"", viewAllOrders_}});
    setUpList();
    setUpDetails();
    setUpButtons();
    readUsers();
    listUsers(0);
  }

 private:
  void setUpList() {
    list_.named("users").onChange([this] { showUser(); });
    list_.columns(
        {{.heading = "User Name",
          .value = [this](const Row& row) { return upper(userOf(row)[fusername]); },
          .width = fusername.width,
          .editable = true,
          .upperCase = true,
          .store = [this](Row& row, const Value& name) { userOf(row).set(fusername, name.text()); }}});
    list_.onActivate([this] { password_.enter(); }).onKey([this](KeyStroke stroke) {
      if (stroke == Key::Tab) password_.enter();
      return stroke == Key::Tab;
    });
  }

  void setUpDetails() {
    password_.named("password").password().maxLength(kLongestPassword);
    passwordAgain_.named("password again").password().maxLength(kLongestPassword);
    passwordAgain_.placeholder("Type it again").onFocusLost([this] { leavePasswords(); });
    passwordLabel_.onDoubleClick([this] { unlockAdministrator(); });
    authority_.onPick([this] { selected().set(fauthority, authority_.text()); });
    viewAllQuotes_.onChange([this] { selected().row().set(fvaq, viewAllQuotes_.isChecked()); });
    viewAllOrders_.onChange([this] { selected().row().set(fvaw, viewAllOrders_.isChecked()); });
  }

  void setUpButtons() {
    accept_.key(Key::F5).primary().onRun([this] { save(); });
    add_.key(Key::F7).onRun([this] { addUser(); });
    setUpEmail_.key(Key::F8).onRun([this] { setUpEmail(); });
    remove_.key(Key::F9).onRun([this] { removeUser(); });
    cancel_.key(Key::F12).cancels().onRun([this] { cancel(); });
  }

  /// In the order of the tag, which is that of the names as stored.
  void readUsers() {
    for (const Row& row : logins_.rowsBeginning(PRIMARY, login_.gaccountname)) {
      if (beginsWith(row[facctname], login_.gaccountname))
        users_.push_back(CredentialRow::ofLogin(session_.settings(), row));
    }
  }

  CredentialRow& userOf(const Row& row) {
    return *std::ranges::find_if(users_, [&](const CredentialRow& user) { return user.row() == row; });
  }
  CredentialRow& selected() { return users_.at(list_.index()); }

  void listUsers(int index) {
    std::vector<Row> rows;
    for (const CredentialRow& user : users_) rows.push_back(user.row());
    list_.setRows(std::move(rows));
    list_.setIndex(std::min(index, list_.rowCount() - 1));
    showUser();
  }

  void showUser() {
    details_.enabled(!users_.empty());
    setLocked(users_.empty() || isNamed(selected(), "SYSADMIN"));
    if (users_.empty()) return;

    // Mends: a login password is stored as a one-way hash, which cannot be shown and which, written back from
    // the entries, would become the password itself. The entries take a new one, and left empty keep the old.
    const CredentialRow& user = selected();
    password_.setText("");
    passwordAgain_.setText("");
    authority_.choices(authoritiesFor(user, login_)).setText(user[fauthority]);
    // The other authorities see every order in any case.
    const bool isLimited = sameAsOneOf(user[fauthority], {"DEALER", "VIEW"});
    viewAllQuotes_.enabled(isLimited).setChecked(isLimited && user.row()[fvaq]);
    viewAllOrders_.enabled(isLimited).setChecked(isLimited && user.row()[fvaw]);
  }

  void setLocked(bool locked) {
    password_.readOnly(locked);
    passwordAgain_.readOnly(locked);
    authority_.enabled(!locked);
    setUpEmail_.enabled(!locked);
    remove_.enabled(!locked);
  }

  void unlockAdministrator() {
    if (!password_.isReadOnly() || upper(selected()[fusername]) != "SYSADMIN") return;
    if (!selected().hasPassword(qpass(session_)))
      return session_.prompts().tell("", "Incorrect Password", Icon::None);
    setLocked(false);
    password_.focus();
  }

  /// False when the two entries differ.
  bool takePassword() {
    if (users_.empty()) return true;
    if (password_.text() != passwordAgain_.text()) return false;
    if (!isBlank(password_.text())) selected().set(fpassword, password_.text());
    return true;
  }

  void leavePasswords() {
    if (takePassword()) return;
    session_.prompts().tell(" Sorry!", kPasswordsDiffer, Icon::Warning);
    password_.focus();
  }

  void addUser() {
    CredentialRow& user = users_.emplace_back(CredentialRow::ofLogin(session_.settings(), logins_.append()));
    user.row().set(facctname, login_.gaccountname);
    user.row().set(fdefaults, kNewUserDefaults);
    user.set(fauthority, login_.gauthority == "SUPER" ? "PLANT" : "VIEW");
    listUsers(list_.rowCount());
    list_.focus();
  }

  void removeUser() {
    Prompts& prompts = session_.prompts();
    const std::string name = selected()[fusername];
    const bool isPlantsOwn = session_.database().gplantdatabase && isNamed(selected(), "PLANT");
    if (isPlantsOwn || isNamed(selected(), login_.gaccountname))
      return prompts.tell(" Sorry!", "You cannot delete the Primary Account \"" + name + "\"\r\r");
    if (!prompts.confirm(" Are You Sure?", "Delete " + name + "?\r\r", Answer::No)) return;

    const int index = list_.index();
    selected().row().remove();
    list_.setRows({});
    users_.erase(users_.begin() + index);
    listUsers(index);
    list_.focus();
  }

  void setUpEmail() {
    MailSettings mail = mailSettingsOf(selected());
    comsetupemail(session_, mail);
    storeMailSettings(selected(), mail);
  }

  void save() {
    if (!takePassword()) {
      session_.prompts().confirm(" Sorry!", kPasswordsDiffer);
      return;
    }
    for (CredentialRow& user : users_) user.protect();
    if (own_) {
      // Mends: the dialog's own opening closes with it, so what a failed commit left pending would be lost
      // unseen; this is told and the dialog stays.
      if (!saveOrTell(session_, logins_)) return;
    } else {
      // What this could not store stays pending in the opening of "Data Entry Settings", whose Done stores
      // it or tells why it cannot.
      static_cast<void>(logins_.commit());
    }
    reloadOwnValues();
    close();
  }

  /// Drops every pending change of the logins, which leaves no user name in plain text for "Data Entry
  /// Settings" to store later.
  void cancel() {
    logins_.revert();
    reloadOwnValues();
    close();
  }

  void reloadOwnValues() {
    if (const auto self = currentLogin(session_, logins_)) takeMailAndRights(login_, *self);
  }

  Session& session_;
  Login& login_;

  /// Where "Data Entry Settings" is not open, the dialog opens the logins itself.
  std::optional<Table> own_;
  Table& logins_;

  /// As listed. Each remembers whether it is plain, which its authority no longer tells once it is edited.
  std::vector<CredentialRow> users_;
  DataGrid list_;
  Panel details_;
  Label passwordLabel_{"Change Password", TextStyle::Caption};
  TextBox password_;
  TextBox passwordAgain_;
  DropDown authority_;
  CheckBox viewAllQuotes_{"View All Quotes"};
  CheckBox viewAllOrders_{"View All W/O's"};
  Button accept_{"[F5]  Accept"};
  Button add_{"[F7]  Add"};
  Button setUpEmail_{"[F8]  Setup Email"};
  Button remove_{"[F9]  Remove"};
  Button cancel_{"[F12]  Cancel"};
};

}  // namespace

bool mayMaintainUsers(Session& session) {
  const Login& login = session.login();
  if (login.gquotesonly) return false;
  if (sameText(login.gauthority, "SUPER")) return true;
  if (!sameText(login.gauthority, "ADMIN")) return false;
  return session.database().gplantdatabase || compassesrestrictions(session, "@USERS");
}

void comeditusers(Session& session) {
  if (mayMaintainUsers(session)) UserMaintenance(session).run();
}

}  // namespace rvde
