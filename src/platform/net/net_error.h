#pragma once

#include <stdexcept>
#include <string>

namespace rvde {

/// A peer that could not be reached, would not be trusted, refused, did not answer in time or failed a step.
/// The text names the peer and the step, is fit to show, and never holds a password.
class NetError : public std::runtime_error {
 public:
  enum class Kind { Unreachable, Untrusted, LoginRefused, TimedOut, Refused, Failed };

  NetError(Kind kind, const std::string& text, int code)
      : std::runtime_error(text), kind_(kind), code_(code) {}

  Kind kind() const { return kind_; }

  /// The transfer library's own number for what went wrong.
  int code() const { return code_; }

 private:
  Kind kind_;
  int code_;
};

}  // namespace rvde
