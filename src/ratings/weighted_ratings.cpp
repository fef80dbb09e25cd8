#include "ratings/weighted_ratings.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

void weightednfrc(const OpenOrder& order) {
  notBuilt(order.session().prompts(), "weighting the energy ratings", Missing::BackgroundStep);
}

}  // namespace rvde
