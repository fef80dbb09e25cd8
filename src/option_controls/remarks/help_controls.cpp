/*
 * Gives help on request: one button puts up a text about transom sizes, fitted to the line's
 * model, and a note opens the pictures of gaps when clicked.
 */
#include "option_controls/remarks/help_controls.h"

#include "geometry/ui/gap_examples.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/session.h"

namespace rvde {
namespace {

void explainTransomSizes(Prompt& button) {
  // The text ends in a double return, so that the hint added below starts a paragraph of its own.
  std::string text =
      "Entering values in the \"Custom Sizes:\" fields has the following effect:\r\r"
      "Top Transom Unit:\r\r"
      "   Determines the height of the top Transom Unit.\r\r"
      "    - a 50/50 split are the default heights\r"
      "    - automatically sets the bottom unit heights\r\r"
      "Bottom Casement/Awning Units:\r\r"
      "   Determines the widths of the bottom units.\r\r"
      "    - a 50/50 split are the default widths\r"
      "    - entering one width automatically sets the other width\r\r";
  // Models that begin with 3422T or 3522T get the sizes alone; any other, such as 3421, also gets
  // the hint about the Flip Button.
  if (!beginsWithOneOf(button.line()[fmodelno], {"3422T", "3522T"})) {
    text +=
        "To swap the side by side orientation of the bottom Casement/Awning Units, click the Flip Button.";
  }
  button.session().prompts().tell("Transom over Casement/Awning", text);
}

}  // namespace

const OptionControl casementtransominfo{
    .kind = PromptKind::Button, .change = explainTransomSizes, .worksInViewMode = true};

const OptionControl txtgapsizes{
    .kind = PromptKind::Note,
    .change = [](Prompt& note) { gapalert(note.session()); },
};

}  // namespace rvde
