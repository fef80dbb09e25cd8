#include "options/handlers.h"
#include "platform/base/not_built.h"

namespace rvde {

void do_fscreen_fscreensiz(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fscreen_fscreensiz", Missing::BackgroundStep);
}

void do_fuscrnroll(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fuscrnroll", Missing::BackgroundStep);
}

}  // namespace rvde
