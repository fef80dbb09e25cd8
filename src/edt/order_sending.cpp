#include "edt/order_sending.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde {

bool comedtmark(const OpenOrder& order) {
  return notBuilt(order.session().prompts(), "selecting an order for EDT");
}

void calledttransmit(const OpenOrder& order) {
  notBuilt(order.session().prompts(), "sending an order to the plant");
}

void calledtemailtransmit(const OpenOrder& order) {
  notBuilt(order.session().prompts(), "mailing an order to the plant");
}

std::string comimporttomain(const OpenOrder& order) {
  notBuilt(order.session().prompts(), "transferring an order to the primary database");
  return {};
}

bool comtransedtreject(const OpenOrder& order) {
  return notBuilt(order.session().prompts(), "posting a received order");
}

}  // namespace rvde
