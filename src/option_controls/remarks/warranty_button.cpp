/*
 * Opens the warranty claim with the order and row in hand; the option text is shown anew when the
 * button is left.
 */
#include "option_controls/remarks/warranty_button.h"

#include "dealers/ui/warranty_claim.h"
#include "option_controls/line_workspace.h"

namespace rvde {

const OptionControl cmdwarranty{
    .kind = PromptKind::Button,
    .init = [](Prompt& button) { button.look.caption = "[F8]    &Warranty Info"; },
    .change = [](Prompt& button) { comwarranty(button.order(), button.row()); },
    .leave = [](Prompt& button) { button.form().showoptiontext(); },
};

}  // namespace rvde
