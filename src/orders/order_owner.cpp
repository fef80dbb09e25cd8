/*
 * Settles the owner an order should carry: a dated exception for the place it ships to wins, and
 * otherwise the dealer's own owner. City and state are reduced to a bare key, and the exception
 * found by it counts only if today lies within its dates.
 */
#include "orders/order_owner.h"

#include "platform/base/text.h"
#include "schema/header_lookups.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/open_order.h"

namespace rvde {
namespace {

constexpr std::string_view kNotInKey = " ~`!@#$%^&*()_+-=[]{}\\|:;\",.<>/?'";

// City and state fall back separately, so a ship-to city without a state is joined to the dealer's
// state.
std::string keyPart(const std::string& shipTo, const std::string& dealers) {
  return withoutChars(upper(shipTo.empty() ? dealers : shipTo), kNotInKey);
}

bool isInForce(const Row& exception, Date today) {
  const Date first = exception[ownover::feffective];
  const Date last = exception[ownover::fterminate];
  return !first.isBlank() && first <= today && (last.isBlank() || today <= last);
}

}  // namespace

std::string checkforownerexception(const OpenOrder& order) {
  const Session& session = order.session();
  const Row& header = order.header();
  const Row dealer = order.dealer().value_or(Row(kxdlr::table.layout()));

  const std::string key =
      keyPart(header[fscity], dealer[kxdlr::fcity]) + keyPart(header[fsstate], dealer[kxdlr::fstate]);
  if (!key.empty()) {
    const std::optional<Row> exception = session.open(ownover::table).findBeginning(ownover::PRIMARY, key);
    if (exception && isInForce(*exception, session.clock().today()))
      return upper(trim((*exception)[ownover::fowner]));
  }
  const std::string dealersOwner = upper(trim(dealer[kxdlr::fowner]));
  // An owner cut short still counts as the dealer's: SMI on the order stays when the dealer has
  // SMITH.
  return beginsWith(dealersOwner, upper(trim(header[fowner]))) ? "" : dealersOwner;
}

}  // namespace rvde
