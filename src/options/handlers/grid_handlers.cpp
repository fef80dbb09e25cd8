#include "options/handlers.h"
#include "platform/base/not_built.h"

namespace rvde {

void do_fgrid(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fgrid", Missing::BackgroundStep);
}

}  // namespace rvde
