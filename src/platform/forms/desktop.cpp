#include "platform/forms/desktop.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/forms/lists.h"
#include "platform/forms/qt/view.h"
#include "platform/forms/qt/window_system.h"
#include "platform/forms/screen_prompts.h"

namespace rvde::forms {
namespace {

// A process has one keyboard and one main window, so its forms find them here.
Desktop* theDesktop = nullptr;

/// Far more than anyone types ahead or pastes; it only keeps a stuck program from filling the memory.
constexpr size_t kMostKeysAhead = 100'000;

Action takeFirst(std::deque<Action>& queue) {
  Action first = std::move(queue.front());
  queue.pop_front();
  return first;
}

}  // namespace

Desktop::Desktop() {
  if (theDesktop) throw std::logic_error("There is an Application already.");
  startQt();
  windows_ = std::make_unique<WindowSystem>(*this);
  prompts_ = std::make_unique<ScreenPrompts>(*this);
  theDesktop = this;
}

Desktop::~Desktop() {
  tasks_.clear();
  laterTasks_.clear();
  input_.clear();
  theDesktop = nullptr;
}

Desktop& Desktop::current() {
  if (!theDesktop) throw std::logic_error("Forms need an Application.");
  return *theDesktop;
}

Desktop* Desktop::currentIfAny() {
  return theDesktop;
}

bool Desktop::run(const Action& program) {
  try {
    try {
      program();
    } catch (const std::exception& fault) {
      reportFault(fault);
      return false;
    }
  } catch (const Quit&) {
    // The program asked for its own end.
  }
  return true;
}

void Desktop::waitUntil(const std::function<bool()>& done) {
  while (!done()) step();
}

void Desktop::step() {
  if (!tasks_.empty()) return handle(takeFirst(tasks_));
  if (!laterTasks_.empty() && !isInterrupted()) return handle(takeFirst(laterTasks_));
  if (announceFrontForm()) return;
  repaint();
  if (!tasks_.empty() || fireDueTimer()) return;
  if (!input_.empty()) return handle(takeFirst(input_));
  if (onIdle) return onIdle();
  const std::optional<long long> due = nextTimerDue();
  windows_->await(due ? std::optional(std::max(0LL, *due - now())) : std::nullopt);
}

void Desktop::handle(const Action& event) {
  const auto token = std::make_shared<std::weak_ptr<void>>(event_);
  event_ = token;
  try {
    event();
  } catch (const std::exception& fault) {
    reportFault(fault);
  }
  event_ = *token;
}

void Desktop::reportFault(const std::exception& fault) {
  const Form* form = front();
  prompts_->log("Error" + (form ? " in \"" + form->caption() + "\"" : "") + ": " + fault.what());
  discardInput();
  prompts_->tell("Program Error", std::string(fault.what()) + "\r\rThe last action was not completed.",
                 Icon::Stop);
}

void Desktop::repaint() {
  Form* form = front();
  if (form) form->settleFocus(Form::Arrival::Quiet);
  arrangeForms();
  Control* focused = form ? form->focused() : nullptr;
  if (focused) focused->view().showFocus(shownFocus_.get() != focused);
  shownFocus_ = focused;
  windows_->pump();
  // The user may just have resized the window or dragged a dialog.
  arrangeForms();
}

void Desktop::arrangeForms() {
  windows_->layOut();
  for (Form* form : forms_) form->frame_->arrange();
  windows_->layOut();
}

bool Desktop::isInterrupted() const {
  return awaitingInput_ || dynamic_cast<Interruption*>(front());
}

bool Desktop::announceFrontForm() {
  Form* form = front();
  if (!form || isInterrupted()) return false;
  if (activeBody_.get() == &form->body_) return false;
  activeBody_ = &form->body_;
  if (form->onActivated_) handle(Action(form->onActivated_));
  return true;
}

void Desktop::queueKey(KeyStroke stroke) {
  if (input_.size() >= kMostKeysAhead) return prompts_->log("A key was lost: too many keys were waiting.");
  input_.push_back([this, stroke] { dispatchKey(stroke); });
}

void Desktop::dispatchKey(KeyStroke stroke) {
  if (endsWait()) return;
  if (Form* form = front()) return form->dispatch(stroke);
  prompts_->log("A key was lost: no form was open to take it.");
}

bool Desktop::endsWait() {
  prompts_->clearNotice();
  return std::exchange(awaitingInput_, false);
}

void Desktop::discardInput() {
  windows_->collectInput();
  input_.clear();
}

void Desktop::awaitInput(Decimal seconds) {
  if (onIdle && seconds > 0) return;
  Timer timeout;
  if (seconds > 0) timeout.once(seconds, [this] { awaitingInput_ = false; });
  awaitingInput_ = true;
  waitUntil([this] { return !awaitingInput_; });
}

long long Desktop::now() const {
  using namespace std::chrono;
  if (onIdle) return drivenTime_;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::optional<long long> Desktop::nextTimerDue() {
  std::erase_if(timers_, [](const auto& timer) { return timer.expired() || timer.lock()->spent; });
  std::optional<long long> due;
  for (const auto& entry : timers_) {
    const auto timer = entry.lock();
    if (!timer->firing && (!due || timer->due < *due)) due = timer->due;
  }
  return due;
}

bool Desktop::fireDueTimer() {
  const std::optional<long long> due = nextTimerDue();
  if (!due || *due > now()) return false;
  const auto isNext = [&](const auto& entry) { return !entry.lock()->firing && entry.lock()->due == *due; };
  const auto entry = *std::find_if(timers_.begin(), timers_.end(), isNext);
  Action action;
  if (const auto timer = entry.lock()) {
    timer->firing = true;
    timer->spent = timer->interval == 0;
    action = timer->action;
  }
  handle(action);
  if (const auto timer = entry.lock()) {
    timer->firing = false;
    timer->due = now() + timer->interval;
  }
  return true;
}

long long Desktop::skipTime(long long milliseconds) {
  const std::optional<long long> due = nextTimerDue();
  const long long skipped = due ? std::clamp(*due - drivenTime_, 0LL, milliseconds) : milliseconds;
  drivenTime_ += skipped;
  return skipped;
}

Form* Desktop::front() const {
  const auto found = std::find_if(forms_.rbegin(), forms_.rend(), [](Form* form) { return form->visible_; });
  return found == forms_.rend() ? nullptr : *found;
}

void Desktop::raise(Form& form) {
  setOpenList(nullptr);
  std::erase(forms_, &form);
  forms_.push_back(&form);
}

void Desktop::keepOnTopInFront() {
  std::optional<long long> firstOnTop;
  for (Form* form : forms_) {
    if (!form->visible_ || !form->onTop_) continue;
    form->frame_->raiseOnly();
    firstOnTop = std::min(firstOnTop.value_or(form->openedAs_), form->openedAs_);
  }
  if (!firstOnTop) return;
  // A modal form that one on top opened, such as its message, waits for its answer in front of it; the
  // screen that was there before it stays behind.
  for (Form* form : forms_) {
    if (form->visible_ && form->modal_ && form->openedAs_ > *firstOnTop) form->frame_->raiseOnly();
  }
}

void Desktop::remove(Form& form) {
  setOpenList(nullptr);
  std::erase(forms_, &form);
  if (activeBody_.get() == &form.body_) activeBody_ = nullptr;
}

bool Desktop::isBlocked(const Form& form) const {
  const auto place = std::find(forms_.begin(), forms_.end(), &form);
  if (place == forms_.end() || !form.visible_) return true;
  return std::any_of(place + 1, forms_.end(), [](Form* above) { return above->modal_ && above->visible_; });
}

bool Desktop::admitClick(Form& form) {
  if (isBlocked(form)) return false;
  if (front() == &form) return true;
  raise(form);
  // A screen stays behind the modeless dialogs that float over it.
  if (form.placement_ != Placement::Screen) form.frame_->show();
  keepOnTopInFront();
  return true;
}

void Desktop::press(Control& control, Click click, const std::function<bool()>& inView) {
  if (endsWait()) return;
  auto* dropDown = static_cast<DropDown*>(openList_.get());
  if (dropDown && &control != &dropDown->list()) return dropDown->close();

  const ControlRef pressed(&control);
  Form* form = control.form();
  if ((form && !admitClick(*form)) || !control.isUsable()) return;
  if (form && control.takesFocus() && control.view().focusesOnPress()) {
    if (!form->moveFocus(control, Form::Arrival::ByClick)) return;
  }
  if (pressed && inView() && pressed) control.fire(control.onClick_[static_cast<size_t>(click)]);
}

void Desktop::pressOutside(Form* form) {
  setOpenList(nullptr);
  if (!endsWait() && form) admitClick(*form);
}

void Desktop::requestClose() {
  // The program's own answer to a request to end it comes before that of any form in front.
  // Mends: that answer, given at once, would drop an order's edit unasked. While a form holds work, each form
  // in front is asked in turn as by its close box, so an edit is saved or dropped as its own exit asks, and a
  // form that stays open, as after Cancel, keeps the program running.
  if (onCloseRequest && !holdsWork()) {
    if (!isInterrupted()) Action{onCloseRequest}();
    return;
  }
  Form* form = front();
  if (!form || !form->canBeClosed() || (onCloseRequest && isInterrupted())) return;
  const ControlRef closing(&form->body_);
  form->requestClose();
  if (!onCloseRequest) return;
  // Once the form has closed and the forms behind it have taken up their own work again.
  queueMouse([this, closing] {
    if (!closing || !closing->form()->isOpen()) requestClose();
  });
}

void Desktop::endSession() {
  if (!onCloseRequest) return requestClose();
  Action{onCloseRequest}();
}

bool Desktop::holdsWork() const {
  return std::ranges::any_of(forms_, [](const Form* form) { return form->holdsWork(); });
}

void Desktop::setOpenList(Control* dropDown) {
  Control* before = std::exchange(openList_, dropDown).get();
  if (before && before != dropDown) static_cast<DropDown*>(before)->close();
}

}  // namespace rvde::forms
