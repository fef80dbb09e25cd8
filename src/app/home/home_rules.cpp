#include "app/home/home_rules.h"

#include "app/login/sign_in.h"
#include "app/start_up/database_choice.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "pricing/restrictions.h"
#include "schema/accounts.h"
#include "schema/kes.h"
#include "schema/kxdlr.h"
#include "session/counters.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/session.h"
#include "widgets/small_dialogs.h"

namespace rvde {
namespace {

/// Only a plant grants special pricing, so a dealer's database must not keep it.
void updatefspcpricesetting(const Session& session) {
  const Login& login = session.login();
  const Settings& settings = session.settings();
  if (!login.isDealerSide() || settings.occursInList(kInHouseAccounts, login.gaccountname)) return;

  const Table& dealers = session.table(kxdlr::table);
  std::optional<Row> own = dealers.find(kxdlr::FDEALERNO, login.gaccountname);
  if (!own) return;
  if (!(*own)[kxdlr::fspcprice] && !settings.occursInList(kNoSpecialPricingAccounts, login.gaccountname))
    return;
  for (Row& dealer : dealers.rows()) {
    if (dealer != *own && dealer[kxdlr::fspcprice]) dealer.set(kxdlr::fspcprice, false);
  }
  // Last, since it is what calls for the reset again when a row was locked.
  if ((*own)[kxdlr::fspcprice]) own->set(kxdlr::fspcprice, false);
}

/// A "%" keeps the conversion of old credentials away from the stored passwords, so it alone stays.
void clearDatabaseKind(const Session& session) {
  const Table kes = openKes(session);
  Row settings = kesRow(kes);
  const std::string_view kept = contains(settings[kes::fdatadir], "%") ? "%" : "";
  if (settings[kes::fdatadir] != kept) settings.set(kes::fdatadir, kept);
}

/// A row that another workstation has locked must not keep this user out: the next start tries again.
void tidyIfPossible(const Session& session, void (*tidy)(const Session&)) {
  try {
    tidy(session);
  } catch (const TableError& fault) {
    session.prompts().log(fault.what());
  }
}

/// The other database is asked for the user as the login asks for him.
// Mends: a database converted from the earlier form keeps its login rows in clear, as the conversion writes
// them; asked by his protected name alone, it would refuse every one of its users the switch.
bool admitsUser(const Session& session, const std::filesystem::path& dataDirectory) {
  const std::filesystem::path file = dataDirectory / rvaccount::table.name;
  if (!Table::exists(file)) return false;
  const Table logins = Table::open(file);
  const std::optional<CredentialRow> user = currentLogin(session, logins);
  return user && (!session.login().gusepasswords || user->hasPassword(session.login().gpassword));
}

void offerToLogOff(const Session& session, const std::string& target) {
  const std::string question =
      "Could not log on to the " + target +
      ".\r\r"
      "You must exit Order Entry and manually log on with a valid Account, User Name and Password.\r\r"
      "You can eliminate this requirement by ensuring your Account, User Name and Password are the same for "
      "both the Primary and Local Database.\r\r"
      "Do you want to exit the Order Entry Program so you can log on to the " +
      target + "?\r\r";
  if (session.prompts().confirm("Log Off", question, Answer::No, Icon::Information)) session.endProgram();
}

}  // namespace

void prepareForUser(const Session& session) {
  Database& database = session.database();
  Login& login = session.login();
  if (!database.isPlantOrSecondFirm() &&
      session.settings().occursInList(kRepricedQuoteAccounts, login.gaccountname)) {
    database.gupdatediscountchanges = true;
  }
  if (!database.gplantdatabase) tidyIfPossible(session, updatefspcpricesetting);
  if (session.hasTable(usepbd::table))
    login.gapplypricingbreakdown =
        session.open(usepbd::table).find(usepbd::FID, login.gaccountname).has_value();
  if (database.isDealer()) tidyIfPossible(session, clearDatabaseKind);
}

std::string homeCaption(const Session& session) {
  const Login& login = session.login();
  if (login.isDealerSide()) return session.caption(" " + properCase(login.gdealername));
  return session.caption(" Staff Data Entry & Maintenance - " + properCase(login.gusername));
}

bool switcheddatabase(Session& session, std::string_view selection) {
  if (selection.empty()) return false;
  const Installation& installation = session.installation();
  // The box names the database in use, and the switch goes to the other one.
  const bool toPrimary = containsAnyCase(selection, "local");
  if (!toPrimary && !containsAnyCase(selection, "primary")) return false;
  const std::string target = toPrimary ? "Primary Database" : "Local Database";
  if (!admitsUser(session, toPrimary ? installation.gsysdatadir : installation.gsyslocaldir)) {
    offerToLogOff(session, target);
    return false;
  }
  switchDatabase(session, toPrimary ? WhichDatabase::Primary : WhichDatabase::Local);
  return true;
}

void switchFromDatabaseBox(Session& session) {
  Installation& installation = session.installation();
  const std::string selection = installation.gdatadirsel;
  // The box reads "Primary Database" with a capital, and "primary" is looked for in any case.
  if (containsAnyCase(selection, "primary") && !installation.gsyslocaldir.empty()) {
    if (switcheddatabase(session, selection)) installation.gdatadirsel = "Local Database";
  } else if (!installation.gsysdatadir.empty()) {
    if (switcheddatabase(session, selection)) installation.gdatadirsel = "Primary Database";
  }
}

void unlockRestrictions(Session& session) {
  const auto tell = [&](const char* text) { session.prompts().tell("Unlock Restrictions", text); };
  const std::filesystem::path permit = session.gdatadir() / "resp.txt";
  if (!fileExists(permit)) return;
  try {
    readFile(permit);
  } catch (const FileError&) {
    return tell("Could not find a an editing restriction Key Code.");
  }

  const std::string code = trim(fastpass(session));
  // Mends: a brace ends the code early, so "}" alone would be taken as an empty code and lift every
  // restriction of an account that has no unlock code.
  const bool isCode = !code.empty() && !contains(code, "}");
  tell(isCode && compassesrestrictions(session, "@ACODE{" + code + "}")
           ? "Edit restrictions have been successfully unlocked"
           : "Unable to unlock editing restrictions. \r\rPlease try your Keycode again");
}

}  // namespace rvde
