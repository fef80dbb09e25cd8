#include "line_form/series_conversion_dialog.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

void comconvertmodels(const OpenOrder& order) {
  notBuilt(order.session().prompts(), "converting lines to the other series");
}

}  // namespace rvde
