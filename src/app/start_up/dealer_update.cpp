#include "app/start_up/dealer_update.h"

#include "app/start_up/update_files.h"
#include "platform/base/text.h"
#include "pricing/series.h"
#include "schema/accounts.h"
#include "schema/kes.h"
#include "schema/kxdlr.h"
#include "session/counters.h"
#include "session/credentials.h"
#include "session/data_directory.h"
#include "session/database.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr std::string_view kUpdateFile = "xdlr";
constexpr std::string_view kMakersAccount = "QMT WIND";

constexpr AccountList kSalesOffices{"gsalesofficeaccounts"};
constexpr AccountList kDealersTakingAddresses{"gdealerstakingupdateaddresses"};

/// This dealer's deliveries all go to one yard, and the maker keeps its option defaults for it.
constexpr std::string_view kKeldrowan = "KELDROWAN";
constexpr TextSetting kKeldrowanStreet{"gkeldrowanshipstreet"};
constexpr TextSetting kKeldrowanCity{"gkeldrowanshipcity"};
constexpr TextSetting kKeldrowanZip{"gkeldrowanshipzip"};
/// The accounts whose settings the maker keeps for that dealer's installation.
constexpr AccountList kKeldrowanAccounts{
    "gkeldrowanaccounts", "KELDROWAN, KELDROWANLV, KELDROWANLVT, KELDROWANT, KELDROWANTU, KELDROWANTUT"};
constexpr std::string_view kKeldrowanSettings =
    "[OPTIONDEFAULTS]\r"
    "fsflange=t{qarn3}[]()\r"
    "fcolor=bc{qarn3}[]()\r"
    "flowe=340{qarn3}[]()\r"
    "fglspacer=bk{qarn3}[]()\r"
    "fpreserve=t{qarn3}[]()\r"
    "ffoam=t{qarn3}[]()\r"
    "fmfstiff=g{qarn3}[]()\r"
    "fscreen=l{qarn3}[]()\r"
    "flcktyp=pa1{qarn3}[]()\r"
    "[SYSTEMDEFAULTS]\r[PRODUCTSAVAILABLE]\r[PRICINGDISCOUNTS]\r[OPTIONPRICEOVERRIDE]\r[PRICINGADJUSTMENTS]\r"
    "[END]\r";

constexpr FieldName kDeliveryTerms[] = {kxdlr::fdelchgreq, kxdlr::fdelchg, kxdlr::fdelchgamt,
                                        kxdlr::fdelchgtax, kxdlr::fdeltaxamt};
constexpr FieldName kAddresses[] = {kxdlr::faddr1,  kxdlr::faddr2,  kxdlr::fcity,   kxdlr::fstate,
                                    kxdlr::fzip,    kxdlr::fsaddr1, kxdlr::fsaddr2, kxdlr::fscity,
                                    kxdlr::fsstate, kxdlr::fszip};

/// All but Sovra, the last, whose percents the update leaves to the dealer.
std::span<const Series> updatedSeries() {
  return allSeries().first(allSeries().size() - 1);
}

void copyFields(Row& dealer, std::span<const FieldName> fields, const Row& source) {
  for (const FieldName field : fields) dealer.copyField(field, source);
}

/// A discount that was the whole wholesale percent follows it, and no discount may exceed it.
void adjustWholesale(Row& dealer, const Series& line, Decimal wholesale) {
  const bool follows = dealer[line.discount] == dealer[line.wholesale];
  dealer.set(line.discount, follows ? wholesale : min(dealer[line.discount], wholesale));
  dealer.set(line.wholesale, wholesale);
}

void followWholesale(Row& dealer, const Row& leader) {
  for (const Series& line : updatedSeries()) {
    if (dealer[line.wholesale] != leader[line.wholesale])
      adjustWholesale(dealer, line, leader[line.wholesale]);
  }
}

/// A dealer's own additions to the end of a text survive.
bool bringsNews(std::string_view update, std::string_view stored) {
  return !isBlank(update) && !beginsWithAnyCase(trim(stored), trim(update));
}

std::string numberOf(const Row& dealer) {
  return upper(trim(dealer[kxdlr::fdealerno]));
}

/// The row of that dealer number, trimmed and in any letter case.
std::optional<Row> rowNumbered(const Table& table, const std::string& number) {
  return table.rows().where([&](const Row& row) { return numberOf(row) == number; }).first();
}

bool isWindowPlantSubAccount(const Row& dealer) {
  return beginsWithAnyCase(dealer[kxdlr::fwpsubacct], "Y");
}

void setaccounttypetosales(Session& session) {
  const Table settings = openKes(session, KesUse::Exclusive);
  kesRow(settings).set(kes::fdatadir, "SALES");
  session.database().gsalesdatabase = true;
}

void updatesalesaccountkxdlr(Table& dealers, const Table& update) {
  for (const Row& listed : update.rows(kxdlr::FDEALERNO)) {
    if (std::optional<Row> dealer = dealers.find(kxdlr::FDEALERNO, listed[kxdlr::fdealerno])) {
      dealer->copyFieldsFrom(listed);
    } else {
      dealers.append(listed);
    }
  }
}

void rebuildKeldrowanSettings(Session& session) {
  const std::vector<std::string> listed = session.settings()[kKeldrowanAccounts];
  // Mends: an installation whose list was emptied would have every account's settings wiped for good and
  // none written back, its passwords and option defaults with them.
  if (listed.empty()) return;
  session.data().close(rvdeini::table.name);
  Table accounts = session.open(rvdeini::table, {.buffered = true, .exclusive = true});
  accounts.zap();
  for (const std::string& account : listed) {
    Row row = accounts.append();
    row.set(rvdeini::fdealerno, account);
    row.set(rvdeini::finidata, kKeldrowanSettings);
    setPasswordsRequired(session.settings(), row, false);
  }
  commitOrThrow(accounts);
}

/// The update of one dealer's installation.
class DealerUpdate {
 public:
  DealerUpdate(const Settings& settings, Table& dealers, const Table& update, Row ownListing)
      : settings_(settings),
        dealers_(dealers),
        update_(update),
        ownListing_(std::move(ownListing)),
        account_(numberOf(ownListing_)),
        own_(rowNumbered(dealers, account_)) {}

  void apply() {
    if (own_) updateOwnRow(*own_);
    for (const Row& listed : update_.rows(kxdlr::FDEALERNO)) linkOrRemove(listed);
    for (Row& dealer : dealers_.rows()) bringIntoLine(dealer);
  }

 private:
  void updateOwnRow(Row& own) const {
    own.copyField(kxdlr::fcompany, ownListing_);
    if (settings_.lists(kDealersTakingAddresses, account_)) copyFields(own, kAddresses, ownListing_);
    for (const Series& line : updatedSeries()) {
      if (ownListing_[line.wholesale] > 0) adjustWholesale(own, line, ownListing_[line.wholesale]);
    }
    own.copyField(kxdlr::fdefscramt, ownListing_);
    if (bringsNews(ownListing_[kxdlr::rc], own[kxdlr::rc])) own.copyField(kxdlr::rc, ownListing_);
    copyFields(own, kDeliveryTerms, ownListing_);
  }

  /// The file lists this dealer's sub-accounts, and other dealers, who have no business here.
  void linkOrRemove(const Row& listed) {
    std::optional<Row> dealer = dealers_.find(kxdlr::FDEALERNO, listed[kxdlr::fdealerno]);
    if (own_ && upper(trim(listed[kxdlr::fmstracct])) == account_) {
      if (dealer) return link(*dealer);
      Row added = dealers_.append(listed);
      markAsSubAccount(added);
      link(added);
    } else if (dealer && !beginsWith(numberOf(*dealer), account_)) {
      dealer->remove();
    }
  }

  void link(Row& dealer) const {
    if (!beginsWith(trim(dealer[kxdlr::fwpsubacct]), "Y")) markAsSubAccount(dealer);
    dealer.set(kxdlr::fmstracct, account_);
  }

  static void markAsSubAccount(Row& dealer) {
    dealer.set(kxdlr::fwpsubacct, "Y" + restFrom(dealer[kxdlr::fwpsubacct], 2));
  }

  void bringIntoLine(Row& dealer) const {
    if (dealer[kxdlr::fnopresv]) dealer.set(kxdlr::fnopresv, false);
    if (dealer == own_) {
      if (beginsWith(account_, kKeldrowan)) shipToKeldrowanYard(dealer);
    } else if (isWindowPlantSubAccount(dealer)) {
      updatewindowplantsubaccount(dealer);
    } else {
      // Without a row of its own the dealer has no percents to pass on, so its accounts keep theirs.
      if (own_) followWholesale(dealer, *own_);
      copyFields(dealer, kDeliveryTerms, ownListing_);
    }
  }

  void shipToKeldrowanYard(Row& dealer) const {
    // Mends: an installation that was given no yard would have its own ship-to street, city and zip blanked
    // at every start, and its orders would ship to no address; it keeps the address its dealer entered.
    if (settings_[kKeldrowanStreet].empty()) return;
    dealer.set(kxdlr::fsaddr1, settings_[kKeldrowanStreet]);
    dealer.set(kxdlr::fsaddr2, "");
    dealer.set(kxdlr::fscity, settings_[kKeldrowanCity]);
    dealer.set(kxdlr::fszip, settings_[kKeldrowanZip]);
  }

  /// The plant knows these accounts itself, so each has its own terms in the file.
  void updatewindowplantsubaccount(Row& dealer) const {
    const std::optional<Row> listed = rowNumbered(update_, numberOf(dealer));
    if (!listed) return;
    followWholesale(dealer, *listed);
    dealer.copyField(kxdlr::fdefscramt, *listed);
    if (!beginsWith(numberOf(dealer), kKeldrowan)) return;
    for (const TextField& field : kDealerShipToFields) {
      if (bringsNews((*listed)[field], dealer[field])) dealer.set(field, upper(trim((*listed)[field])));
    }
  }

  const Settings& settings_;
  Table& dealers_;
  const Table& update_;
  const Row ownListing_;
  const std::string account_;
  std::optional<Row> own_;
};

/// False when the file is not for this installation, and stays.
bool applyUpdateFile(Session& session, Table& dealers, const std::string& account) {
  const Table update = session.data().open(kUpdateFile);
  if (account == kMakersAccount) return false;

  if (session.settings().occursInList(kSalesOffices, account)) {
    setaccounttypetosales(session);
    updatesalesaccountkxdlr(dealers, update);
    return true;
  }

  session.database().gsalesdatabase = false;
  if (account.empty()) return false;
  const std::optional<Row> ownListing = update.find(kxdlr::FDEALERNO, upper(account));
  if (!ownListing) return false;
  DealerUpdate(session.settings(), dealers, update, *ownListing).apply();
  return true;
}

}  // namespace

void validatexdlr(Session& session) {
  if (session.database().isPlantOrSecondFirm() || !session.data().has(kUpdateFile)) return;

  Table dealers = session.open(kxdlr::table, {.buffered = true});
  for (Row& dealer : dealers.rows()) {
    if (dealer[kxdlr::fnopresv]) dealer.set(kxdlr::fnopresv, false);
  }
  const std::string account = installationAccount(session.table(rvaccount::table).rows());
  const bool applied = applyUpdateFile(session, dealers, account);
  commitOrThrow(dealers);
  if (!applied) return;
  if (upper(account) == kKeldrowan) rebuildKeldrowanSettings(session);
  purgeUpdateFile(session, kUpdateFile);
}

}  // namespace rvde
