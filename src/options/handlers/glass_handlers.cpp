#include "options/handlers.h"
#include "platform/base/not_built.h"

namespace rvde {

void do_fgltmprd_default(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fgltmprd_default", Missing::BackgroundStep);
}

void do_fglassty1_default(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fglassty1_default", Missing::BackgroundStep);
}

void do_fglassty2_default(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fglassty2_default", Missing::BackgroundStep);
}

void do_flowe_default(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option flowe_default", Missing::BackgroundStep);
}

void do_fglstr_default(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fglstr_default", Missing::BackgroundStep);
}

void do_fgloa_default(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fgloa_default", Missing::BackgroundStep);
}

void do_fglovride_default(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fglovride_default", Missing::BackgroundStep);
}

void do_fgloa_object(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fgloa_object", Missing::BackgroundStep);
}

void do_fglassty1_object(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fglassty1_object", Missing::BackgroundStep);
}

void do_fgltmprd1_object(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fgltmprd1_object", Missing::BackgroundStep);
}

void do_fglassty2_object(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fglassty2_object", Missing::BackgroundStep);
}

void do_fgltmprd2_object(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fgltmprd2_object", Missing::BackgroundStep);
}

void do_fglstr_object(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fglstr_object", Missing::BackgroundStep);
}

void do_flowe_object(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option flowe_object", Missing::BackgroundStep);
}

void do_fglovride_object(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fglovride_object", Missing::BackgroundStep);
}

}  // namespace rvde
