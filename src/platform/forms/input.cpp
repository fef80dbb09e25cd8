/*
 * Moves values between a control and the variable or row field it is bound to. `load` brings a
 * value in without storing it, and `store` writes the present value out. `edited_` marks typed
 * text not yet accepted; it keeps `refresh` from overwriting the entry and tells `acceptEntry`
 * that there is something to store.
 */
#include "platform/forms/input.h"

#include "platform/forms/conversions.h"

namespace rvde::forms {

void Input::setValue(const Value& value) {
  // A box in use may still show what was typed into it, so it is always shown again.
  const bool shownAsItWas = !edited_ && !hasFocus() && this->value() == value;
  load(value);
  edited_ = false;
  if (!shownAsItWas) changed();
  store();
}

void Input::setBinding(Binding binding) {
  binding_ = std::move(binding);
  edited_ = false;
  refresh();
}

void Input::refresh() {
  const bool beingTyped = edited_ && hasFocus() && isUsable() && !isReadOnly();
  if (!binding_.read || beingTyped) return;
  load(binding_.read());
  edited_ = false;
  changed();
}

bool Input::acceptEntry() {
  const ControlRef self(this);
  // Remembered first, because a handler that calls `setValue` during validation clears `edited_`,
  // and the entered event is still due then.
  const bool wasEdited = edited_;
  if (!Control::acceptEntry()) return false;
  if (!self || !wasEdited) return true;
  if (edited_) {
    // Storing comes first: should it fail, the entry is still open.
    store();
    if (!self) return true;
    // Loading its own value back replaces the text as typed by the value as it was understood.
    load(value());
    edited_ = false;
    changed();
  }
  fire(onEntered_);
  return true;
}

void Input::dropEntry() {
  if (!binding_.read) return;
  // Cleared before `refresh`, which would otherwise spare the entry in a focused control.
  edited_ = false;
  refresh();
}

void Input::store() {
  // Calls a copy, so the function outlives its own call even if the write rebinds or destroys this
  // control.
  if (const auto write = binding_.write) write(value());
}

bool Input::chosen() {
  changed();
  // Stored first, so that change handlers already find the new value in the bound variable. The
  // chain ends at the first `fire` that answers false.
  return fire([this] { store(); }) && fire(onChange_) && fire(onEntered_);
}

void Input::bindField(CurrentRow row, const Field& field) {
  const std::optional<Row> now = row();
  fitTo(now ? now->layout().field(field) : field);
  const auto read = [row, field] {
    const std::optional<Row> current = row();
    return current ? current->value(field) : Value();
  };
  const auto write = [row, field](const Value& value) {
    // The row is asked for at each read and write. With none current, a read gives null and a
    // write is dropped.
    if (std::optional<Row> current = row()) current->setValue(field, asValueOf(field, value));
  };
  setBinding({read, write});
}

Binding bindingOf(std::string& text) {
  return {[&text] { return Value(text); }, [&text](const Value& value) { text = asText(value); }};
}

Binding bindingOf(Decimal& number) {
  return {[&number] { return Value(number); }, [&number](const Value& value) { number = asNumber(value); }};
}

Binding bindingOf(int& number) {
  return {[&number] { return Value(number); },
          [&number](const Value& value) { number = asNumber(value).toInt(); }};
}

Binding bindingOf(bool& logical) {
  return {[&logical] { return Value(logical); },
          [&logical](const Value& value) { logical = asLogical(value); }};
}

Binding bindingOf(Date& date) {
  return {[&date] { return Value(date); }, [&date](const Value& value) { date = asDate(value); }};
}

}  // namespace rvde::forms
