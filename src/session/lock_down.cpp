/*
 * Decides whether a batched line blocks a change, and tells the user so. The order's own
 * exemptions are tested before those of the session, and `isBatched` comes last, so the message
 * appears only when the answer is true.
 */
#include "session/lock_down.h"

#include "schema/order_fields.h"
#include "session/batched_line.h"
#include "session/database.h"
#include "session/open_order.h"
#include "session/order_state.h"
#include "session/work_in_hand.h"

namespace rvde {

void warnOfBatchedLine(Prompts& prompts) {
  prompts.tell(" Sorry!",
               "Some, or all, of the selected item has been batched.\r\r"
               "You must unbatch all batched windows before \rmaking any changes.\r\r",
               Icon::Warning);
}

bool somearebatched(const OpenOrder& order, const Row& line, BatchWarning warning) {
  const Session& session = order.session();
  if (session.work().gbypassbatchwarning || !session.database().gplantdatabase || !isBatched(line))
    return false;
  if (warning == BatchWarning::Shown) warnOfBatchedLine(session.prompts());
  return true;
}

bool checklockdownstatus(const OpenOrder& order, const Row& line) {
  // Accessories go into no batch.
  if (!line.has(fmodelno)) return false;
  if (order.isQuote() || order.state().geditmode || order.header()[fallow]) return false;
  // The default `warning` shows the message here, so a caller that gets true need not warn again.
  return somearebatched(order, line);
}

}  // namespace rvde
