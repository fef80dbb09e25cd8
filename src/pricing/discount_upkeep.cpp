#include "pricing/discount_upkeep.h"

#include "platform/base/text.h"
#include "pricing/series.h"
#include "schema/kxdlr.h"
#include "session/database.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr Decimal kDefaultDiscount = 60;
constexpr Decimal kDefaultPatioDoorDiscount = 64;

constexpr FieldName kDeliveryCharge[] = {kxdlr::fdelchgreq, kxdlr::fdelchg, kxdlr::fdelchgamt,
                                         kxdlr::fdelchgtax, kxdlr::fdeltaxamt};

/// Answers whether that changed the account.
bool fillIfEmpty(Row& account, const NumberField& field, Decimal percent) {
  if (account[field] != 0 || percent == 0) return false;
  account.set(field, percent);
  return true;
}

/// Answers whether that changed the account.
bool follow(Row& account, const Row& primary) {
  bool changed = false;
  for (const Series& series : allSeries()) {
    const Decimal discount = primary[series.discount];
    changed |= fillIfEmpty(account, series.discount, discount != 0 ? discount : kDefaultDiscount);
    changed |= fillIfEmpty(account, series.wholesale, series.dealerValue(primary));
  }
  for (const FieldName field : kDeliveryCharge) {
    if (account.value(field) == primary.value(field)) continue;
    account.copyField(field, primary);
    changed = true;
  }
  return changed;
}

void bringUpToDate(const Session& session, Row& account, const Row& primary) {
  // This runs at every login, and most accounts need no write.
  if (Row trial = account.copy(); !follow(trial, primary)) return;
  try {
    session.table(kxdlr::table).update(account, [&](Row& fresh) { follow(fresh, primary); });
  } catch (const TableError& error) {
    session.prompts().log("The discounts of " + account[kxdlr::fdealerno] +
                          " were not filled in: " + error.what());
  }
}

}  // namespace

void validatesubaccountdiscounts(Session& session, std::string_view primaryAccount) {
  if (session.database().isPlantOrSecondFirm()) return;
  const Table& dealers = session.table(kxdlr::table);
  // Mends: sought as the beginning of a key, a primary account without a row of its own would fill every
  // other account's empty discounts with those of the first account that extends it, DEMO2's for DEMO.
  const std::optional<Row> primary = dealers.find(kxdlr::FDEALERNO, trim(primaryAccount));
  if (!primary) return;

  for (const Series& series : allSeries()) {
    session.pseudoDiscounts().*series.pseudoDiscount = series.dealerValue(*primary);
  }
  for (Row& account : dealers.rows()) {
    if (sameTextAnyCase(trim(account[kxdlr::fdealerno]), trim(primaryAccount))) continue;
    bringUpToDate(session, account, *primary);
  }
}

void fix6000discounts(Session& session) {
  if (session.database().gplantdatabase || session.database().gsalesdatabase) return;
  Table& dealers = session.table(kxdlr::table);
  for (Row& stored : dealers.rows()) {
    dealers.update(stored, [](Row& account) {
      fillIfEmpty(account, kxdlr::fqarn6dis, account[kxdlr::ftevko4dis]);
      fillIfEmpty(account, kxdlr::fqarn6who, account[kxdlr::ftevko4who]);
      fillIfEmpty(account, kxdlr::fqarn68dis, kDefaultPatioDoorDiscount);
      fillIfEmpty(account, kxdlr::fqarn68who, kDefaultPatioDoorDiscount);
    });
  }
}

}  // namespace rvde
