/*
 * Makes one random move per step against whatever the program shows: it cancels a chooser or
 * answers a message first, and otherwise presses a key, clicks, types or fills in a window. The
 * draws come from one seeded generator, so adding or reordering a draw changes the whole run of a
 * given seed. A move is noted before it is made, because making it can change the form and focus
 * that the note names.
 */
#include "endurance/random_hands.h"

#include <gtest/gtest.h>

#include "option_controls/line_workspace.h"
#include "support/screen_reading.h"

namespace rvde {
namespace {

using forms::Key;

// clang-format off
constexpr std::string_view kNonsense[] = {
    "", "0", "1", "3", "12", "36", "48.08", "35 1/2", "1/0", "-5", ".", "999", "99999999999999999999", "1e9",
    "O'Neil \"Jr\"", "\xC9t\xE9", "../../x", "c:\\ktr\\*.*", "%s{}&[1]", "13/45/2026", "DEMO", "3050",
    "a very long text that goes on and on, well beyond the end of any box that it might be typed into"};
constexpr std::string_view kModels[] = {
    "3121", "3221", "3010", "3411", "3132", "3821", "6832", "3010TRA", "NMULL", "3020", "3421T", "3BAY", "3BOW",
    "7910", "IGU", "ADDMULL", "JAMBEXT", "LABOR"};
// clang-format on
constexpr std::string_view kSizes[] = {"24", "36", "48", "60", "72", "80", "96"};
constexpr Key kCommonKeys[] = {Key::Tab, Key::Enter, Key::Down, Key::Up, Key::Space};

}  // namespace

void RandomHands::step() {
  if (user_.cancelChooser()) return;
  if (const std::optional<Message> message = user_.message()) return answerMessage(*message);
  // Of 100 draws, 0 to 34 press a key, 35 to 74 click, 75 to 94 type and 95 to 99 enter a window;
  // a draw of 40 clicks.
  const size_t move = below(100);
  if (move < 35) return pressKey();
  if (move < 75) return click();
  if (move < 95) return typeSomething();
  enterWindow();
}

void RandomHands::note(std::string_view move) {
  lastMove_ = std::string(move) + " in " + user_.frontForm();
  if (!user_.message()) lastMove_ += " at " + user_.focused();
}

void RandomHands::answerMessage(const Message& message) {
  // Read before the next line overwrites it, lastMove_ still names the move that brought the
  // message up. The failure is not fatal, so the run goes on.
  EXPECT_NE(message.title, "Program Error") << message.text << "\nafter " << lastMove_;
  lastMove_ = "an answer to " + message.title;
  if (below(2) == 0) user_.pressInMessage(Key::Tab);
  user_.pressInMessage(Key::Enter);
}

void RandomHands::pressKey() {
  const forms::KeyStroke stroke = below(3) != 0 ? oneOf(kCommonKeys) : anyKey();
  note(stroke.name());
  user_.press(stroke);
}

forms::KeyStroke RandomHands::anyKey() {
  // Adding 1 leaves out the value 0 and makes F12 the highest key drawn.
  const forms::KeyStroke key = static_cast<Key>(1 + below(static_cast<size_t>(Key::F12)));
  const forms::KeyStroke strokes[] = {key, key, key, key, forms::shift(key), forms::ctrl(key)};
  return oneOf(strokes);
}

void RandomHands::click() {
  const std::vector<forms::Control*> controls = controlsInView(user_.form());
  if (controls.empty()) return;
  const forms::Click kind = below(4) == 0 ? static_cast<forms::Click>(below(4)) : forms::Click::Left;
  forms::Control& control = *oneOf(controls);
  note("a click on " + control.name() + " " + control.caption());
  user_.click(control, kind);
}

void RandomHands::typeSomething() {
  const std::string_view text = oneOf(kNonsense);
  note("typing \"" + std::string(text) + "\"");
  // Ctrl+A goes first so that the text replaces what the field holds; the closing tab then leaves
  // the field.
  user_.press(forms::ctrl('A'));
  type(text);
  type("\t");
}

/// Nonsense alone would hardly ever get as far as a priced line.
void RandomHands::enterWindow() {
  if (!user_.has(entry::kModel)) return;
  note("a window");
  if (!user_.canUse(entry::kQuantity) && !user_.canUse(entry::kModel)) user_.press(Key::F5);
  if (isListening()) user_.press(Key::F7);
  // Sizes and tabs make sense only from the model field, so the move ends here if the keys did not
  // lead to it.
  if (!isListening() || user_.focused() != entry::kModel) return;
  type(std::string(oneOf(kModels)) + "\t");
  for (int field = 0; field < 9 && isListening(); ++field) {
    if (user_.focused() == entry::kWidth || user_.focused() == entry::kHeight) type(oneOf(kSizes));
    type("\t");
  }
}

void RandomHands::type(std::string_view text) {
  for (const char character : text) {
    // Asked anew for each character, since any key may bring up a message or end the program.
    if (isListening()) user_.press(character == '\t' ? forms::KeyStroke(Key::Tab) : character);
  }
}

bool RandomHands::isListening() {
  // Asking is not passive: it cancels an open chooser and then answers false.
  return !user_.cancelChooser() && !user_.hasEnded() && !user_.message();
}

}  // namespace rvde
