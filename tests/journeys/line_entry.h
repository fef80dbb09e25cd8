#pragma once

// Lines entered at the line form as a user types them.

#include <string_view>

#include "option_controls/line_workspace.h"
#include "support/user.h"

namespace rvde {

/// A new line of `model`: after the line in hand, if there is one, F7 starts the next.
inline void enterModel(User& user, std::string_view model) {
  if (!user.text(entry::kModel).empty()) user.press(forms::Key::F7);
  user.fill(entry::kModel, model);
}

inline void enterWindow(User& user, std::string_view model, std::string_view width, std::string_view height,
                        std::string_view location) {
  enterModel(user, model);
  user.fill(entry::kWidth, width);
  user.fill(entry::kHeight, height);
  user.fill(entry::kLocation, location);
}

}  // namespace rvde
