#pragma once

#include <string>

namespace rvde::forms {

// clang-format off
enum class Key {
  /// A letter, digit or sign: see `KeyStroke::character`.
  Character,
  Enter, Escape, Tab, Space, Backspace, Delete, Insert,
  Home, End, PageUp, PageDown, Up, Down, Left, Right,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

/// A key with the modifiers held. `stroke == Key::F4` holds only for the key alone.
struct KeyStroke {
  constexpr KeyStroke(Key key) : key(key), character(key == Key::Space ? ' ' : '\0') {}
  constexpr KeyStroke(char character)
      : key(character == ' ' ? Key::Space : Key::Character), character(character) {}

  /// Whether the stroke puts its character into a text.
  constexpr bool types() const { return character != '\0' && !ctrl && !alt; }

  /// "F4", "Ctrl+I".
  std::string name() const;

  friend constexpr bool operator==(KeyStroke, KeyStroke) = default;

  Key key;

  /// As typed, so Shift is already in it. With Ctrl or Alt a letter is a capital.
  char character;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

/// `shift(Key::Tab)`, `ctrl(Key::Up)`, `ctrl('I')`, `alt('L')`.
KeyStroke shift(KeyStroke stroke);
KeyStroke ctrl(KeyStroke stroke);
KeyStroke alt(KeyStroke stroke);

}  // namespace rvde::forms
