/*
 * Translates between Qt's key events and the program's own KeyStroke, in both directions.
 * strokeOf() sorts a press into a named key, a typed character or a shortcut with Ctrl or Alt, and
 * yields nothing for the rest; qtKeyOf() builds the parts of a Qt key event from a stroke. Both
 * rely on the same table of named keys.
 */
#include "platform/forms/qt/key_events.h"

#include "platform/base/text.h"
#include "platform/forms/qt/theme.h"

namespace rvde::forms {
namespace {

// Order matters where a key stands twice: codeOf() takes the first match, so Enter becomes
// Key_Return and Tab becomes Key_Tab.
constexpr std::pair<Key, Qt::Key> kNamedKeys[] = {
    {Key::Enter, Qt::Key_Return},  {Key::Enter, Qt::Key_Enter},       {Key::Escape, Qt::Key_Escape},
    {Key::Tab, Qt::Key_Tab},       {Key::Tab, Qt::Key_Backtab},       {Key::Space, Qt::Key_Space},
    {Key::Delete, Qt::Key_Delete}, {Key::Insert, Qt::Key_Insert},     {Key::Backspace, Qt::Key_Backspace},
    {Key::Home, Qt::Key_Home},     {Key::End, Qt::Key_End},           {Key::PageUp, Qt::Key_PageUp},
    {Key::Up, Qt::Key_Up},         {Key::PageDown, Qt::Key_PageDown}, {Key::Down, Qt::Key_Down},
    {Key::Left, Qt::Key_Left},     {Key::Right, Qt::Key_Right},
};

constexpr int kF1 = static_cast<int>(Key::F1);

std::optional<Key> namedKey(int code) {
  if (code >= Qt::Key_F1 && code <= Qt::Key_F12) return static_cast<Key>(kF1 + code - Qt::Key_F1);
  for (const auto& [ours, theirs] : kNamedKeys) {
    if (theirs == code) return ours;
  }
  return std::nullopt;
}

Qt::Key codeOf(KeyStroke stroke) {
  // Relies on F1 and its successors coming last in Key, in the same order as Qt's.
  if (stroke.key >= Key::F1) return static_cast<Qt::Key>(Qt::Key_F1 + static_cast<int>(stroke.key) - kF1);
  for (const auto& [ours, theirs] : kNamedKeys) {
    if (ours == stroke.key) return theirs;
  }
  return static_cast<Qt::Key>(static_cast<unsigned char>(upper(stroke.character)));
}

}  // namespace

std::optional<KeyStroke> strokeOf(const QKeyEvent& event) {
  const bool withCtrl = event.modifiers() & Qt::ControlModifier;
  const bool withAlt = event.modifiers() & Qt::AltModifier;
  const std::optional<Key> named = namedKey(event.key());
  if (!named && withCtrl == withAlt) {
    // Ctrl and Alt together are how some keyboards type their third character.
    const std::string typed = theme::fromQt(event.text());
    // Converting there and back exposes a character that was replaced on the way.
    const bool prints = typed.size() == 1 && event.text()[0].isPrint() && theme::qt(typed) == event.text();
    return prints ? std::optional<KeyStroke>(typed[0]) : std::nullopt;
  }
  // Here just one of Ctrl and Alt is held, so the key's code serves instead of its text: Ctrl+C
  // gives 'C', as its text would be a control character.
  if (!named && (event.key() <= Qt::Key_Space || event.key() > Qt::Key_AsciiTilde)) return std::nullopt;
  KeyStroke stroke = named ? KeyStroke(*named) : KeyStroke(static_cast<char>(event.key()));
  stroke.ctrl = withCtrl;
  stroke.alt = withAlt;
  // Qt reports Shift+Tab as Backtab. Shift is dropped for the space bar, so that Shift+Space
  // equals Space.
  stroke.shift =
      event.key() == Qt::Key_Backtab || (event.modifiers() & Qt::ShiftModifier && named != Key::Space);
  return stroke;
}

QtKey qtKeyOf(KeyStroke stroke) {
  Qt::KeyboardModifiers modifiers;
  modifiers.setFlag(Qt::ShiftModifier, stroke.shift);
  modifiers.setFlag(Qt::ControlModifier, stroke.ctrl);
  modifiers.setFlag(Qt::AltModifier, stroke.alt);
  return {codeOf(stroke), modifiers, stroke.types() ? theme::qt({&stroke.character, 1}) : QString()};
}

}  // namespace rvde::forms
