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

}  // namespace rvde
