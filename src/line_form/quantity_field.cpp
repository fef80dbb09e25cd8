/*
 * Handles an order line's quantity, from the spinner box to the stored line. While the user types,
 * the number goes to the form's updateqty; the change step then judges whether it is believable
 * and falls back to 1 if not. applyQuantity writes the box's number into the line and refreshes
 * what depends on it. Batched lines get their stored quantity shown again instead.
 */
#include "line_form/quantity_field.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "line_form/entry_fields.h"
#include "line_form/line_editor.h"
#include "orders/line_changes.h"
#include "platform/base/number_text.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/preferences.h"

namespace rvde {
namespace {

constexpr int kMostOfOneLine = 999;

// Counts digits against the field's width: in a field three wide 999 would fit and 1000 would not.
bool fitsALine(int quantity) {
  return std::to_string(quantity).size() <= static_cast<size_t>(fqty.width);
}

// A stored 0 is shown as 1; the line itself is not changed.
void showStoredQuantity(Prompt& box) {
  box.text = std::to_string(std::max(box.line()[fqty], 1));
}

void enterQuantity(Prompt& box) {
  enterAfresh(box);
  showStoredQuantity(box);
}

void takeQuantity(Prompt& box) {
  if (box.form().isBatched()) {
    showStoredQuantity(box);
  } else {
    box.form().updateqty();
  }
}

bool isBelievable(const Prompt& box) {
  const int quantity = val(box.text).toInt();
  Prompts& prompts = box.session().prompts();
  if (quantity <= 0 || quantity > kMostOfOneLine) {
    prompts.tell("Invalid Quantity!", "The Quantity must be greater than zero and less than 1000.",
                 Icon::Warning);
    return false;
  }
  // Up to the preference's limit no question is asked. With a limit of 50, 50 passes and 51 needs
  // the user's yes.
  return quantity <= box.session().preferences().gseemslikealot ||
         prompts.confirm(
             "Verify Quantity Ordered!",
             fmt::format("You have ordered a quantity of {} items.\r\rIs this correct?", quantity));
}

void verifyQuantity(Prompt& box) {
  if (box.form().isBatched() || isBelievable(box)) return;
  // The refused number may already be in the line from typing, so the 1 has to be sent through
  // updateqty as well.
  box.text = "1";
  box.form().updateqty();
  box.keepFocus();
}

void leaveQuantity(Prompt& box) {
  takeQuantity(box);
  // An accessory has no size to wait for, so this finishes a new one even where its quantity must stay.
  if (box.form().onAccessory()) box.order().currentLine().gpriced = true;
}

}  // namespace

const OptionControl txtfqty{
    .kind = PromptKind::Spinner,
    .change = verifyQuantity,
    .focus = enterQuantity,
    .typed = takeQuantity,
    .leave = leaveQuantity,
};

void applyQuantity(LineEditor& editor) {
  Prompt& box = editor.field(entry::kQuantity);
  Row& line = editor.line();
  editor.refreshmfsizesonly();
  if (editor.onWindow() && editor.isBatched()) {
    showStoredQuantity(box);
    editor.log(
        fmt::format("Attempted to changed Qty for Serial # {}. System rejected request becuase some/all "
                    "items are batched.",
                    line[fserialno]));
    return;
  }

  // Read before the store, since line is a reference and gives the new quantity afterwards.
  const int before = std::max(line[fqty], 1);
  const int typed = val(box.text).toInt();
  // Mends: the box takes more digits than the line's quantity holds, and storing such a number would fail the
  // line's write on every keystroke, before leaving the box can say why it is refused.
  const int quantity = std::max(typed, 1);
  // Leaves the line at its previous quantity, with no log entry and no refresh.
  if (!fitsALine(quantity)) return;
  setLineQuantity(editor.order(), line, quantity);
  // A typed 0 is stored as 1, but on a window line it is not logged.
  if (typed > 0 || editor.onAccessory()) {
    editor.log(
        fmt::format("Changed Quantity for Serial # {} from {} to {}.", line[fserialno], before, line[fqty]));
  }
  if (editor.onAccessory()) editor.order().currentLine().gpriced = true;
  // These follow the store, so that they work from the new quantity.
  editor.refreshdetailindex();
  editor.refreshPricing();
  if (editor.session().preferences().gshowpricingwindowasdefault) editor.requests().showPricing = true;
}

}  // namespace rvde
