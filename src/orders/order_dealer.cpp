/*
 * Puts a dealer on an order and works out what follows from it: whose access restrictions apply,
 * and which sales account and tax code the header gets. `fillinwom` makes the change and writes
 * the dealer and its restrictions into the session's shared `Login`. It does not ask
 * `isOfferedAsDealer` or `mayChangeDealer` itself, so those checks are up to its caller.
 */
#include "orders/order_dealer.h"

#include "dealers/account_settings.h"
#include "orders/new_order.h"
#include "orders/order_access.h"
#include "plant/order_standing.h"
#include "plant/rerouting.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/header_lookups.h"
#include "schema/kxdlr.h"
#include "schema/kxinv.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/order_output.h"
#include "session/session.h"

namespace rvde {
namespace {

// An account that was not found gives the same empty text as one with blank restrictions, and the
// caller treats both as having none.
std::string restrictionsOf(const std::optional<Row>& account) {
  return account ? upper(trim((*account)[kxdlr::rc])) : "";
}

// A ship date counts only on an order that has a dealer. Otherwise a single invoice row under the
// order's number decides.
bool isInvoicedOrShipped(const OpenOrder& order) {
  if (!order.header()[fshipdate].isBlank() && !order.dealerNumber().empty()) return true;
  return order.session().open(kxinv::table).find(kxinv::FWKORDERNO, order.number()).has_value();
}

}  // namespace

void getdealeraccessrestrictions(const Session& session, std::string_view dealerNumber) {
  Login& login = session.login();
  const std::optional<Row> dealer = activeDealer(session, dealerNumber);
  const std::string own = restrictionsOf(activeDealer(session, login.gaccountname));
  const bool isSubAccount =
      dealer && beginsWithAnyCase(trim((*dealer)[kxdlr::fmstracct]), trim(login.gaccountname));
  // A sub-account's restrictions are taken even when they are empty; the login account's do not
  // fill in for them.
  login.gdealeraccessrestrictions = isSubAccount || own.empty() ? restrictionsOf(dealer) : own;
}

bool isOfferedAsDealer(const OpenOrder& order, const Row& dealer) {
  if (isAtPlant(order)) return true;
  if (!dealer[kxdlr::factive]) return false;
  // As the order lookup's access: a number that begins with the login account is one of its own.
  const std::string account = trim(order.session().login().gaccountname);
  // A quote may go to any active dealer. For a work order the prefix decides: login DEMO is
  // offered DEMO and DEMO2, and also a dealer of another number whose master account is DEMO.
  return order.isQuote() || beginsWith(trim(dealer[kxdlr::fdealerno]), account) ||
         beginsWith(trim(dealer[kxdlr::fmstracct]), account);
}

bool mayChangeDealer(const OpenOrder& order) {
  if (!isPlantWorkOrder(order) || !isInvoicedOrShipped(order)) return true;
  order.session().prompts().tell(
      "Change Dealer Number",
      "This Work Order has been invoiced/shipped either in whole\ror in part. It is "
      "not possible to change the Dealer Number.");
  return false;
}

void fillinwom(const OpenOrder& order, const Row& dealer) {
  const Session& session = order.session();
  Login& login = session.login();
  login.gdealerno = trim(dealer[kxdlr::fdealerno]);
  login.gdealername = trim(dealer[kxdlr::fcompany]);
  order.output().gdocallout = dealer[kxdlr::fdocallout];
  getdealeraccessrestrictions(session, login.gdealerno);

  // The old number must be read before the header is refilled below, or there would be nothing to
  // compare. An order that had no dealer yet has no ship data purged.
  const std::string before = trim(order.dealerNumber());
  // Mends: whole numbers, for DEMO2 begins with DEMO, and an order moved from DEMO to DEMO2 would otherwise
  // stay on DEMO's delivery route.
  if (!before.empty() && before != login.gdealerno) compurgeshipdata(order);
  comnewwom(order, dealer);
  takeOverAccountSettings(order);

  // This comes after the refill, so that the rates tested are those the order now carries.
  if (isAtPlant(order) && taxRateOf(order.header()) != 0 && !login.authorityIn("PLANT VIEW")) {
    session.prompts().tell(
        "Sales Tax Rate",
        "Sales Tax applies this Dealer's Order. You should verify that\rthe default tax rate "
        "is correct for this orders location\r");
  }
}

Decimal taxRateOf(const Row& header) {
  return header[ftaxrate1] + header[ftaxrate2] + header[ftaxrate3];
}

TaxCodes validatefglacct(const OpenOrder& order) {
  const Session& session = order.session();
  if (!isAtPlant(order) && !session.database().gsalesdatabase) return TaxCodes::NotKept;
  Row& header = order.header();
  // An order without a dealer gets an empty row here, so the reads below need no check of their
  // own.
  const Row dealer = order.dealer().value_or(Row(kxdlr::table.layout()));
  const std::string state = trim(isBlank(header[fsstate]) ? dealer[kxdlr::fstate] : header[fsstate]);

  // Rates of 6.5, 2.1 and 0 in WA add up to 8.6 and give the key "WAT"; with no rates it is "WAF".
  // A key without an account sets `fglacct` to 0, so an earlier account does not linger.
  const std::string key = firstChars(state, 2) + (taxRateOf(header) > 0 ? "T" : "F");
  const std::optional<Row> account =
      session.table(lqsalesaccounts::table).find(lqsalesaccounts::STATETAX, key);
  header.set(fglacct, account ? (*account)[lqsalesaccounts::fsanumber] : 0);

  if (beginsWith(state, "WA") && !dealer[kxdlr::ftaxexempt]) return TaxCodes::Apply;
  header.set(ftaxcode, "");
  return TaxCodes::DoNotApply;
}

}  // namespace rvde
