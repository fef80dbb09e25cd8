#include "options/handlers.h"
#include "platform/base/not_built.h"

namespace rvde {

void do_filt(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option filt", Missing::BackgroundStep);
}

void do_fargon(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fargon", Missing::BackgroundStep);
}

void do_fbreather(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fbreather", Missing::BackgroundStep);
}

void do_fglspacer(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fglspacer", Missing::BackgroundStep);
}

void do_fpreserve(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fpreserve", Missing::BackgroundStep);
}

}  // namespace rvde
