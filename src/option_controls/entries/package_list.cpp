#include "option_controls/entry_controls.h"
#include "option_controls/line_workspace.h"
#include "platform/base/not_built.h"
#include "schema/order_fields.h"

namespace rvde {

const OptionControl packageList{};

void whatsavailable(LineWorkspace& form) {
  notBuilt(form.session().prompts(), "offering packages", Missing::BackgroundStep);
}

}  // namespace rvde
