#include "store/credential_migration.h"

#include "platform/base/text.h"
#include "schema/accounts.h"
#include "schema/kes.h"
#include "schema/kxdlr.h"
#include "session/counters.h"
#include "session/credentials.h"
#include "session/database.h"
#include "session/session.h"
#include "store/edt_region.h"

namespace rvde {
namespace {

constexpr TextSetting kRecalledSettingsAccount{"grecalledsettingsaccount"};
constexpr std::string_view kSkipMarker = "%";

/// A login of the earlier form is told by its authority, which no word of the list holds in any letter case;
/// an empty one is of that form too.
bool isOfEarlierForm(const Row& login) {
  return !occursInAnyCase(trim(login[rvaccount::fauthority]), "SUPER,STAFF,PLANT,ADMIN,DEALER,VIEW");
}

/// Each row of the earlier form is read once and stored plain but for its passwords. Nobody could log in with
/// a row that has no name or no authority, so what cannot be read of those is filled in. The earlier form
/// left the copy and blind-copy addresses in clear, so they are kept as they are stored.
void completeLogins(const Session& session, const Table& logins) {
  for (Row& row : logins.rows()) {
    if (!isOfEarlierForm(row)) continue;
    const std::string copyTo = row[rvaccount::fccemail];
    const std::string blindCopyTo = row[rvaccount::fbcemail];
    CredentialRow login = CredentialRow::ofLogin(session.settings(), row);
    login.openUp();
    login.row().set(rvaccount::fccemail, copyTo);
    login.row().set(rvaccount::fbcemail, blindCopyTo);
    if (isBlank(login.row()[rvaccount::fusername]))
      login.row().set(rvaccount::fusername, upper(trim(row[rvaccount::facctname])));
    if (isBlank(login.row()[rvaccount::fauthority])) {
      login.row().set(rvaccount::fauthority, session.database().gplantdatabase ? "SUPER" : "ADMIN");
    }
  }
}

// Settles: the installation's account is that of the first login in the order of the user names as they are
// stored (tag FUSERNAME), also under the skip marker, where the names stay protected and their protected
// order counts, not the order of the names they stand for.
std::string accountOfFirstUserName(const Table& logins) {
  const std::optional<Row> first = logins.rows(rvaccount::FUSERNAME).first();
  return first ? trim((*first)[rvaccount::facctname]) : "";
}

void recallVorhSettings(const Settings& settings, const Table& accountSettings) {
  const std::string account = settings[kRecalledSettingsAccount];
  if (account.empty()) return;
  for (Row& row : accountSettings.rows().includingDeleted()) {
    if (!row.isDeleted() || !containsAnyCase(row[rvdeini::fdealerno], "VORH")) continue;
    row.set(rvdeini::fdealerno, account);
    row.recall();
  }
}

void convert(Session& session, bool keepsCredentials) {
  const Settings& settings = session.settings();
  const Table logins = session.open(rvaccount::table);
  const Table accountSettings = session.open(rvdeini::table);

  if (!keepsCredentials) completeLogins(session, logins);
  const std::string account = accountOfFirstUserName(logins);
  if (beginsWith(account, "VORH")) recallVorhSettings(settings, accountSettings);
  if (keepsCredentials) return resetEdtSettings(session, nullptr);

  for (Row& row : accountSettings.rows())
    setPasswordsRequired(settings, row, sameTextAnyCase(account, "PLANT"));
  const std::optional<Row> dealer = session.open(kxdlr::table).find(kxdlr::FDEALERNO, account);
  const FtpAccount ftp = ftpAccountOfZip(settings, dealer ? (*dealer)[kxdlr::fzip] : "");
  resetEdtSettings(session, &ftp);
}

void recordConversion(const Session& session) {
  Table table = openKes(session);
  Row system = kesRow(table);
  table.update(system, [](Row& fresh) {
    fresh.set(kes::fdatadir, withoutChars(fresh[kes::fdatadir], kSkipMarker));
    fresh.set(kes::fconfig, false);
  });
}

}  // namespace

void removecrypt(Session& session) {
  const Row system = kesRow(openKes(session));
  if (!system.has(kes::fconfig) || !system[kes::fconfig]) return;
  try {
    convert(session, contains(system[kes::fdatadir], kSkipMarker));
    recordConversion(session);
  } catch (const TableError& fault) {
    session.prompts().log(fault.what());
  }
}

}  // namespace rvde
