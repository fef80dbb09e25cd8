#include "options/special_pages.h"

#include "platform/base/not_built.h"

namespace rvde {

void displayds(PageBuild& build) {
  notBuilt(build.session.prompts(), "the options of a screen", Missing::BackgroundStep);
}

}  // namespace rvde
