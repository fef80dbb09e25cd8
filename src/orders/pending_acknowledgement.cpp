#include "orders/pending_acknowledgement.h"

#include "plant/order_standing.h"
#include "platform/base/not_built.h"
#include "schema/order_fields.h"
#include "session/open_order.h"
#include "session/session.h"
#include "session/work_in_hand.h"

namespace rvde {

void postpendingconfirmation(const OpenOrder& order, PendingAction /*action*/) {
  notBuilt(order.session().prompts(), "listing an order for acknowledgement", Missing::BackgroundStep);
}

void postAcknowledgementIfDue(const OpenOrder& order) {
  const Row& header = order.header();
  const bool hasGoneOut = header[fprinted] || header[ffaxdoc] || header[ffaxcom];
  if (isPlantWorkOrder(order) && !hasGoneOut && !order.session().work().gviewedt)
    postpendingconfirmation(order);
}

}  // namespace rvde
