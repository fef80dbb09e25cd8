#pragma once

#include <filesystem>
#include <stdexcept>

#include "platform/base/prompts.h"
#include "platform/forms/control.h"

namespace rvde::forms {

/// There is no display to open a window on. `what()` is the one line to print.
class NoDisplay : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Thrown by `Application::quit`. It is no std::exception, so that nothing on its way takes it for a fault.
struct Quit {};

/// The main window and the event loop. There is one at a time, and forms need it for as long as they live.
///
/// A std::exception that leaves a handler is shown and logged, and the program goes on. Anything else that
/// is thrown passes up through every waiting `Form::run`.
class Application {
 public:
  /// Throws NoDisplay. The main window appears with the first form or message.
  explicit Application(std::string title = {});
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application& current();

  /// Runs the whole program, which shows its forms and waits in `Form::run` or `waitUntil`. False when a
  /// std::exception ended it, which has then been shown and logged.
  bool run(const Action& program);

  /// Handles events until `done` holds.
  void waitUntil(const std::function<bool()>& done);

  /// Ends `run` from any depth, unwinding every form on the way.
  [[noreturn]] void quit();

  /// Message boxes, notices, progress windows, choosers and the log.
  Prompts& prompts();

  /// Where `Prompts::log` writes. Lines logged before this are kept for it.
  void setLogFile(std::filesystem::path file);

  void setTitle(std::string title);
  void bringForward();

  /// The desktop asks to close the main window: the handler answers, whatever form is in front, unless a
  /// form holds work (`Form::holdsWorkWhile`); the forms in front then answer first, one by one, as to their
  /// close boxes. Without a handler, the form in front answers as to its close box. When the desktop's
  /// session ends, which waits for no answer, the handler runs at once all the same.
  void onCloseRequest(Action handler);

  /// Runs when the program next waits for input, but not while a message box is up.
  void later(Action action);

  /// Queues a key as if the user had typed it ahead.
  void typeAhead(KeyStroke stroke);

  /// Paints now, in the middle of long work. No input is handled.
  void repaint();

  std::string clipboardText() const;
  void setClipboardText(std::string_view text);

 private:
  std::unique_ptr<class Desktop> desktop_;
};

/// Fires between other events, whatever form is in front, until it is stopped or destroyed.
class Timer {
 public:
  Timer() = default;
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  /// It does not fire again while its action is still running.
  void every(Decimal seconds, Action action);
  void once(Decimal seconds, Action action);
  void stop() { schedule_.reset(); }
  bool isRunning() const;

  struct Schedule;

 private:
  std::shared_ptr<Schedule> schedule_;
};

/// Runs an action between other events whenever a file descriptor can be read. The action must read it.
class ReadWatch {
 public:
  ReadWatch(int descriptor, Action action);
  ~ReadWatch();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace rvde::forms
