#pragma once

#include <utility>

namespace rvde {

/// Owns an open file or socket of the operating system, or none, and closes it at its end.
class OwnedDescriptor {
 public:
  /// A negative number, as a failed call gives it, stands for none.
  explicit OwnedDescriptor(int number = -1) : number_(number) {}
  ~OwnedDescriptor();
  OwnedDescriptor(OwnedDescriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  OwnedDescriptor& operator=(OwnedDescriptor&& other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }

  int number() const { return number_; }
  explicit operator bool() const { return number_ >= 0; }

 private:
  int number_;
};

}  // namespace rvde
