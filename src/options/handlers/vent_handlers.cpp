#include "options/handlers.h"
#include "platform/base/not_built.h"

namespace rvde {

void do_fvntl(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fvntl", Missing::BackgroundStep);
}

void do_fvstop(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fvstop", Missing::BackgroundStep);
}

void do_fopening(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fopening", Missing::BackgroundStep);
}

void do_fventopn(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fventopn", Missing::BackgroundStep);
}

void do_fhorshelf_specshapes(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fhorshelf_specshapes", Missing::BackgroundStep);
}

void do_fvershelf_specshapes(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fvershelf_specshapes", Missing::BackgroundStep);
}

}  // namespace rvde
