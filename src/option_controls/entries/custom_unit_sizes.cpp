/*
 * Hands the session's prompts to notBuilt as a background step and changes no unit itself.
 */
#include "option_controls/entry_controls.h"
#include "option_controls/line_workspace.h"
#include "platform/base/not_built.h"

namespace rvde {

void clearmullcustomsizes(LineWorkspace& form) {
  notBuilt(form.session().prompts(), "clearing the units' custom sizes", Missing::BackgroundStep);
}

}  // namespace rvde
