/*
 * Manages what panels and tabs hold, and how controls go out of use. Content is added through an
 * Arranger; removal first releases the controls from the tree and then retires the owned ones,
 * which keeps them alive while an event or handler may still use them. Tabs are a Panel whose
 * children are its pages, and a turn by the user passes through the form, so that the focused
 * control is left first.
 */
#include "platform/forms/containers.h"

#include <algorithm>
#include <utility>

#include "platform/forms/desktop.h"
#include "platform/forms/qt/arranger.h"
#include "platform/forms/qt/view.h"

namespace rvde::forms {

Panel::Panel() = default;

Panel::~Panel() {
  while (!children().empty()) release(*children().back());
}

void Panel::layOut(const Element& content) {
  removeContent();
  add(content);
}

void Panel::add(const Element& content) {
  Arranger(*this).append(content);
}

void Panel::addField(const Element& caption, const Element& content) {
  add(Fields{{caption, content}});
}

void Panel::clear() {
  removeContent();
  retire(std::exchange(made_, {}));
}

void Panel::scrollBy(int pixels) {
  view().scrollAreaBy(pixels);
}

int Panel::scrollTop() {
  return view().scrollAreaTop();
}

// Turns a position into a distance: from 40, scrollTo(100) scrolls by 60.
void Panel::scrollTo(int top) {
  view().scrollAreaBy(top - scrollTop());
}

void Panel::removeContent() {
  if (isEmpty()) return;
  Arranger(*this).setContentAside();
  while (!isEmpty()) release(*children().back());
  Arranger(*this).startAfresh();
  retire(std::exchange(placed_, {}));
}

void Panel::retire(std::vector<std::shared_ptr<Control>> controls) {
  const auto isBusy = [](const std::shared_ptr<Control>& control) {
    // A handler running in any descendant keeps the whole control alive.
    return std::ranges::any_of(control->family(),
                               [](Control* member) { return member->runningHandlers_ > 0; });
  };
  // A batch is freed only when its event is over and none of its controls is in a handler. This
  // sweep runs only when something is retired, so a finished batch may stay until then.
  std::erase_if(retiredControls_, [&](const Retired& batch) {
    return batch.event.expired() && std::ranges::none_of(batch.controls, isBusy);
  });
  for (const auto& control : controls) {
    // One that is shared may be placed again.
    if (control.use_count() == 1) control->retired_ = true;
  }
  if (!controls.empty()) retiredControls_.push_back({Desktop::current().currentEvent(), std::move(controls)});
}

Panel& Tabs::addPage(std::string caption) {
  Panel& page = *pages_.emplace_back(std::make_shared<Panel>());
  // Pages are adopted in the order of pages_, so a page's place among the children is its index,
  // which reveal relies on.
  adopt(page);
  page.setCaption(std::move(caption));
  changed();
  return page;
}

Panel& Tabs::addPage(std::string caption, const Element& content) {
  Panel& page = addPage(std::move(caption));
  page.layOut(content);
  return page;
}

void Tabs::keepPages(int count) {
  std::vector<std::shared_ptr<Control>> dropped;
  for (; pageCount() > count; pages_.pop_back()) {
    pages_.back()->clear();
    release(*pages_.back());
    dropped.push_back(pages_.back());
  }
  if (!dropped.empty()) changed();
  // The loop has dropped the references in pages_, so a page that nobody else shares has a use
  // count of 1 and is silenced.
  retire(std::move(dropped));
  // With page 3 in view, keeping 2 pages goes back to page 0.
  setIndex(index_ < pageCount() ? index_ : 0);
}

void Tabs::setIndex(int index) {
  // Without pages the upper bound would be -1, which clamp does not allow, so it is held at 0.
  const int chosen = std::clamp(index, 0, std::max(0, pageCount() - 1));
  // Showing the tabs again would paint the page that they hold over again.
  if (chosen != index_) show(index_, chosen);
}

bool Tabs::turnTo(int index) {
  if (index == index_) return true;
  const auto canTurn = [&] { return index >= 0 && index < pageCount() && page(index).isEnabled(); };
  Form* owner = form();
  if (!owner || !canTurn()) return false;
  const ControlRef self(this);
  owner->leaveFor([&]() -> Form::Move {
    // Asked again because leaving the old control can run handlers that destroy the tabs or drop
    // or disable the page.
    if (!self || !canTurn()) return {nullptr, Form::Arrival::Quiet};
    setIndex(index);
    if (!fire(onChange_) || pages_.empty()) return {nullptr, Form::Arrival::Quiet};
    // The handler may have put the focus on the page itself.
    Control* focused = owner->focused();
    // Uses index_ and not index, as the change handler may have turned to another page.
    const std::vector<Control*> onPage = page(index_).family();
    if (std::ranges::find(onPage, focused) != onPage.end()) return {focused, Form::Arrival::Quiet};
    return {&page(index_), Form::Arrival::ByKey};
  });
  return self && index_ == index;
}

bool Tabs::shows(const Control& child) const {
  return index_ < pageCount() && pages_[index_].get() == &child;
}

void Tabs::reveal(Control& child) {
  const auto found = std::ranges::find(children(), &child);
  if (!shows(child)) setIndex(static_cast<int>(found - children().begin()));
}

bool Tabs::handleKey(KeyStroke stroke) {
  const bool forward = stroke == ctrl(Key::Tab) || stroke == ctrl(Key::PageDown);
  if (!forward && stroke != ctrl(shift(Key::Tab)) && stroke != ctrl(Key::PageUp)) return false;
  for (int distance = 1; distance < pageCount(); ++distance) {
    // Going back adds pageCount() - distance, which keeps the sum from going below 0: from page 1
    // of 4, the tries are 0, 3 and 2.
    const int index = (index_ + (forward ? distance : pageCount() - distance)) % pageCount();
    if (!page(index).isEnabled() || !page(index).isVisible()) continue;
    turnTo(index);
    break;
  }
  return true;
}

}  // namespace rvde::forms
