#include "line_form/line_form.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

void runLineForm(OpenOrder& order) {
  notBuilt(order.session().prompts(), "editing the lines of an order");
}

}  // namespace rvde
