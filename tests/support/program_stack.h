#pragma once

#include <ucontext.h>

#include <exception>
#include <functional>

namespace rvde {

/// Runs a blocking function on a stack of its own, in turns with its caller and on the caller's thread.
class ProgramStack {
 public:
  explicit ProgramStack(std::function<void()> program);
  ~ProgramStack();
  ProgramStack(const ProgramStack&) = delete;
  ProgramStack& operator=(const ProgramStack&) = delete;

  /// Lets the program run until it pauses or ends, and throws what it threw. A turn that never ends aborts
  /// the process.
  void resume();

  /// For the program: hands the turn back.
  void pause();

  bool isRunning() const { return running_; }
  bool hasEnded() const { return ended_; }

 private:
  static void enter(unsigned high, unsigned low);

  std::function<void()> program_;
  void* stack_;
  ucontext_t inside_{};
  ucontext_t outside_{};
  const void* outsideStack_ = nullptr;
  size_t outsideSize_ = 0;
  std::exception_ptr thrown_;
  bool running_ = false;
  bool ended_ = false;
};

}  // namespace rvde
