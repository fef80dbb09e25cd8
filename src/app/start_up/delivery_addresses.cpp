#include "app/start_up/delivery_addresses.h"

#include <algorithm>

#include "app/start_up/update_files.h"
#include "platform/base/text.h"
#include "schema/accounts.h"
#include "schema/dealer_lists.h"
#include "schema/kxdlr.h"
#include "session/data_directory.h"
#include "session/database.h"
#include "session/session.h"
#include "session/settings.h"

namespace rvde {
namespace {

constexpr std::string_view kUpdateFile = "xxdelivfee";

/// The dealer group whose installation ships every account's orders to the group's own address.
constexpr AccountList kShipToGroup{"gshiptogroupaccounts",
                                   "VORHAND, VORH009, VORH013, VORH014, VORH015, VORH017"};

/// The installation's account must be one of the group exactly, letter case and all.
bool isOfShipToGroup(const Settings& settings, std::string_view account) {
  return std::ranges::any_of(settings[kShipToGroup],
                             [&](const std::string& listed) { return sameText(account, listed); });
}

void rebuildExemptions(Session& session) {
  const Table& dealers = session.table(kxdlr::table);
  const std::string account = upper(installationAccount(session.table(rvaccount::table).rows()));
  // Read whole before anything is emptied, so that a damaged file costs no address.
  const Table update = session.data().open(kUpdateFile);
  const std::vector<Row> addresses = update.rows(nodelivfee::FDEALERNO).toVector();

  session.data().close(nodelivfee::table.name);
  Table exemptions = session.open(nodelivfee::table, {.buffered = true, .exclusive = true});
  exemptions.zap();
  for (const Row& address : addresses) {
    if (upper(trim(address[nodelivfee::fdealerno])) == account) exemptions.append(address);
  }
  // The dealers in stored order: the exemptions are read by their tag, so the order they are stored in is
  // for nobody but the eye.
  for (const Row& dealer : dealers.rows()) {
    const std::string number = trim(dealer[kxdlr::fdealerno]);
    // Mends: a sub-account such as ACME2 begins with the account ACME; skipped here as the account, and not
    // taken as the account's own above, where numbers are equal whole, it would lose all its addresses.
    if (number == account) continue;
    for (const Row& address : addresses) {
      if (trim(address[nodelivfee::fdealerno]) == number) exemptions.append(address);
    }
  }
  commitOrThrow(exemptions);
}

}  // namespace

void validatenodelivfee(Session& session) {
  if (session.database().isPlantOrSecondFirm() || !session.data().has(kUpdateFile)) return;
  rebuildExemptions(session);
  purgeUpdateFile(session, kUpdateFile);
}

void fixvorhandshiptoaddresses(Session& session) {
  if (!session.database().isDealer()) return;
  const std::string account = installationAccount(session.table(rvaccount::table).rows(rvaccount::PRIMARY));
  if (!isOfShipToGroup(session.settings(), account)) return;

  Table dealers = session.open(kxdlr::table, {.buffered = true});
  const std::optional<Row> own = dealers.find(kxdlr::FDEALERNO, account);
  if (!own) return;
  for (Row& dealer : dealers.rows()) {
    if (trim(dealer[kxdlr::fdealerno]) == account) continue;
    dealer.set(kxdlr::fshiptodlr, true);
    for (const TextField& field : kDealerShipToFields) dealer.copyField(field, *own);
  }
  commitOrThrow(dealers);
}

}  // namespace rvde
