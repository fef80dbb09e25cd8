#include "packages/series_conversion.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

bool convertashmeadowto3000(const OpenOrder& order, Row&) {
  return notBuilt(order.session().prompts(), "converting a line to the other series");
}

}  // namespace rvde
