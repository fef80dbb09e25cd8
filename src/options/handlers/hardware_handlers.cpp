#include "options/handlers.h"
#include "platform/base/not_built.h"

namespace rvde {

void do_fplunglock(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fplunglock", Missing::BackgroundStep);
}

void do_fcatyp_fcaclr(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fcatyp_fcaclr", Missing::BackgroundStep);
}

}  // namespace rvde
