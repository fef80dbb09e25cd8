#include "packages/grid_colour_conversion.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

void comgridcolorcodeconversion(const OpenOrder& order, Row&) {
  notBuilt(order.session().prompts(), "matching grids to a colour", Missing::BackgroundStep);
}

}  // namespace rvde
