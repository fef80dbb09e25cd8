#include "price_books/ui/breakdown_viewers.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

void compricetape(const OpenOrder& order, const Row&) {
  notBuilt(order.session().prompts(), "showing the price breakdown of a line");
}

void comshowcosts(const OpenOrder& order, const Row&, CostSource) {
  notBuilt(order.session().prompts(), "showing the material costs of a line");
}

}  // namespace rvde
