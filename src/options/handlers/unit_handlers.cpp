#include "options/handlers.h"
#include "platform/base/not_built.h"

namespace rvde {

void do_baysbows(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option baysbows", Missing::BackgroundStep);
}

void do_forient_mulls(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option forient_mulls", Missing::BackgroundStep);
}

void do_mulls(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option mulls", Missing::BackgroundStep);
}

void do_bay_unitsize(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option bay_unitsize", Missing::BackgroundStep);
}

}  // namespace rvde
