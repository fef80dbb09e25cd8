#pragma once

// The whole body of a routine that this version does not have yet. It never pretends to have worked.

#include <string_view>

namespace rvde {

class Prompts;

enum class Missing {
  /// The user asked for it, and is told.
  Command,
  /// Its caller can go on without it, so it is only logged.
  BackgroundStep,
};

/// `what` completes "This version cannot do this yet: ...". Always answers false.
bool notBuilt(Prompts& prompts, std::string_view what, Missing kind = Missing::Command);

}  // namespace rvde
