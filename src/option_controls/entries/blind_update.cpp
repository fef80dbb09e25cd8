/*
 * Runs init again for optFblind and optFblindhnd, on the line's page only.
 */
#include "option_controls/entry_controls.h"
#include "option_controls/line_workspace.h"

namespace rvde {

void checkandupdateblindcontrols(LineWorkspace& form) {
  form.linePage().init({"optFblind", "optFblindhnd"});
}

}  // namespace rvde
