/*
 * Supplies the common steps that carry a value between a prompt and its record. A user's entry
 * reaches `refuseOrUpdate`, which on a batched order may put the old display back. Otherwise it
 * passes through `Prompt::update` to `applyValue`, which writes the field and starts the work that
 * depends on it. A control can put its own function in place of a step, so the steps call one
 * another through the prompt or `showValue` where a replacement must count.
 */
#include "option_controls/option_control.h"

#include <fmt/core.h>

#include "geometry/grid_bars.h"
#include "geometry/size_chain.h"
#include "option_controls/line_workspace.h"
#include "option_controls/size_checks.h"
#include "packages/push_down.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

// Tests one bit: `Reprice | Reword` is 8 + 32 = 40, so 40 & 8 finds Reprice and 40 & 16 finds no
// ShowPrice.
bool includes(Then steps, Then step) {
  return (static_cast<unsigned>(steps) & static_cast<unsigned>(step)) != 0;
}

/// A field's value as a log line writes it, with Yes or No for a flag.
std::string loggedText(const Value& value) {
  if (value.type() == Value::Type::Logical) return yesOrNo(value.logical());
  return value.isNull() ? "" : value.shown();
}

/// A field's value as a prompt shows it.
std::string codeOf(const Prompt& prompt, const Value& value) {
  const FlagCodes& flag = prompt.control().flagCodes;
  if (value.type() == Value::Type::Logical) return std::string(value.logical() ? flag.yes : flag.no);
  return loggedText(value);
}

/// What a prompt shows, as a value of the field.
Value valueOf(const Prompt& prompt, const Field& field) {
  // Whatever is not exactly the yes code counts as false, including the empty value of a list with
  // no row chosen.
  if (field.type == FieldType::Logical) return prompt.value() == prompt.control().flagCodes.yes;
  if (field.type == FieldType::Number) return val(prompt.value());
  return trimRight(prompt.value());
}

void showValue(Prompt& prompt) {
  (prompt.control().show ? prompt.control().show : showStored)(prompt);
}

}  // namespace

Row& recordOf(const Prompt& prompt) {
  return prompt.control().target == Target::Line ? prompt.line() : prompt.row();
}

void showStored(Prompt& prompt) {
  const std::optional<FieldName>& field = prompt.control().field;
  if (field) prompt.setValue(codeOf(prompt, recordOf(prompt).value(*field)));
}

void buildAndShow(Prompt& prompt) {
  // The rows come first, because showing a value in a list means finding its code among them.
  if (prompt.control().choices) prompt.choices = prompt.control().choices(prompt);
  showValue(prompt);
}

void applyValue(Prompt& prompt) {
  const OptionControl& control = prompt.control();
  if (!control.field) return;

  Row& record = recordOf(prompt);
  const Field& field = record.layout().field(*control.field);
  const Value before = record.value(field);
  const Value after = valueOf(prompt, field);
  // An unchanged value ends here, so choosing the same row again neither logs nor reprices.
  if (after == before) return;

  if (!control.logTitle.empty()) logChange(prompt, control.logTitle, loggedText(before), loggedText(after));
  record.setValue(field, after);
  if (control.remembers) prompt.order().lastChosen().set(field.name(), after);
  // Runs before the follow-up steps, so that sizes and prices are worked out from the dependent
  // fields it has set.
  if (control.consequences) control.consequences(prompt);
  followUp(prompt, control.then);
}

bool refusedWhenBatched(Prompt& prompt) {
  const WhenBatched rule = prompt.control().whenBatched;
  if (rule == WhenBatched::Allow || !prompt.form().isBatched()) return false;
  if (rule == WhenBatched::ShowAsAtFocus) {
    prompt.setValue(prompt.valueAtFocus());
  } else {
    // Goes through the control's own `show` if it has one, so a refused change looks just as it
    // did when first shown.
    showValue(prompt);
  }
  return true;
}

void refuseOrUpdate(Prompt& prompt) {
  if (!refusedWhenBatched(prompt)) return prompt.update();
  // `Prompt::change` turns this into its answer false. Comment boxes and spinners are not held,
  // although `refusalKeepsFocus` is true by default.
  if (prompt.control().kind == PromptKind::TextBox && prompt.control().refusalKeepsFocus) prompt.keepFocus();
}

void logChange(const Prompt& prompt, std::string_view title, std::string_view before,
               std::string_view after) {
  prompt.log(fmt::format("Modified {} from {} to {}.", title, before, after));
}

// The order of these tests decides the order of work, not the order in which a control lists its
// steps. Resize acts twice: the sizes are worked out before the bars are counted, and refreshed on
// the form after.
void followUp(const Prompt& prompt, Then steps) {
  LineWorkspace& form = prompt.form();
  if (includes(steps, Then::PushDown)) comupdateedit(form.order(), prompt.line());
  if (includes(steps, Then::Resize)) {
    checkLineSize(form);
    sizeUnit(form.session(), form.order().header(), prompt.lineUnit());
  }
  if (includes(steps, Then::CountBars)) comcalcgrids(prompt.row());
  if (includes(steps, Then::Resize)) form.refreshmfsizesonly();
  if (includes(steps, Then::Reprice)) form.reprice();
  if (includes(steps, Then::ShowPrice)) form.refreshPricing();
  if (includes(steps, Then::Reword)) form.showoptiontext();
  if (includes(steps, Then::ShowPriceAgain)) form.refreshPricing();
  if (includes(steps, Then::Redraw)) form.drawWindow();
}

// The unused parameter gives it the signature that `OptionControl::choices` requires.
ChoiceList noOrYes(Prompt&) {
  return {{"No", "No"}, {"Yes", "Yes"}};
}

ChoiceList noOrYesLettered() {
  return {{"No", std::string(kFlagLetters.no)}, {"Yes", std::string(kFlagLetters.yes)}};
}

std::string yesOrNo(bool flag) {
  return flag ? "Yes" : "No";
}

}  // namespace rvde
