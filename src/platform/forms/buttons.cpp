/*
 * Turns clicks and keys on buttons, check boxes and radio groups into changes of state and handler
 * calls. A Button's mouse and key paths meet in press, which settles the entry being typed before
 * it runs the handler. The two inputs refuse a read-only change first, then store the new state
 * and report it through chosen.
 */
#include "platform/forms/buttons.h"

#include "platform/forms/conversions.h"
#include "platform/forms/form.h"

namespace rvde::forms {

Button::Button(std::string caption) {
  caption_ = std::move(caption);
}

Button& Button::byDefault() {
  default_ = true;
  return primary();
}

Button& Button::cancels() {
  cancels_ = true;
  return skipsValidation();
}

void Button::press() {
  if (!isUsable()) return;
  const ControlRef self(this);
  Form* owner = form();
  if (owner && validates_ && !owner->acceptEntry()) return;
  // Accepting the entry can run handlers, which may have destroyed, disabled or hidden this
  // button, so it is looked at again.
  if (!self || !isUsable()) return;
  if (!owner || !cancels_) {
    fire(onRun_);
    return;
  }
  // A cancel that asks first and hears No leaves the form as it was, the entry being typed included; only
  // one that closes the form drops it.
  const ControlRef typedInto(owner->focused());
  fire(onRun_);
  if (!typedInto) return;
  const Form* home = typedInto->form();
  if (home == nullptr || !home->isOpen()) typedInto->dropEntry();
}

void Button::userClicked() {
  const ControlRef self(this);
  // A click first takes the focus to the button, and a refused move ends it here. Buttons that
  // skip validation or are no tab stop leave the focus where it is.
  if (validates_ && tabStop_ && !enter()) return;
  if (self) press();
}

bool Button::handleKey(KeyStroke stroke) {
  if (stroke != Key::Enter && stroke != Key::Space) return false;
  press();
  return true;
}

CheckBox::CheckBox(std::string caption) {
  caption_ = std::move(caption);
}

void CheckBox::userToggled() {
  if (isReadOnly()) return;
  checked_ = !checked_;
  chosen();
}

bool CheckBox::handleKey(KeyStroke stroke) {
  if (stroke != Key::Space) return false;
  userToggled();
  return true;
}

RadioGroup::RadioGroup(std::initializer_list<std::string> captions) {
  this->captions(captions);
}

// Replaces the options whole, so enabled marks, pictures and tooltips start afresh, while the
// choice stays.
RadioGroup& RadioGroup::captions(const std::vector<std::string>& captions) {
  std::vector<Option> options;
  for (const std::string& caption : captions) options.push_back({caption});
  return show(options_, std::move(options));
}

RadioGroup& RadioGroup::enableChoice(int choice, bool enabled) {
  // Choices count from 1 and the vector from 0; at throws for a choice that does not exist.
  return show(options_.at(choice - 1).enabled, enabled);
}

RadioGroup& RadioGroup::picture(int choice, std::filesystem::path file) {
  return show(options_.at(choice - 1).picture, std::move(file));
}

RadioGroup& RadioGroup::choiceTooltip(int choice, std::string text) {
  return show(options_.at(choice - 1).tooltip, std::move(text));
}

void RadioGroup::userChose(int choice) {
  if (isReadOnly() || choice == choice_ || !options_.at(choice - 1).enabled) return;
  choice_ = choice;
  chosen();
}

void RadioGroup::load(const Value& value) {
  choice_ = asNumber(value).toInt();
}

bool RadioGroup::handleKey(KeyStroke stroke) {
  const bool forward = stroke == Key::Down || stroke == Key::Right || (stroke == Key::Space && choice_ == 0);
  if (!forward && stroke != Key::Up && stroke != Key::Left) return false;
  const int step = forward ? 1 : -1;
  // Skips disabled options and does not wrap: with option 2 of 3 disabled, Down on 1 chooses 3,
  // and Down on 3 does nothing. From 0, Down starts at 1.
  for (int choice = choice_ + step; choice >= 1 && choice <= std::ssize(options_); choice += step) {
    if (!options_[choice - 1].enabled) continue;
    userChose(choice);
    break;
  }
  return true;
}

}  // namespace rvde::forms
