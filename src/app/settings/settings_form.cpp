#include "app/settings/settings_form.h"

#include "app/login/sign_in.h"
#include "app/settings/credential_maintenance.h"
#include "app/settings/database_location.h"
#include "app/settings/default_selections.h"
#include "app/settings/program_update.h"
#include "app/settings/saving.h"
#include "app/settings/user_defaults_pane.h"
#include "app/settings/user_maintenance.h"
#include "dealers/settings_tables.h"
#include "dealers/ui/dealer_search.h"
#include "platform/base/on_leaving.h"
#include "price_books/ui/markup_editor.h"
#include "pricing/restrictions.h"
#include "schema/accounts.h"
#include "schema/kes.h"
#include "session/counters.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/key_code.h"
#include "session/preferences.h"
#include "session/session.h"
#include "session/work_in_hand.h"
#include "widgets/small_dialogs.h"

namespace rvde {
namespace {

using namespace forms;

constexpr int kYes = 1;
constexpr int kNo = 2;

template <class Value>
void takeIfSaid(std::optional<Value>& shown, const std::optional<Value>& said) {
  if (said) shown = said;
}

/// One line of the memo, read as the login reads it, over what the lines before it showed.
void showLine(UserDefaults& shown, const std::string& line) {
  const UserDefaults said = readUserDefaults("[EDITDEFAULTS]\r" + line);
  if (containsAnyCase(line, "SEEMSLIKEALOT")) {
    shown.seemslikealot = said.seemslikealot;
    return;
  }
  if (said.numericentrymode) {
    if (sameAsOneOf(upper(trim(textAfter(line, "="))), {"1", "16", "10"})) {
      shown.numericentrymode = said.numericentrymode;
    }
    return;
  }
  takeIfSaid(shown.autodrop, said.autodrop);
  takeIfSaid(shown.printpictures, said.printpictures);
  takeIfSaid(shown.printsubunits, said.printsubunits);
  takeIfSaid(shown.printtotalonly, said.printtotalonly);
  takeIfSaid(shown.printavenfrc, said.printavenfrc);
  takeIfSaid(shown.netaddoninmarkup, said.netaddoninmarkup);
  takeIfSaid(shown.controlstyle, said.controlstyle);
  takeIfSaid(shown.gridcallout, said.gridcallout);
  takeIfSaid(shown.defaultmeasuretype, said.defaultmeasuretype);
}

/// The memo as the dialog shows it: each line sets its control in turn, so a later line with an unknown entry
/// mode leaves the mode of an earlier one, and a later empty threshold clears an earlier one.
UserDefaults storedDefaults(const Session& session) {
  const std::optional<CredentialRow> user = currentLogin(session, session.table(rvaccount::table));
  if (!user) return {};
  UserDefaults shown;
  bool inSection = false;
  for (const std::string& line : memoLines(user->row()[rvaccount::fdefaults])) {
    if (containsAnyCase(line, "EDITDEFAULTS")) {
      inSection = true;
    } else if (trimmedView(line).starts_with('[')) {
      inSection = false;
    } else if (inSection) {
      showLine(shown, line);
    }
  }
  return shown;
}

/// A row that another workstation has locked stays as it is: this choice is only shown.
void storeEdtChoice(const Session& session, const Table& kes, int choice) {
  try {
    Row settings = kesRow(kes);
    if (settings[kes::fuser] != choice) settings.set(kes::fuser, choice);
  } catch (const TableError& fault) {
    session.prompts().log(fault.what());
  }
}

int readEdtChoice(const Session& session) {
  const Table kes = openKes(session);
  const int choice = kesRow(kes)[kes::fuser] == kYes ? kYes : kNo;
  storeEdtChoice(session, kes, choice);
  return choice;
}

class SettingsForm : public Form {
 public:
  SettingsForm(Session& session, std::optional<SettingsTables>& tables)
      : Form(session.caption("Data Entry Settings")),
        session_(session),
        tables_(tables),
        login_(session.login()),
        // Its hidden entries count in the dialog's own gdccount, from none at every opening.
        gate_(
            session, [&session] { return fastpass(session); }, KeyCodeGate::Count::OwnCount),
        defaults_(session, storedDefaults(session)) {
    layOut(Column{
        Across{accountLabel_, nameLabel_, account_, Space{}},
        defaults_,
        Group{"This Account", Fields{{"Require Passwords When First Entering the Program:", passwords_},
                                     {"Allow EDT Orders from Sub-Accounts", allowEdt_}}},
        Buttons{done_, updates_, users_, selections_, database_, dealers_, markUp_, cancel_},
    });
    account_.named("account name").readOnly().tabStop(false).width(16).setText(login_.gaccountname);
    showPasswordRequirement();
    allowEdt_.across().enabled(false).setChoice(readEdtChoice(session));
    setUpButtons();
    setUpHiddenEntries();
    applyRights();
  }

  AfterSettings result() const { return result_; }
  bool wantsUpdate() const { return wantsUpdate_; }

 private:
  void setUpButtons() {
    done_.key(Key::F2).accessKey('D').primary().onRun([this] { finish(); });
    updates_.key(Key::F3).accessKey('p').onRun([this] { askForUpdate(); });
    users_.key(Key::F4).accessKey('U').onRun([this] { comeditusers(session_); });
    selections_.key(Key::F5).accessKey('f').onRun([this] { comselectdefaults(session_); });
    // The tables stay held while the database dialog runs: cancelled, it leaves this dialog going on, and
    // Done still stores what is pending. Its upkeep, which needs the files to itself, has them released
    // first.
    database_.key(Key::F6).accessKey('a').onRun([this] {
      result_ = AfterSettings::EndProgram;
      compdbpath(session_);
    });
    dealers_.key(Key::F8).accessKey('e').onRun(
        [this] { combrowdlr2(session_, "", [](const Row&) { return true; }); });
    markUp_.key(Key::F11).accessKey('M').onRun([this] { commarkup(session_); });
    cancel_.key(Key::F12).accessKey('C').cancels().onRun([this] { close(); });
  }

  /// Every user is asked for the Key Code, and the code alone opens the maintenance. The choice shown for
  /// the password requirement stays as it was, and Done stores it over what the maintenance stored.
  void setUpHiddenEntries() {
    accountLabel_.onDoubleClick([this] {
      if (gate_.doubleClicked()) passcrypt(session_);
    });
    nameLabel_.onDoubleClick([this] {
      if (gate_.doubleClicked(KeyCodeGate::AtPlant::ThirdDoubleClick)) ftpcrypt(session_);
    });
  }

  void applyRights() {
    if (login_.authorityIn("ADMIN") && !session_.database().gplantdatabase) {
      hideRestrictedAreas();
    } else if (login_.authorityIn("STAFF DEALER") || login_.authorityIn("PLANT VIEW")) {
      passwords_.enabled(false);
      for (Button* button : {&users_, &markUp_, &database_, &dealers_, &selections_}) button->enabled(false);
    }
    const bool ownsProgram = session_.installation().gdataconnectiontype == DataConnection::LocalRoot;
    updates_.enabled(login_.authorityIn("ADMIN DEALER") && ownsProgram);

    // A user who only quotes gains these whatever the authority.
    if (login_.gquotesonly) {
      for (Button* button : {&updates_, &dealers_, &database_, &selections_}) button->enabled(true);
      markUp_.enabled(false);
    }
    // User maintenance opens only for those who may keep the users, so the button offers it to no one else.
    users_.enabled(mayMaintainUsers(session_));
  }

  void hideRestrictedAreas() {
    users_.visible(compassesrestrictions(session_, "@USERS"));
    passwords_.enabled(users_.isVisible());
    markUp_.visible(compassesrestrictions(session_, "@MARKUPS"));
    dealers_.visible(compassesrestrictions(session_, "@DEALERS"));
    selections_.visible(compassesrestrictions(session_, "@DEFAULTS"));
  }

  void showPasswordRequirement() {
    const auto account = session_.table(rvdeini::table).find(rvdeini::FDEALERNO, login_.gaccountname);
    if (account) login_.gusepasswords = passwordsRequired(session_.settings(), *account);
    passwords_.across().setChoice(!account || login_.gusepasswords ? kYes : kNo);
  }

  void finish() {
    // The EDT choice is stored first: it is written before the commits whichever way they end.
    storeEdtChoice(session_, openKes(session_), allowEdt_.choice());
    session_.database().gallowedt = allowEdt_.choice();
    // Mends: ending the program as though saved would lose, unseen, the defaults and the password requirement
    // that another workstation's lock kept from being stored; so this is told and the dialog stays.
    if (!saveDefaults() || !savePasswordRequirement()) return;
    result_ = AfterSettings::EndProgram;
    close();
  }

  /// Commits also what the login maintenance left pending in the shared opening.
  bool saveDefaults() const {
    std::optional<Table> own;
    Table& logins =
        tables_ ? tables_->rvaccount : own.emplace(session_.open(rvaccount::table, {.buffered = true}));
    std::optional<CredentialRow> user = currentLogin(session_, logins);
    if (!user) return true;
    const UserDefaults chosen = defaults_.chosen();
    user->row().set(rvaccount::fdefaults, userDefaultsMemo(chosen));
    if (!saveOrTell(session_, logins)) return false;
    session_.preferences().gseemslikealot = Preferences::gseemslikealotsystemsetting;
    userdefaults(session_, chosen);
    return true;
  }

  /// Commits the settings that this dialog and the ones it opened left pending in the shared opening.
  bool savePasswordRequirement() const {
    std::optional<Table> own;
    Table& accounts =
        tables_ ? tables_->rvdeini : own.emplace(session_.open(rvdeini::table, {.buffered = true}));
    std::optional<Row> account = accounts.find(rvdeini::FDEALERNO, login_.gaccountname);
    if (account) setPasswordsRequired(session_.settings(), *account, passwords_.choice() == kYes);
    if (!saveOrTell(session_, accounts)) return false;
    login_.gusepasswords = passwordsRequired(session_.settings(), accounts, login_.gaccountname);
    return true;
  }

  void askForUpdate() {
    if (!userWantsUpdate(session_)) return;
    result_ = AfterSettings::EndProgram;
    wantsUpdate_ = true;
    close();
  }

  Session& session_;
  std::optional<SettingsTables>& tables_;
  Login& login_;
  KeyCodeGate gate_;
  AfterSettings result_ = AfterSettings::GoOn;
  bool wantsUpdate_ = false;
  Label accountLabel_{"Account", TextStyle::Caption};
  Label nameLabel_{"Name:", TextStyle::Caption};
  TextBox account_;
  UserDefaultsPane defaults_;
  RadioGroup passwords_{" Yes", " No"};
  RadioGroup allowEdt_{" Yes", " No"};
  Button done_{"[F2]   Done"};
  Button updates_{"[F3]   Updates"};
  Button users_{"[F4]   User's"};
  Button selections_{"[F5]   Defaults"};
  Button database_{"[F6]   Database"};
  Button dealers_{"[F8]   Dealer's"};
  Button markUp_{"[F11]   Mark Up"};
  Button cancel_{"[F12]   Cancel"};
};

}  // namespace

AfterSettings comdesetup(Session& session) {
  session.work().gsysedit = true;
  const OnLeaving endMaintenance([&] { session.work().gsysedit = false; });
  // Cancel closes them, which drops whatever the dialogs left pending.
  std::optional<SettingsTables> tables;
  tables.emplace(session, [&tables] { tables.reset(); });
  SettingsForm form(session, tables);
  form.run();
  if (form.wantsUpdate()) runProgramUpdate(session);
  return form.result();
}

}  // namespace rvde
