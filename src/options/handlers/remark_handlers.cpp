#include "options/handlers.h"
#include "platform/base/not_built.h"

namespace rvde {

void do_fcomment(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fcomment", Missing::BackgroundStep);
}

void do_fqcomment(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fqcomment", Missing::BackgroundStep);
}

void do_fcdnlabel(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fcdnlabel", Missing::BackgroundStep);
}

void do_ftmplabel(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option ftmplabel", Missing::BackgroundStep);
}

void do_fpoolabel(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fpoolabel", Missing::BackgroundStep);
}

void do_fautocad(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fautocad", Missing::BackgroundStep);
}

}  // namespace rvde
