/*
 * Takes a form from opening to closing and routes the keys it receives. Both run and runBeside
 * show the form, then turn the desktop's event loop until it is closed or destroyed. Handlers
 * called on the way may destroy the form, so a ControlRef to body_ is tested before members are
 * touched again. A key goes to a focused control that claims it, then to the form's own handler,
 * its bound keys and buttons, the chain of controls, and last the defaults.
 */
#include "platform/forms/form.h"

#include "platform/base/on_leaving.h"
#include "platform/base/text.h"
#include "platform/forms/buttons.h"
#include "platform/forms/desktop.h"
#include "platform/forms/qt/window_system.h"

namespace rvde::forms {

Form::Form(std::string caption, Placement placement) : caption_(std::move(caption)), placement_(placement) {
  body_.rootOf_ = this;
  frame_ = std::make_unique<FormFrame>(*this);
}

Form::~Form() {
  // The desktop keeps plain pointers to its forms, so this one must leave its list; the desktop
  // itself may be gone already.
  if (Desktop* desktop = Desktop::currentIfAny()) desktop->remove(*this);
}

void Form::layOut(const Element& content) {
  body_.layOut(content);
}

void Form::withoutMargins() {
  flush_ = true;
  body_.margin(0);
}

void Form::setCaption(std::string caption) {
  caption_ = std::move(caption);
}

void Form::setSize(int width, int height) {
  leastWidth_ = width;
  leastHeight_ = height;
}

bool Form::run() {
  const ControlRef self(&body_);
  modal_ = true;
  // Also runs when an exception leaves the wait, so the form does not stay open and modal.
  const OnLeaving over([this, self] {
    if (!self) return;
    modal_ = false;
    close();
  });
  show();
  Desktop::current().waitUntil([&] { return !self || !open_; });
  return self && accepted_;
}

bool Form::liesOver(const Form& other) const {
  return frame_->liesOver(*other.frame_);
}

void Form::runBeside() {
  const ControlRef self(&body_);
  show();
  Desktop::current().waitUntil([&] { return !self || !open_; });
}

void Form::show() {
  const bool opening = !open_;
  display();
  if (!opening) return;
  const ControlRef self(&body_);
  accepted_ = false;
  const Control* preset = focused();
  if (onOpened_) Action{onOpened_}();
  // A handler that moved the focus itself keeps its choice.
  if (self && open_ && focused() == preset) settleFocus(Arrival::ByKey);
}

void Form::display() {
  // Must come before raise, after which the front form would be this one.
  if (!open_ && placement_ == Placement::UnderFocus) {
    const Form* below = Desktop::current().front();
    anchor_ = ControlRef(below == this || below == nullptr ? nullptr : below->focused());
  }
  // A form that was only hidden keeps its number, by which keepOnTopInFront tells the modal forms
  // opened after one on top.
  if (!open_) openedAs_ = Desktop::current().nextOpening();
  open_ = true;
  visible_ = true;
  Desktop::current().raise(*this);
  frame_->show();
  Desktop::current().keepOnTopInFront();
}

void Form::hide() {
  // The form stays open, so a wait in run goes on while it is hidden.
  visible_ = false;
  Desktop::current().setOpenList(nullptr);
  frame_->hide();
}

void Form::close() {
  if (!open_) return;
  open_ = false;
  hide();
  Desktop::current().remove(*this);
  if (!onClosed_) return;
  // Runs from the event loop, not inside close, and is dropped if the form is destroyed first.
  Desktop::current().postLater([self = ControlRef(&body_), closed = onClosed_] {
    if (self) closed();
  });
}

void Form::accept() {
  accepted_ = true;
  close();
}

void Form::key(KeyStroke stroke, Action action, HalfTyped entry) {
  // Binding a stroke again replaces its earlier action.
  std::erase_if(keys_, [&](const KeyAction& bound) { return bound.stroke == stroke; });
  keys_.push_back({stroke, std::move(action), entry});
}

void Form::onCloseRequest(Action handler) {
  onCloseRequest_ = std::move(handler);
}

void Form::closeOnEscape() {
  key(
      Key::Escape, [this] { close(); }, HalfTyped::Ignore);
  onCloseRequest([this] { close(); });
}

bool Form::canBeClosed() {
  return onCloseRequest_ || usableButton(&Button::isCancel);
}

void Form::requestClose() {
  if (onCloseRequest_) return Action{onCloseRequest_}();
  if (Button* cancel = usableButton(&Button::isCancel)) cancel->press();
}

void Form::dispatch(KeyStroke stroke) {
  const ControlRef self(&body_);
  const auto isOver = [&] { return !self || !open_; };
  if (focused() && focused()->claims(stroke)) {
    focused()->handleKey(stroke);
    return;
  }
  if (onKey_ && (KeyHandler{onKey_}(stroke) || isOver())) return;
  if (runFormKey(stroke) || offerToControls(stroke) || isOver()) return;
  runDefaultKey(stroke);
}

bool Form::runFormKey(KeyStroke stroke) {
  for (const KeyAction& entry : keys_) {
    if (entry.stroke != stroke) continue;
    // A copy, since the action may rebind keys or destroy the form, and entry with it. The key
    // counts as used even when acceptEntry refuses.
    const KeyAction bound = entry;
    if (bound.entry == HalfTyped::Ignore || acceptEntry()) bound.action();
    return true;
  }
  Button* button = usableButton([&](const Button& candidate) {
    return candidate.stroke() == stroke ||
           (candidate.accessLetter() && alt(candidate.accessLetter()) == stroke);
  });
  if (button) button->press();
  return button != nullptr;
}

bool Form::offerToControls(KeyStroke stroke) {
  // Goes from the focused control up through its parents, or starts at the body when nothing has
  // the focus.
  for (Control* control = focused() ? focused() : &body_; control; control = control->parent_) {
    bool handled = false;
    if (control->onKey_ && !control->fire([&, handler = control->onKey_] { handled = handler(stroke); })) {
      return true;
    }
    if (handled || control->handleKey(stroke)) return true;
  }
  return false;
}

void Form::runDefaultKey(KeyStroke stroke) {
  Button* button = usableButton([&](const Button& candidate) {
    // Either case matches: a typed "s" finds the button whose letter is "S".
    if (stroke.types()) return upper(candidate.accessLetter()) == upper(stroke.character);
    return (stroke == Key::Enter && candidate.isDefault()) || (stroke == Key::Escape && candidate.isCancel());
  });
  const bool onButton = dynamic_cast<Button*>(focused()) != nullptr;
  // A bare letter presses a button only from another button, where it cannot be a slip in typing.
  if (button && (!stroke.types() || onButton)) return button->press();
  // Enter gets here only when no usable default button took it, and then moves on like Tab.
  if (stroke == Key::Tab || stroke == Key::Enter || stroke == Key::Down ||
      (onButton && stroke == Key::Right)) {
    focusNext();
  } else if (stroke == shift(Key::Tab) || stroke == Key::Up || (onButton && stroke == Key::Left)) {
    focusPrevious();
  }
}

Button* Form::usableButton(const std::function<bool(const Button&)>& wanted) {
  for (Control* control : body_.family()) {
    auto* button = dynamic_cast<Button*>(control);
    if (button && wanted(*button) && button->isUsable()) return button;
  }
  return nullptr;
}

}  // namespace rvde::forms
