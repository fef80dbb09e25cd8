// The focus of a form. It is ours and not Qt's, so that it moves only when validation lets it, and a message
// box or another window never disturbs it.

#include <algorithm>
#include <utility>

#include "platform/base/on_leaving.h"
#include "platform/forms/form.h"
#include "platform/forms/lists.h"

namespace rvde::forms {

bool Form::acceptEntry() {
  Control* control = focused();
  if (leaving_ || !control || !control->hasEntry()) return true;
  const ControlRef self(&body_);
  bool accepted = false;
  leaveFor([&, same = ControlRef(control)]() -> Move {
    accepted = true;
    return {same, Arrival::ByClick};
  });
  return accepted && self && open_;
}

bool Form::moveFocus(Control& target, Arrival arrival) {
  const Move move{&target, arrival};
  if (leaving_) {
    redirected_ = move;
    return true;
  }
  if (focused() == &target) return true;
  if (!open_) return arrive({&target, Arrival::Quiet});
  if (arrival == Arrival::Quiet && !(focused() && focused()->hasEntry())) return arrive(move);
  return leaveFor([&] { return move; });
}

bool Form::moveAlong(int step) {
  if (leaving_) return false;
  // Where Tab leads is settled only after leaving, since validation may enable or build the next control.
  return leaveFor([&]() -> Move {
    const bool isGone = !focused() || focused()->form() != this;
    return {isGone && lastFocusParent_ ? lastFocusParent_.get() : tabStopBeside(focused(), step),
            Arrival::ByKey};
  });
}

/// Leaves the focused control and goes to the destination, unless a handler on the way names another.
/// True when the focus got to the destination.
bool Form::leaveFor(const std::function<Move()>& destination) {
  const ControlRef self(&body_);
  redirected_.reset();
  if (!leaving_ && !leaveFocused()) return false;
  const ControlRef left = focused_;
  std::optional<Move> redirected = std::exchange(redirected_, std::nullopt);
  const Move move = destination();
  if (self && open_ && !leaving_) leavePanels(left.get(), redirected.value_or(move).target.get());
  if (!self || !open_) return false;
  if (redirected_) redirected = std::exchange(redirected_, std::nullopt);
  if (!redirected || redirected->target.get() == move.target.get()) return arrive(move);
  arrive(*redirected);
  return false;
}

bool Form::leaveFocused() {
  const ControlRef control = focused_;
  if (!control || control->form() != this || !control->isUsable()) return true;
  const ControlRef self(&body_);
  leaving_ = true;
  const OnLeaving done([this, self] {
    if (self) leaving_ = false;
  });
  if (!control->acceptEntry()) {
    if (control) control->focusArrived();
    return false;
  }
  if (!self || !open_) return false;
  if (control) control->fire(control->onFocusLost_);
  return self && open_;
}

/// Tells the panels that hold the control just left, but not the target, that they have lost the focus.
void Form::leavePanels(const Control* left, const Control* target) {
  const auto holdsTarget = [target = ControlRef(target)](const Control* panel) {
    const Control* inner = target.get();
    while (inner && inner != panel) inner = inner->parent_;
    return inner != nullptr;
  };
  const ControlRef self(&body_);
  leaving_ = true;
  const OnLeaving done([this, self] {
    if (self) leaving_ = false;
  });
  for (Control* panel = left && target ? left->parent_ : nullptr; panel && !holdsTarget(panel);
       panel = panel->parent_) {
    if (!panel->fire(panel->onFocusLost_)) return;
  }
}

bool Form::arrive(const Move& move) {
  Control* target = move.target.get();
  if (!target || target->form() != this || !target->isEnabled() || !target->isVisible()) return false;
  for (Control* inner = target; inner->parent_; inner = inner->parent_) inner->parent_->reveal(*inner);
  if (!target->takesFocus()) {
    const std::vector<Control*> inside = target->family();
    const auto stop = std::ranges::find_if(inside, [](Control* control) {
      return control->takesFocus() && control->tabStop_ && control->isUsable();
    });
    target = stop == inside.end() ? nullptr : *stop;
  }
  if (!target || !target->isUsable()) return false;
  setFocused(target);
  if (move.arrival == Arrival::Quiet) return true;
  if (!target->announceArrival() || !target->hasFocus()) return false;
  auto* dropDown = dynamic_cast<DropDown*>(target);
  if (dropDown && dropDown->opensOnArrival() && move.arrival == Arrival::ByKey) dropDown->userOpened();
  return true;
}

void Form::setFocused(Control* control) {
  Control* before = std::exchange(focused_, control).get();
  if (before) {
    before->focusLeft();
    before->changed();
  }
  if (!control) return;
  lastFocusParent_ = control->parent_;
  control->changed();
  control->focusArrived();
}

/// Puts the focus somewhere when its control has been hidden, disabled or cleared away, or there was none.
void Form::settleFocus(Arrival arrival) {
  if (leaving_) return;
  Control* control = focused() && focused()->form() == this ? focused() : nullptr;
  if (control && control->isUsable()) {
    if (arrival != Arrival::Quiet) arrive({control, arrival});
    return;
  }
  const bool pageSurvives = lastFocusParent_ && lastFocusParent_->form() == this;
  Control* from = control ? control : pageSurvives ? lastFocusParent_.get() : nullptr;
  if (Control* next = tabStopBeside(from, 1)) {
    arrive({next, arrival});
  } else {
    setFocused(nullptr);
  }
}

Control* Form::tabStopBeside(Control* from, int step) {
  const std::vector<Control*> all = body_.family();
  const auto count = std::ssize(all);
  const auto start = std::ranges::find(all, from) - all.begin();
  for (long distance = 1; distance <= count; ++distance) {
    Control* control = all[(start + count + step * distance) % count];
    if (control->takesFocus() && control->tabStop_ && control->isUsable()) return control;
  }
  return nullptr;
}

}  // namespace rvde::forms
