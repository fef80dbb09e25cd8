#include "option_controls/remarks/warranty_button.h"

#include "dealers/ui/warranty_claim.h"
#include "option_controls/line_workspace.h"

namespace rvde {

// The claim form guards its own entries, so a claim can be read in view mode: the button stays enabled
// also after the order leaves edit mode.
const OptionControl cmdwarranty{
    .kind = PromptKind::Button,
    .init = [](Prompt& button) { button.look.caption = "[F8]    &Warranty Info"; },
    .change = [](Prompt& button) { comwarranty(button.order(), button.row()); },
    .leave = [](Prompt& button) { button.form().showoptiontext(); },
    .worksInViewMode = true,
};

}  // namespace rvde
