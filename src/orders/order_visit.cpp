/*
 * Lends the session an order's dealer for as long as the object lives, and gives the user's own
 * back in the destructor. The own number and name are saved before they are overwritten, and a
 * lowered authority waits in gauthorityoverride.
 */
#include "orders/order_visit.h"

#include <utility>

#include "orders/order_access.h"
#include "schema/kxdlr.h"
#include "session/login.h"
#include "session/order_state.h"
#include "session/work_in_hand.h"

namespace rvde {

OrderVisit::OrderVisit(const OpenOrder& order)
    : order_(order),
      ownDealerNumber_(order.session().login().gdealerno),
      ownDealerName_(order.session().login().gdealername) {
  const Session& session = order.session();
  const std::optional<Row> dealer = order.dealer();
  Login& login = session.login();
  login.gdealerno = order.dealerNumber();
  login.gdealername = dealer ? (*dealer)[kxdlr::fcompany] : "";
  session.work().gactiveworkordernumber = order.number();

  const bool isExisting = order.state().ginputaction == InputAction::View;
  if (isExisting && OrderAccess(session, order.tables().kind()).isVisit(order.dealerNumber())) {
    login.gauthorityoverride = std::exchange(login.gauthority, "VIEW");
  }
}

OrderVisit::~OrderVisit() {
  Login& login = order_.session().login();
  // An empty override means that the authority was not lowered. Restoring empties it again, so
  // that it marks only a visit in progress.
  if (!login.gauthorityoverride.empty()) login.gauthority = std::exchange(login.gauthorityoverride, "");
  login.gdealerno = ownDealerNumber_;
  login.gdealername = ownDealerName_;

  // Other held orders may have had their dealer corrected in the search window, and keep that until their
  // save.
  const OrderTables& tables = order_.tables();
  for (Table* table : tables.openTables()) {
    // Among held orders just this order's header is reverted; the other tables are reverted whole.
    table == &tables.headers() && tables.isHeld() ? table->revert(order_.header()) : table->revert();
    table->unlockAll();
  }
}

}  // namespace rvde
