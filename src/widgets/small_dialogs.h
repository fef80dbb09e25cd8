#pragma once

// Small modal dialogs that hand back what was typed or pressed. None of them checks it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/prompts.h"
#include "platform/base/value.h"

namespace rvde {

/// The masked "Key Code" and "Passcode" prompts.
std::string fastpass();
std::string qpass();

struct ValueRequest {
  std::string title;

  /// Says whether a number, a text or a yes or no is wanted, and what the box starts with.
  Value preset = "";

  /// The most characters of a text, or the decimals of a number.
  int length = 0;

  /// "!" for capitals, or a picture such as "9,999.99".
  std::string format;
  bool hideCancel = false;
};

/// Asks for one value. Cancel gives nothing.
std::optional<Value> comget1data(const ValueRequest& request);

/// Read-only texts: a page of help, and a "System Message" that can be copied from.
void comshowformulahelp(std::string_view text, std::string caption = " Help with Formula Strings");
void commessageeditbox(std::string_view text);

/// A message with up to eight buttons of the caller's naming, in rows of four; an empty name leaves its place
/// out. Answers the place of the one pressed, from 1, and 0 for Esc.
int exmsgbox(std::string caption, Icon icon, std::string_view message, const std::vector<std::string>& buttons);

}  // namespace rvde
