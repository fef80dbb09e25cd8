/*
 * Holds the state of one control without a widget and sends its events to the functions its
 * `OptionControl` names, or to the common steps. Records are reached through the page on each
 * call, so a prompt keeps no row of its own. The kind of control decides whether its value lives
 * in the chosen row, the tick or the text.
 */
#include "option_controls/prompt.h"

#include <algorithm>
#include <utility>

#include "option_controls/line_workspace.h"
#include "option_controls/option_control.h"
#include "platform/base/number_text.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "session/session.h"
#include "session/transaction_log.h"

namespace rvde {
namespace {

int indexOf(const ChoiceList& choices, std::string_view code) {
  const auto found =
      std::ranges::find_if(choices, [code](const Choice& row) { return sameText(row.code, code); });
  return found == choices.end() ? -1 : static_cast<int>(found - choices.begin());
}

}  // namespace

// The control is kept by reference, so it must outlive the prompt.
Prompt::Prompt(OptionPage& page, std::string name, const OptionControl& control, PromptLook look)
    : look(std::move(look)), page_(page), name_(std::move(name)), control_(control) {}

int Prompt::index() const {
  // "lite12" gives 12. A name made only of digits is taken whole, because `npos + 1` wraps to 0.
  return val(name_.substr(name_.find_last_not_of("0123456789") + 1)).toInt();
}

LineWorkspace& Prompt::form() const {
  return page_.form();
}

const OpenOrder& Prompt::order() const {
  return form().order();
}

Session& Prompt::session() const {
  return form().session();
}

Row& Prompt::row() const {
  return page_.row();
}

Row& Prompt::line() const {
  return page_.line();
}

LineUnit Prompt::lineUnit() const {
  return page_.lineUnit();
}

const Row& Prompt::win() const {
  return page_.win();
}

void Prompt::log(std::string_view entry) const {
  postwomtranlog(order(), lineUnit(), entry);
}

// The pointer leads into `choices` and does not survive a rebuild of the rows.
const Choice* Prompt::chosen() const {
  return chosenIndex() ? &choices[selected_] : nullptr;
}

std::optional<int> Prompt::chosenIndex() const {
  // The rows can be replaced after a choice was made, so the index is checked against the present
  // list.
  if (selected_ < 0 || selected_ >= std::ssize(choices)) return std::nullopt;
  return selected_;
}

bool Prompt::select(std::string_view code) {
  selected_ = indexOf(choices, code);
  return selected_ >= 0;
}

bool Prompt::offers(std::string_view code) const {
  return indexOf(choices, code) >= 0;
}

std::string Prompt::value() const {
  if (control_.kind == PromptKind::List) return chosen() ? chosen()->code : "";
  if (control_.kind == PromptKind::CheckBox) return yesOrNo(ticked);
  return text;
}

void Prompt::setValue(std::string_view value) {
  if (control_.kind == PromptKind::List) {
    select(value);
  } else if (control_.kind == PromptKind::CheckBox) {
    // Only "Yes" ticks the box, so with the common steps a check box on a flag field needs the
    // default `flagCodes`.
    ticked = value == yesOrNo(true);
  } else {
    text = value;
  }
}

bool Prompt::isEnabled() const {
  // These two win over `heldOpen` and `worksInViewMode`.
  if (locked || suspended) return false;
  return !takesEntry() || control_.worksInViewMode || heldOpen || form().isEditing();
}

bool Prompt::takesEntry() const {
  return control_.kind != PromptKind::Label && control_.kind != PromptKind::Note &&
         control_.kind != PromptKind::Rule;
}

void Prompt::init() {
  (control_.init ? control_.init : buildAndShow)(*this);
}

bool Prompt::change() {
  // The flag is cleared beforehand, so a `keepFocus` from outside this change has no effect on the
  // answer. The handler may remove this very prompt; the form's share in it keeps the flag
  // readable afterwards.
  keepsFocus_ = false;
  (control_.change ? control_.change : refuseOrUpdate)(*this);
  return !std::exchange(keepsFocus_, false);
}

void Prompt::update() {
  (control_.update ? control_.update : applyValue)(*this);
}

void Prompt::focus() {
  // Keys struck before the box had the focus were meant for the prompt before it.
  if (control_.kind == PromptKind::TextBox) session().prompts().discardTypeAhead();
  if (control_.focus) control_.focus(*this);
  // Taken after the control's own handler, so a refusal that restores this value includes what the
  // handler set.
  valueAtFocus_ = value();
}

void Prompt::leave() {
  // A control's own `leave` replaces the rebuilding of the option text, so it must do that itself
  // if the text depends on the entry.
  if (control_.leave) {
    control_.leave(*this);
  } else if (control_.kind == PromptKind::TextBox) {
    form().showoptiontext();
  }
}

}  // namespace rvde
