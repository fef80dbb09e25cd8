/*
 * Keeps the open-order balance on the dealer's row and measures it against the credit limit from
 * the accounting tables. A balance moves by a difference, added under a lock, so that changes from
 * several workstations add up.
 */
#include "orders/dealer_balance.h"

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "schema/header_lookups.h"
#include "schema/kxdlr.h"
#include "session/commit.h"
#include "session/session.h"

namespace rvde {
namespace {

Decimal openOrdersOf(const Session& session, std::string_view dealerNumber) {
  const std::optional<Row> dealer = session.table(kxdlr::table).find(kxdlr::FDEALERNO, dealerNumber);
  return dealer ? (*dealer)[kxdlr::fcurorder] : 0;
}

/// The accounting side replaces its two tables, so neither is kept open.
std::optional<Row> accountsReceivableOf(const Session& session, std::string_view dealerNumber) {
  // A dealer without a link row is looked up in accounting under its own dealer number.
  const std::optional<Row> link = session.open(dealertran::table).find(dealertran::FKTR, dealerNumber);
  const std::string customer = link ? (*link)[dealertran::flq] : std::string(dealerNumber);
  return session.open(qmt_ar_bal::table).find(qmt_ar_bal::FLQ, customer);
}

}  // namespace

bool lockDealerPatiently(const Session& session, Table& dealers, Row& dealer) {
  while (!dealers.lock(dealer)) {
    const std::string question = fmt::format(
        "The open-order balance of {} cannot be updated while another workstation is using that dealer's "
        "record.\r\rDo you want to try again?",
        dealer[kxdlr::fdealerno]);
    if (!session.prompts().confirm("Record Lock", question)) return false;
  }
  return true;
}

bool moveDealerBalance(const Session& session, std::string_view dealerNumber, Decimal change) {
  // Leaves before any lock is sought, so an unchanged amount never waits for another workstation.
  if (change == 0) return true;
  Table dealers = session.open(kxdlr::table, {.buffered = true});
  std::optional<Row> dealer = dealers.find(kxdlr::FDEALERNO, dealerNumber);
  if (!dealer) return true;
  // The lock must come before the sum: if another workstation has raised 500 to 650 since the
  // find, a change of 100 has to give 750, not 600.
  if (!lockDealerPatiently(session, dealers, *dealer)) return false;
  // Rounded by itself, so that taking an amount off again gives back the same cents.
  dealer->set(kxdlr::fcurorder, (*dealer)[kxdlr::fcurorder] + roundToCents(change));
  return postbuffereddata(session, dealers, *dealer);
}

// With 3000 in open orders, 2500 in open invoices and a limit of 5000 the answer is 500; with a
// limit of 6000 it is -500.
Decimal comcheckbalance(const Session& session, std::string_view dealerNumber) {
  if (isBlank(dealerNumber)) return 0;
  const std::optional<Row> receivable = accountsReceivableOf(session, dealerNumber);
  if (!receivable || (*receivable)[qmt_ar_bal::fcredlimit] <= 0) return 0;
  const Decimal owed = openOrdersOf(session, dealerNumber) + (*receivable)[qmt_ar_bal::fopenbal];
  return owed - (*receivable)[qmt_ar_bal::fcredlimit];
}

}  // namespace rvde
