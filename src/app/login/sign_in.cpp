#include "app/login/sign_in.h"

#include "deferred_screens/screen_delivery.h"
#include "platform/base/number_text.h"
#include "pricing/discount_upkeep.h"
#include "pricing/restrictions.h"
#include "schema/accounts.h"
#include "schema/kxdlr.h"
#include "session/database.h"
#include "session/preferences.h"
#include "session/session.h"
#include "session/user_defaults.h"
#include "store/edt_region.h"

namespace rvde {
namespace {

std::optional<Row> dealerOfAccount(const Session& session) {
  return session.table(kxdlr::table).find(kxdlr::FDEALERNO, session.login().gaccountname);
}

std::optional<CredentialRow> currentLogin(const Session& session) {
  return currentLogin(session, session.table(rvaccount::table));
}

/// The entries that are wrong, as the message lists them.
std::string badEntriesOf(const Session& session, const LoginAttempt& attempt) {
  std::string bad;
  if (!validateaccountname(session, attempt.account)) bad += "Account Name, ";
  if (!validateusername(session, attempt.user)) bad += " User Name, ";
  if (!validatepassword(session, attempt.password) && session.login().gusepasswords) bad += " Password, ";
  return bad;
}

std::string authorityOf(const Session& session, const CredentialRow& user) {
  if (const std::string authority = user[rvaccount::fauthority]; !authority.empty()) return authority;
  session.prompts().tell("Sorry!",
                         "Could not identify an Authority Level. The system will use the\r"
                         "default View Only authority level.\r\r"
                         "You can update the authority level for this user in the\r"
                         "\"Settings - Users\" option.\r\r",
                         Icon::Warning);
  return "VIEW";
}

/// A dealer's user needs the dealer's row, and the plant's staff do not.
bool takeDealer(const Session& session) {
  Login& login = session.login();
  const std::optional<Row> dealer = dealerOfAccount(session);
  if (dealer) login.gdealeraccessrestrictions = trim((*dealer)[kxdlr::rc]);
  if (!login.isDealerSide()) return true;
  if (!dealer) {
    session.prompts().tell(" Sorry!",
                           "Cannot locate the Account " + login.gaccountname +
                               " in the Dealer File!\r\r"
                               "There must be one Dealer Record in the Dealer File for\r"
                               "each Account Name.\r\r"
                               "Please contact The Quellmont Window Company\r"
                               "for assistance.\r",
                           Icon::Warning);
    login.gauthority.clear();
    return false;
  }
  login.gdealername = trim((*dealer)[kxdlr::fcompany]);
  login.gdealerno = trim((*dealer)[kxdlr::fdealerno]);
  login.gisdealercustomer = containsAnyCase((*dealer)[kxdlr::fwpsubacct], "C");
  return true;
}

void settheme(const Session& session, Row& user) {
  const Decimal colour = val(user[rvaccount::fthemes]);
  session.preferences().gcadbackgroundcolor = colour.toInt();
  if (colour <= 0 && user[rvaccount::fthemes] != "0") user.set(rvaccount::fthemes, "0");
}

/// A password kept as older versions kept it is hashed once this user has shown it. A row that another
/// workstation holds is hashed at a later login.
// Mends: a password that the start could not hash (its row held by another workstation, or its authority
// unreadable) would stay protected the reversible way, readable by anyone with the key phrase kept beside the
// tables; the login, which has just checked it, is the one other moment that can store its one-way hash.
void hashOldPassword(const Session& session, CredentialRow& user, std::string_view password) {
  if (!user.awaitsPasswordHash() || !user.hasPassword(password)) return;
  try {
    user.storePasswordHash(password);
  } catch (const TableError& fault) {
    session.prompts().log(fault.what());
  }
}

/// Each of these runs at every login, so one that meets a locked row can wait for the next.
void runFollowUps(Session& session, Row& user) {
  const std::function<void()> followUps[] = {
      [&] {
        if (!session.database().gplantdatabase) setedtregion(session);
      },
      [&] { validatesubaccountdiscounts(session, session.login().gaccountname); },
      [&] { updatedeferredscreendeliverycharges(session); },
      [&] { compassesrestrictions(session, "@MARKFORM"); },
      [&] { settheme(session, user); },
  };
  for (const auto& followUp : followUps) {
    try {
      followUp();
    } catch (const TableError& fault) {
      session.prompts().log(fault.what());
    }
  }
}

}  // namespace

OnlyLogin checkforsingleaccount(const Session& session) {
  const std::vector<Row> logins = session.table(rvaccount::table).rows().toVector();
  if (logins.empty()) return {};
  const std::string account = upper(trim(logins[0][rvaccount::facctname]));
  // A row "has" the first row's name when its own begins with it. This only offers the name: the account and
  // user checks still take whole names, so a user of ACMEWEST cannot sign in under ACME.
  for (const Row& login : logins) {
    if (!upper(trim(login[rvaccount::facctname])).starts_with(account)) return {};
  }
  if (logins.size() > 1) return {account, ""};
  return {account, CredentialRow::ofLogin(session.settings(), logins[0])[rvaccount::fusername]};
}

bool validateaccountname(const Session& session, std::string_view name) {
  Login& login = session.login();
  const std::string account = trim(name);
  const auto isOfAccount = [&](const Row& row) { return trim(row[rvaccount::facctname]) == account; };
  const Rows users = session.table(rvaccount::table).rowsBeginning(rvaccount::PRIMARY, account);
  const bool isKnown = !account.empty() && !users.where(isOfAccount).empty();
  login.gaccountname = isKnown ? account : "";
  login.gusepasswords =
      !isKnown || passwordsRequired(session.settings(), session.table(rvdeini::table), account);
  if (isKnown && session.database().gplantdatabase) {
    if (const auto dealer = dealerOfAccount(session))
      session.database().gplantcode = (*dealer)[kxdlr::fplantcode];
  }
  return isKnown;
}

bool validateusername(const Session& session, std::string_view name) {
  session.login().gusername = trim(name);
  if (currentLogin(session)) return true;
  session.login().gusername.clear();
  return false;
}

bool validatepassword(const Session& session, std::string_view password) {
  const std::optional<CredentialRow> user = currentLogin(session);
  if (!user) return false;
  session.login().gpassword = trim(password);
  return !session.login().gusepasswords || user->hasPassword(password);
}

std::optional<CredentialRow> currentLogin(const Session& session, const Table& logins) {
  const Login& login = session.login();
  return CredentialRow::findLogin(session.settings(), logins, login.gaccountname, login.gusername);
}

MailSettings mailSettingsOf(const CredentialRow& user) {
  using namespace rvaccount;
  return {.gusername2 = user[fusername2],
          .gpassword2 = user[fpassword2],
          .gccemail = user[fccemail],
          .gbcemail = user[fbcemail],
          .gsmtp = user[fsmtp],
          .gsmtpport = user[fsmtpport],
          .gusessl = user.row()[fusessl],
          .gproxyport = user[fproxyport],
          .gemclient = upper(trim(user.row()[femclient])),
          // Capitals name the same folder: the program is looked for in any letter case.
          .gclientdir = upper(trim(user.row()[fclientdir]))};
}

void takeMailAndRights(Login& login, const CredentialRow& user) {
  login.mail = mailSettingsOf(user);
  login.gviewallquotes = user.row()[rvaccount::fvaq];
  login.gviewallwos = user.row()[rvaccount::fvaw];
}

bool signIn(Session& session, const LoginAttempt& attempt) {
  Login& login = session.login();
  login = {};
  if (const std::string bad = badEntriesOf(session, attempt); !bad.empty()) {
    session.prompts().tell("Sorry!", "Invalid Logon!. Please verify the " + bad + " and re-enter.",
                           Icon::Warning);
    return false;
  }

  CredentialRow user = currentLogin(session).value();
  hashOldPassword(session, user, attempt.password);
  takeMailAndRights(login, user);
  login.gauthority = authorityOf(session, user);
  login.gvalidlogin = takeDealer(session);
  userdefaults(session, readUserDefaults(user.row()[rvaccount::fdefaults]));
  if (login.gvalidlogin) runFollowUps(session, user.row());
  return true;
}

}  // namespace rvde
