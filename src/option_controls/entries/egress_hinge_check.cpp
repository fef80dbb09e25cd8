#include "option_controls/entry_controls.h"
#include "option_controls/line_workspace.h"
#include "platform/base/not_built.h"

namespace rvde {

void checkforcasementegresshinge(LineWorkspace& form) {
  notBuilt(form.session().prompts(), "setting the egress hinge by the width", Missing::BackgroundStep);
}

}  // namespace rvde
