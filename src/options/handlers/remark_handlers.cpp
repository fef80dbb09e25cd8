#include "options/handlers.h"
#include "platform/base/not_built.h"

namespace rvde {

void do_fcdnlabel(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fcdnlabel", Missing::BackgroundStep);
}

void do_ftmplabel(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option ftmplabel", Missing::BackgroundStep);
}

void do_fpoolabel(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fpoolabel", Missing::BackgroundStep);
}

}  // namespace rvde
