/*
 * Keeps the tree of controls, their state and the running of their handlers. Parents and children
 * point at each other without owning, so adopt, release and the destructor must keep both sides in
 * step. A setter stores its value and calls changed, which brings an existing view up to date.
 * Handlers run through fire, which copes with a control that is destroyed or retired meanwhile.
 */
#include "platform/forms/control.h"

#include "platform/base/on_leaving.h"
#include "platform/forms/form.h"
#include "platform/forms/qt/view.h"

namespace rvde::forms {

ControlRef::ControlRef(const Control* control) : cell_(control ? control->self_ : nullptr) {}

Control::Control() : self_(std::make_shared<Control*>(this)) {}

Control::~Control() {
  *self_ = nullptr;
  if (parent_) std::erase(parent_->children_, this);
}

bool Control::isShown() const {
  return visible_ && !retired_ && (!parent_ || (parent_->shows(*this) && parent_->isShown()));
}

bool Control::isUsable() const {
  for (const Control* control = this; control; control = control->parent_) {
    if (!control->enabled_) return false;
  }
  return isShown();
}

// A setter that changes nothing leaves the view alone, so that a screen may say all of its state after every
// event and still repaint only what differs.

void Control::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  changed();
}

void Control::setVisible(bool visible) {
  if (visible_ != visible) {
    visible_ = visible;
    changed();
  }
  // Passed on even when this control's own state did not change, so a follower that was set apart
  // falls back in line.
  if (follower_) follower_->setVisible(visible);
}

void Control::setReadOnly(bool readOnly) {
  if (readOnly_ == readOnly) return;
  readOnly_ = readOnly;
  changed();
}

std::string Control::caption() const {
  // An empty caption of its own gives way to the label's, if there is a label.
  if (caption_ && (!caption_->empty() || !label_)) return *caption_;
  return label_ ? label_->caption() : std::string();
}

void Control::setCaption(std::string caption) {
  // Only a control that never had a caption of its own renames its label.
  if (!caption_ && label_) return label_->setCaption(std::move(caption));
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  changed();
}

bool Control::hasFocus() const {
  const Form* owner = form();
  return owner && owner->focused() == this;
}

bool Control::focus() {
  Form* owner = form();
  return owner && owner->moveFocus(*this, Form::Arrival::Quiet);
}

bool Control::enter() {
  Form* owner = form();
  return owner && owner->moveFocus(*this, Form::Arrival::ByKey);
}

void Control::refresh() {
  for (Control* child : children_) child->refresh();
}

int Control::topInScroll() {
  return view().topInScrollArea();
}

Form* Control::form() const {
  return parent_ ? parent_->form() : rootOf_;
}

// Lists the control itself first, then each child followed by that child's own descendants.
std::vector<Control*> Control::family() {
  std::vector<Control*> all{this};
  for (Control* child : children_) {
    const std::vector<Control*> below = child->family();
    all.insert(all.end(), below.begin(), below.end());
  }
  return all;
}

View& Control::view() {
  if (!view_) {
    view_ = makeView();
    // Until a view exists, changed has nothing to update, so a new one must catch up here.
    view_->sync();
  }
  return *view_;
}

bool Control::acceptEntry() {
  if (!onValidate_) return true;
  bool valid = true;
  // The result goes into a local, so it can be returned even if the handler destroyed this
  // control.
  fire([&valid, validate = onValidate_] { valid = validate(); });
  return valid;
}

void Control::changed() {
  if (view_) view_->sync();
  if (parent_ && parent_->view_) parent_->view_->childChanged();
}

// Returns false when the control is gone or retired, and the caller must then leave its members
// alone. An empty handler counts as success. The handler is taken by value, so it may replace the
// field it came from while it runs.
bool Control::fire(Action handler) {
  if (retired_) return false;
  if (!handler) return true;
  const ControlRef self(this);
  ++runningHandlers_;
  const OnLeaving done([self] {
    if (self) --self->runningHandlers_;
  });
  handler();
  return self && !retired_;
}

void Control::adopt(Control& child) {
  // Releasing comes first, so a control adopted again by the same parent moves to the end of the
  // list.
  if (child.parent_) child.parent_->release(child);
  child.parent_ = this;
  children_.push_back(&child);
}

void Control::release(Control& child) {
  std::erase(children_, &child);
  child.parent_ = nullptr;
  // The label and follower belong to the arrangement being left; kept, they would still steer
  // captions and visibility.
  child.label_ = nullptr;
  child.follower_ = nullptr;
  if (child.view_) child.view_->detach();
}

}  // namespace rvde::forms
