#include "options/special_pages.h"

#include "platform/base/not_built.h"

namespace rvde {

void displaydooroptions(PageBuild& build) {
  notBuilt(build.session.prompts(), "the options of a hinged door", Missing::BackgroundStep);
}

void displaymisc(PageBuild& build) {
  notBuilt(build.session.prompts(), "the options of an accessory line", Missing::BackgroundStep);
}

void displayds(PageBuild& build) {
  notBuilt(build.session.prompts(), "the options of a screen", Missing::BackgroundStep);
}

void display_add_mull(PageBuild& build) {
  notBuilt(build.session.prompts(), "the options of an added mull", Missing::BackgroundStep);
}

void display_add_accy(PageBuild& build) {
  notBuilt(build.session.prompts(), "the options of trim", Missing::BackgroundStep);
}

void display_add_misc(PageBuild& build) {
  notBuilt(build.session.prompts(), "the options of a screen box", Missing::BackgroundStep);
}

void addWarrantyButton(PageBuild& build) {
  notBuilt(build.session.prompts(), "the warranty button", Missing::BackgroundStep);
}

}  // namespace rvde
