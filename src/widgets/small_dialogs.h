#pragma once

// Small dialogs that other screens open and wait for. None checks what is typed: the caller decides.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/value.h"

namespace rvde {

class Session;

/// The "Key Code" and the "Passcode" prompt. Each masks what is typed, and answers it.
std::string fastpass(const Session& session);
std::string qpass(const Session& session);

struct ValueRequest {
  enum class Cancel { Offered, Hidden };

  std::string title;

  /// What the box starts with. A text, a number or a logical asks for one of its kind.
  Value start;

  /// The most characters of a text, or the decimals of a number.
  int length = 0;

  /// "!" for capitals, or a picture such as "9,999.99".
  std::string format;
  Cancel cancel = Cancel::Offered;
};

/// Asks for one value. Cancel gives nothing.
std::optional<Value> comget1data(const Session& session, const ValueRequest& request);

/// Show a text that can be read and copied: a help text, and a "System Message". Their captions begin with
/// the plant's city on a plant database.
void comshowformulahelp(const Session& session, std::string_view helpText, std::string_view caption = {});
void commessageeditbox(const Session& session, std::string_view text);

struct ButtonMessage {
  std::string caption;

  /// Its first letter counts: Q a question, S stop, C caution, and any other information.
  std::string icon;
  std::string text;

  /// Up to eight, in two rows of four. An empty caption leaves its place out.
  std::vector<std::string> buttons;
};

/// A message with buttons of the caller's naming. Answers the place of the one pressed, from 1, or 0 for Esc.
int exmsgbox(const Session& session, const ButtonMessage& message);

/// Where the parts of that box lie, in pixels: it sizes itself to its message and its buttons.
struct ButtonMessageMeasures {
  struct Area {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Area&) const = default;
  };
  Area message;

  /// Of each button that is made, by its place from 0.
  std::vector<std::pair<int, Area>> buttons;
  int width = 0;
  int height = 0;
};

/// What the measures are made of: the width of each line of the message (none for an empty one), the height
/// of its letters, the width of the icon, the places from 0 that have a button, and the one size of them all.
struct ButtonMessageParts {
  std::vector<int> lineWidths;
  int letterHeight = 0;
  int iconWidth = 0;
  std::vector<int> buttonPlaces;
  int buttonWidth = 0;
  int buttonHeight = 0;
};
ButtonMessageMeasures measureButtonMessage(const ButtonMessageParts& parts);

}  // namespace rvde
