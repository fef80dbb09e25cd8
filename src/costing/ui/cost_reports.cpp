#include "costing/ui/cost_reports.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde {

void comcosttemplate2(const OpenOrder& order) {
  notBuilt(order.session().prompts(), "writing a cost report");
}

void copycoststoexcell(const OpenOrder& order) {
  notBuilt(order.session().prompts(), "exporting an order's costs");
}

}  // namespace rvde
