#include "option_controls/entry_controls.h"
#include "option_controls/line_workspace.h"
#include "platform/base/not_built.h"

namespace rvde {

void checkforblindsizerestrictions(LineWorkspace& form) {
  notBuilt(form.session().prompts(), "holding blinds to their sizes", Missing::BackgroundStep);
}

}  // namespace rvde
