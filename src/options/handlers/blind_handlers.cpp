#include "options/handlers.h"
#include "platform/base/not_built.h"

namespace rvde {

void do_fblind(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fblind", Missing::BackgroundStep);
}

}  // namespace rvde
