#pragma once

#include <deque>

#include "platform/forms/application.h"
#include "platform/forms/form.h"

namespace rvde::forms {

class ScreenPrompts;
class WindowSystem;

/// A form that interrupts another without taking its place, as a message box does.
class Interruption : public Form {
 public:
  using Form::Form;
};

struct Timer::Schedule {
  long long due = 0;

  /// 0 for a timer that fires once.
  long long interval = 0;
  Action action;
  bool firing = false;
  bool spent = false;
};

/// The inside of Application: the open forms, the queue of input and the one event loop. Screens have no
/// need of it.
class Desktop {
 public:
  Desktop();
  ~Desktop();

  static Desktop& current();
  static Desktop* currentIfAny();

  WindowSystem& windows() { return *windows_; }
  ScreenPrompts& prompts() { return *prompts_; }

  // The loop.

  bool run(const Action& program);
  void waitUntil(const std::function<bool()>& done);

  /// Brings the windows up to date without handling any input.
  void repaint();

  /// Expires when the event in hand is over.
  std::weak_ptr<void> currentEvent() const { return event_; }

  /// Runs before any further input.
  void post(Action task) { tasks_.push_back(std::move(task)); }

  /// The same, but it waits while a message box is up.
  void postLater(Action task) { laterTasks_.push_back(std::move(task)); }
  void queueKey(KeyStroke stroke);
  void queueMouse(Action action) { input_.push_back(std::move(action)); }
  void discardInput();

  /// Waits for a key, a click or, when they are above 0, that many seconds. The input goes no further.
  void awaitInput(Decimal seconds);

  /// In milliseconds, from no particular start.
  long long now() const;
  void schedule(const std::shared_ptr<Timer::Schedule>& timer) { timers_.push_back(timer); }

  // Forms, from the back to the front.

  Form* front() const;
  void raise(Form& form);

  /// Puts the forms that stay on top in front of the others, and what runs modal in front of them.
  void keepOnTopInFront();
  long long nextOpening() { return ++openings_; }
  void remove(Form& form);
  bool isBlocked(const Form& form) const;

  /// A mouse button went down on a control. `inView` does the view's part, as `View::pressed`.
  void press(Control& control, Click click, const std::function<bool()>& inView);

  /// A mouse button went down on a form's title bar, or on no form.
  void pressOutside(Form* form);

  /// The desktop asks to close the main window, as `Application::onCloseRequest` says.
  void requestClose();

  /// Whether an open form holds work that ending the program would lose.
  bool holdsWork() const;

  /// The desktop's session ends. It waits for no answer, so the application's own answer to a request to end
  /// the program runs at once, whatever form is in front and whatever work a form holds: an edit stays as it
  /// is, unstored.
  void endSession();

  /// At most one drop-down list is open.
  void setOpenList(Control* dropDown);

  Action onCloseRequest;

  // For a driver that stands in for the user.

  /// Called in place of sleeping. With it, time passes only by `skipTime`.
  Action onIdle;
  std::function<void(std::string_view)> onNotice;

  /// Moves on to the next timer, but at most so far. Answers how far it went.
  long long skipTime(long long milliseconds);

 private:
  void step();
  void handle(const Action& event);
  void reportFault(const std::exception& fault);
  void arrangeForms();
  bool isInterrupted() const;
  bool announceFrontForm();
  bool fireDueTimer();
  std::optional<long long> nextTimerDue();
  void dispatchKey(KeyStroke stroke);
  bool endsWait();

  /// Lets a click into a form, bringing it to the front. False when a modal form is in the way.
  bool admitClick(Form& form);

  std::unique_ptr<WindowSystem> windows_;
  std::unique_ptr<ScreenPrompts> prompts_;
  std::vector<Form*> forms_;
  std::deque<Action> tasks_;
  std::deque<Action> laterTasks_;
  std::deque<Action> input_;
  std::vector<std::weak_ptr<Timer::Schedule>> timers_;
  std::weak_ptr<void> event_;
  ControlRef activeBody_;
  ControlRef shownFocus_;
  ControlRef openList_;
  long long drivenTime_ = 0;
  long long openings_ = 0;
  bool awaitingInput_ = false;
};

}  // namespace rvde::forms
