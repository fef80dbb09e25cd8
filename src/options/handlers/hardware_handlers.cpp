#include "options/handlers.h"
#include "platform/base/not_built.h"

namespace rvde {

void do_fplunglock(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fplunglock", Missing::BackgroundStep);
}

void do_fhardware(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fhardware", Missing::BackgroundStep);
}

void do_flcktyp_flckclr(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option flcktyp_flckclr", Missing::BackgroundStep);
}

void do_fcatyp_fcaclr(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fcatyp_fcaclr", Missing::BackgroundStep);
}

void do_flock_fkeylock(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option flock_fkeylock", Missing::BackgroundStep);
}

}  // namespace rvde
