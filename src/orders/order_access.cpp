/*
 * Decides from the login which dealers' orders a user may see, and finds dealer rows for the order
 * screens. Rights rest on comparing the beginnings of account and dealer numbers, and the dealer
 * lookups pass over inactive rows.
 */
#include "orders/order_access.h"

#include "platform/base/format.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/login.h"
#include "session/session.h"

namespace rvde {
namespace {

bool isActive(const Row& dealer) {
  return dealer[kxdlr::factive];
}

}  // namespace

// The account and rights are copied here, so a later change of login is not noticed; the session
// itself must outlive this object.
OrderAccess::OrderAccess(const Session& session, OrderKind kind)
    : session_(session),
      account_(session.login().gaccountname),
      isDealerUser_(session.login().authorityIn("DEALER VIEW")),
      viewsAll_(kind == OrderKind::Quote ? session.login().gviewallquotes : session.login().gviewallwos),
      mayCreate_(!session.login().authorityIn("PLANT VIEW")) {}

bool OrderAccess::maySee(std::string_view dealerNumber) const {
  return !isLimitedToAccount() || beginsWith(dealerNumber, account_);
}

// Compares the other way round from maySee: for account 1234-01, an order of dealer 1234 is no
// visit, one of 1235 is. Trailing blanks in the number would spoil the match, hence the trim.
bool OrderAccess::isVisit(std::string_view dealerNumber) const {
  return isDealerUser_ && viewsAll_ && !beginsWith(account_, trim(dealerNumber));
}

// Empty both for a dealer out of the user's reach and for one not active, so the caller cannot
// tell which.
std::optional<Row> OrderAccess::dealer(std::string_view dealerNumber) const {
  return maySee(dealerNumber) ? activeDealer(session_, dealerNumber) : std::nullopt;
}

std::optional<Row> OrderAccess::ownDealer() const {
  return session_.table(kxdlr::table).rowsBeginning(kxdlr::FDEALERNO, account_).where(isActive).first();
}

std::optional<Row> activeDealer(const Session& session, std::string_view dealerNumber) {
  if (isBlank(dealerNumber)) return std::nullopt;
  return session.table(kxdlr::table).rowsWith(kxdlr::FDEALERNO, dealerNumber).where(isActive).first();
}

void reportMissingDealer(Prompts& prompts, std::string_view dealerNumber) {
  prompts.tell(
      " Sorry!",
      fmt::format("Cannot locate Account Name:\r\r{}\r\rIn the Dealer Master File!\r\r", trim(dealerNumber)),
      Icon::Stop);
}

bool isOnHold(const Row& header) {
  return beginsWith(header[fedtstatus], "*IA*-");
}

bool onholdalert(Prompts& prompts, const Row& header) {
  if (!isOnHold(header)) return false;
  prompts.tell("EDT Holding File",
               "This account is currently on hold and cannot be processed. "
               "Please contact accounting for further information.");
  return true;
}

}  // namespace rvde
