/*
 * Lets Enter on a button move the focus to the next prompt on the page that can take it, instead
 * of pressing the button.
 */
#include "option_controls/button_keys.h"

#include "option_controls/line_workspace.h"

namespace rvde {

bool enterMovesOn(Prompt& button, PromptKey key) {
  if (key != PromptKey::Enter) return false;
  bool isPast = false;
  for (const std::shared_ptr<Prompt>& next : button.page().prompts()) {
    if (isPast && next->takesEntry() && next->visible && next->isEnabled() && next->look.tabStop) {
      button.form().focusOn(*next);
      break;
    }
    isPast = isPast || next.get() == &button;
  }
  // Enter counts as handled even where no later prompt can take the focus, so it does not press
  // the last button either.
  return true;
}

}  // namespace rvde
