#pragma once

#include <utility>

namespace rvde {

/// Runs a step when its scope is left, by a return or an exception.
template <class Step>
class OnLeaving {
 public:
  explicit OnLeaving(Step step) : step_(std::move(step)) {}
  ~OnLeaving() { step_(); }
  OnLeaving(const OnLeaving&) = delete;
  OnLeaving& operator=(const OnLeaving&) = delete;

 private:
  Step step_;
};

}  // namespace rvde
