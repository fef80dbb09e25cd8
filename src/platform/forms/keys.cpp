/*
 * Builds the modified key strokes that handlers compare with, and the names shown for them.
 */
#include "platform/forms/keys.h"

#include "platform/base/text.h"

namespace rvde::forms {
namespace {

// Indexed by the value of `Key`, so the order must follow the enum up to F1.
constexpr const char* kNames[] = {"",     "Enter", "Esc",  "Tab",  "Space", "Backspace", "Del",  "Ins",
                                  "Home", "End",   "PgUp", "PgDn", "Up",    "Down",      "Left", "Right"};

std::string bareName(KeyStroke stroke) {
  const int index = static_cast<int>(stroke.key);
  if (stroke.key == Key::Character) return std::string(1, stroke.character);
  // F4 lies three places after F1, so 3 + 1 gives "F4".
  if (stroke.key >= Key::F1) return "F" + std::to_string(index - static_cast<int>(Key::F1) + 1);
  return kNames[index];
}

}  // namespace

std::string KeyStroke::name() const {
  return std::string(ctrl ? "Ctrl+" : "") + (alt ? "Alt+" : "") + (shift ? "Shift+" : "") + bareName(*this);
}

KeyStroke shift(KeyStroke stroke) {
  stroke.shift = true;
  return stroke;
}

KeyStroke ctrl(KeyStroke stroke) {
  stroke.ctrl = true;
  // Equality compares the character too, so `ctrl('i')` must become the same stroke as
  // `ctrl('I')`.
  stroke.character = upper(stroke.character);
  return stroke;
}

KeyStroke alt(KeyStroke stroke) {
  stroke.alt = true;
  stroke.character = upper(stroke.character);
  return stroke;
}

}  // namespace rvde::forms
