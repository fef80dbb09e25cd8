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
  explicit PleaseWait(Prompts& prompts, std::string_view text = kUpdatingDatabase);
  ~PleaseWait() { close(); }
  PleaseWait(const PleaseWait&) = delete;
  PleaseWait& operator=(const PleaseWait&) = delete;

  void close();

 private:
  Prompts* prompts_;
};

}  // namespace rvde
