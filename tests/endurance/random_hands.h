#pragma once

#include <random>
#include <string>
#include <vector>

#include "support/user.h"

namespace rvde {

/// Presses keys, clicks and types nonsense into whatever is in front, the same way for the same seed.
class RandomHands {
 public:
  RandomHands(User& user, unsigned seed) : user_(user), random_(seed) {}

  /// Fails the test when the program reports an error of its own.
  void step();

  /// What the last step did and where, for the trace of a failure that it leads to.
  const std::string& lastMove() const { return lastMove_; }

 private:
  void answerMessage(const Message& message);
  void pressKey();
  forms::KeyStroke anyKey();
  void click();
  void typeSomething();
  void enterWindow();

  /// Stops short when the program stops listening.
  void type(std::string_view text);
  bool isListening();

  size_t below(size_t count) { return random_() % count; }
  template <class Items>
  auto oneOf(const Items& items) {
    return items[below(std::size(items))];
  }

  void note(std::string_view move);

  User& user_;
  std::mt19937 random_;
  std::string lastMove_;
};

}  // namespace rvde
