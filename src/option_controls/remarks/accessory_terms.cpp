/*
 * Five prompts on the accessory row in hand. Three are plain tables that name their field and
 * leave the storing to the common prompt handling. The taxable list and the cost box name no
 * field, so functions here carry the value between row and prompt.
 */
#include "option_controls/remarks/accessory_terms.h"

#include "option_controls/line_workspace.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

// Stored as -1 for taxed and 0 for untaxed. The list compares with exactly -1, so a stored 1 would
// not show as taxed.
constexpr Decimal kTaxable = -1;

void updateTaxable(Prompt& list) {
  Row& charge = list.row();
  const Decimal chosen = list.value() == yesOrNo(true) ? kTaxable : 0;
  // Leaving the list unchanged writes no log entry.
  if (chosen == charge[ftaxable]) return;
  logChange(list, "Taxable Value", charge[ftaxable].text(4), chosen.text(4));
  charge.set(ftaxable, chosen);
  list.form().refreshdetailindex();
  list.form().showoptiontext();
}

void showCost(Prompt& box) {
  box.readOnly = true;
  box.text = box.row()[fcost].text(4);
}

}  // namespace

const OptionControl lstfincorder{
    .field = fincorder,
    .choices = noOrYes,
    .whenBatched = WhenBatched::Allow,
    .logTitle = "Include Special Handling Item on Order/EDT value",
};

const OptionControl lstftaxable{
    .choices = noOrYes,
    .whenBatched = WhenBatched::Allow,
    .show = [](Prompt& list) { list.select(yesOrNo(list.row()[ftaxable] == kTaxable)); },
    .update = updateTaxable,
};

const OptionControl txtfcost{.kind = PromptKind::TextBox, .show = showCost};

const OptionControl lstfincpo{
    .field = fincpo,
    .choices = noOrYes,
    .whenBatched = WhenBatched::Allow,
    .logTitle = "Include on PO value",
    .then = Then::Reword,
};

const OptionControl lstfshipincl{
    .field = fshipincl,
    .choices = noOrYes,
    .whenBatched = WhenBatched::Allow,
    .then = Then::Reword,
};

}  // namespace rvde
