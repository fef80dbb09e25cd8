#include "option_controls/entry_controls.h"
#include "option_controls/line_workspace.h"
#include "platform/base/not_built.h"

namespace rvde {

const OptionControl lstfnumunits{};

void updatefnumunits(LineWorkspace& form) {
  notBuilt(form.session().prompts(), "making the units of a line", Missing::BackgroundStep);
}

}  // namespace rvde
