#pragma once

#include <string_view>

namespace rvde {

class Prompts;

inline constexpr std::string_view kUpdatingDatabase = "Please wait while updating database . . .";
inline constexpr std::string_view kPostingDeferredScreens =
    "Please wait posting the Deferred Screen Order . . .";

/// Shows a text over the screen while its maker goes on working, until it is closed or destroyed.
class PleaseWait {
 public:
  /// As a notice at the foot of the screen.
  PleaseWait(Prompts& prompts, std::string_view text);

  /// In a window of its own, on top of all and in the middle of the screen, as a save of an order and the
  /// posting of a deferred-screen order show theirs.
  struct InWindow {};
  explicit PleaseWait(Prompts& prompts, InWindow, std::string_view text = kUpdatingDatabase);
  ~PleaseWait() { close(); }
  PleaseWait(const PleaseWait&) = delete;
  PleaseWait& operator=(const PleaseWait&) = delete;

  void close();

 private:
  Prompts* prompts_;
  bool inWindow_ = false;
};

}  // namespace rvde
