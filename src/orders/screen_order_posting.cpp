#include "orders/screen_order_posting.h"

#include <fmt/core.h>

#include "orders/edit_session.h"
#include "orders/invoice_refresh.h"
#include "orders/order_commit.h"
#include "orders/please_wait.h"
#include "orders/waiting_orders.h"
#include "plant/reporting_mirror.h"
#include "platform/base/text.h"
#include "platform/tables/transaction.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "session/commit.h"
#include "session/database.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/order_state.h"
#include "session/session.h"
#include "session/transaction_log.h"
#include "session/workstation_identity.h"

namespace rvde {
namespace {

constexpr int kPostedPriority = 2;

bool awaitsPosting(const OpenOrder& order) {
  const Row& header = order.header();
  return order.session().database().gplantdatabase && order.isWorkOrder() && trim(header[fordercat]) == "D" &&
         header[fdspri] != kPostedPriority;
}

bool userConfirms(const OpenOrder& order) {
  return order.session().prompts().confirm("Deferred Screens",
                                           "This will change the Deferred Screen priority code to \"2\" and "
                                           "make the order available to production "
                                           "proccesses.\r\rOnce posted, a Deferred Screen Order cannot be "
                                           "un-posted.\r\rDo you want to continue?\r",
                                           Answer::No);
}

void passDeliveryToPieces(const OpenOrder& order) {
  const Row& header = order.header();
  for (Row piece : order.tables().screens().rowsWith(kxwds::FWKORDERNO, trim(header[fdsorderno]))) {
    piece.set(kxwds::fsccustreq, header[fsccustreq]);
    piece.set(kxwds::fscaddr, header[fscaddr]);
    piece.set(kxwds::fsccity, header[fsccity]);
    piece.set(kxwds::fsczip, header[fsczip]);
    piece.set(kxwds::fscpocnote, header[fscpocnote]);
    piece.set(kxwds::fscdistrib, header[fscdistrib]);
    piece.set(kxwds::fsccompl, header[fsccompl]);
    // Mends: the screen order's own handling is blank, and a piece that took it would lose its "D": the
    // window order's next scheduled save would then put the deferred patio-door screens on the windows'
    // route, over their delivery route and dates. Each piece keeps its own handling.
    piece.set(kxwds::fscstate, header[fscstate]);
  }
}

/// A supervisor schedules an order that knows when and how it ships; anyone else leaves it pending.
void setPriority(const OpenOrder& order) {
  Row& header = order.header();
  const bool scheduled = order.session().login().gauthority == "SUPER" && !header[feshpdate].isBlank() &&
                         !trim(header[fdistrib]).empty();
  if (scheduled) {
    header.set(fpriority, kPostedPriority);
    header.set(fdspri, kPostedPriority);
    leaveWaitingList(order);
  } else if (header[fpriority] != kPostedPriority) {
    header.set(fcompldate, Date{});
    header.set(feshpdate, Date{});
    header.set(fdistrib, "");
    header.set(fdistseq, "");
  }
}

void closeEdit(const OpenOrder& order) {
  const Session& session = order.session();
  postwomtranlog(order, "End Work Order Master file editing session. Edit Mode is now off.");
  Table& headers = order.tables().headers();
  const bool logged = committransaction(session, [&](Transaction& transaction) {
    return stagebuffereddata(session, transaction, headers, order.header());
  });
  if (!logged)
    session.prompts().log("The closing line of the deferred-screen order's log waits for its next save");
  endEdit(order);
  const ReportingMirror mirror(order);
  mirror.postWorkOrder();
  mirror.commit();
  OrderState& state = order.state();
  state.gdirtydata = false;
  state.gdirtyindex = false;
  state.geditmode = false;
  state.gnotaudited = false;
}

}  // namespace

void postdeferredscreenorder(const OpenOrder& order) {
  if (!awaitsPosting(order) || !userConfirms(order)) return;
  if (trim(order.header()[fwkorderno]).empty()) return;
  Prompts& prompts = order.session().prompts();
  PleaseWait wait(prompts, PleaseWait::InWindow{}, kPostingDeferredScreens);
  Row& header = order.header();
  header.set(flastedit, order.session().clock().now());
  header.set(fmachuser, workstationIdentity());
  passDeliveryToPieces(order);
  setPriority(order);
  const bool saved = postupdates_ds(order);
  wait.close();
  // Mends: going on after a save that failed would end the edit and log it closed, and store the header as
  // posted, on an order whose lines and screen pieces were not stored; the order stays in edit instead.
  if (!saved) {
    prompts.tell(
        "Deferred Screens",
        fmt::format("The Deferred Screen Order {} could not be posted. Its changes are still in edit.",
                    trim(header[fwkorderno])),
        Icon::Stop);
    return;
  }
  comcheckinvoicetaxamounts(order);
  closeEdit(order);
}

}  // namespace rvde
