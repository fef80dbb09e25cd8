#pragma once

#include <QKeyEvent>

#include "platform/forms/keys.h"

namespace rvde::forms {

/// Nothing for a bare modifier, and for a character that the program's text cannot hold.
std::optional<KeyStroke> strokeOf(const QKeyEvent& event);

struct QtKey {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  QString text;
};
QtKey qtKeyOf(KeyStroke stroke);

}  // namespace rvde::forms
