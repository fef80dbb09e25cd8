/*
 * Runs a program on a stack of its own, so that it can stop midway and hand control back to its
 * caller. The first resume() starts it in enter(), pause() swaps back to the caller, and the next
 * resume() goes on after that pause. Around these swaps, leaveFor and arriveFrom keep the address
 * sanitizer's view of the current stack right.
 */
#include "support/program_stack.h"

#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

// The address sanitizer must be told of each change of stack. Without it these are null.
extern "C" {
[[gnu::weak]] void __sanitizer_start_switch_fiber(void** saved, const void* stack, size_t size);
[[gnu::weak]] void __sanitizer_finish_switch_fiber(void* saved, const void** stack, size_t* size);
}

namespace rvde {
namespace {

constexpr size_t kStackSize = 8 << 20;
constexpr size_t kGuardSize = 64 << 10;
constexpr unsigned kLongestTurnSeconds = 120;

void leaveFor(void** saved, const void* stack, size_t size) {
  if (__sanitizer_start_switch_fiber) __sanitizer_start_switch_fiber(saved, stack, size);
}

void arriveFrom(void* saved, const void** stack, size_t* size) {
  if (__sanitizer_finish_switch_fiber) __sanitizer_finish_switch_fiber(saved, stack, size);
}

void abortHungProgram(int) {
  constexpr char kText[] = "The program has not come back to wait for input.\n";
  [[maybe_unused]] const auto written = write(STDERR_FILENO, kText, sizeof kText - 1);
  std::abort();
}

}  // namespace

ProgramStack::ProgramStack(std::function<void()> program)
    : program_(std::move(program)),
      stack_(
          mmap(nullptr, kStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0)) {
  if (stack_ == MAP_FAILED) throw std::bad_alloc();
  // The stack grows down from the far end, so overrunning it hits these lowest 64 KiB and faults
  // instead of overwriting other memory.
  mprotect(stack_, kGuardSize, PROT_NONE);
  getcontext(&inside_);
  inside_.uc_stack = {.ss_sp = stack_, .ss_flags = 0, .ss_size = kStackSize};
  // makecontext passes only integers.
  const auto self = reinterpret_cast<std::uint64_t>(this);
  // The address of this object goes in as two 32-bit halves that enter() joins again, so the
  // object must not move.
  makecontext(&inside_, reinterpret_cast<void (*)()>(enter), 2, static_cast<unsigned>(self >> 32),
              static_cast<unsigned>(self));
}

ProgramStack::~ProgramStack() {
  munmap(stack_, kStackSize);
}

void ProgramStack::enter(unsigned high, unsigned low) {
  auto& self = *reinterpret_cast<ProgramStack*>(std::uint64_t{high} << 32 | low);
  arriveFrom(nullptr, &self.outsideStack_, &self.outsideSize_);
  // No frame above this one could catch an exception, so it is kept for resume() to rethrow on the
  // caller's stack.
  try {
    self.program_();
  } catch (...) {
    self.thrown_ = std::current_exception();
  }
  self.ended_ = true;
  // The null tells the sanitizer that this stack is finished and will not be returned to.
  leaveFor(nullptr, self.outsideStack_, self.outsideSize_);
  setcontext(&self.outside_);
}

void ProgramStack::resume() {
  if (ended_) return;
  std::signal(SIGALRM, abortHungProgram);
  alarm(kLongestTurnSeconds);
  running_ = true;
  void* saved = nullptr;
  leaveFor(&saved, stack_, kStackSize);
  swapcontext(&outside_, &inside_);
  arriveFrom(saved, nullptr, nullptr);
  running_ = false;
  alarm(0);
  if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
}

void ProgramStack::pause() {
  void* saved = nullptr;
  leaveFor(&saved, outsideStack_, outsideSize_);
  swapcontext(&inside_, &outside_);
  // The next resume() may come from another stack, so the outer bounds are taken afresh.
  arriveFrom(saved, &outsideStack_, &outsideSize_);
}

}  // namespace rvde
