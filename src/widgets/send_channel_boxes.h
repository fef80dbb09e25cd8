#pragma once

// The boxes with which a send template says how a dealer is told: by e-mail, fax or text, and to whom.

#include "platform/forms/forms.h"

namespace rvde {

struct SendChannelBoxes {
  forms::CheckBox email{"Email"};
  forms::CheckBox fax{"Fax"};
  forms::CheckBox text{"Text"};
  forms::MemoBox to;
  forms::MemoBox cc;
  forms::MemoBox bc;
  forms::TextBox subject;
  forms::MemoBox body;
  forms::MemoBox faxes;
  forms::MemoBox texts;

  /// Ticks and enables the boxes of a channel code. Any code but the eight leaves them as they are, so a new
  /// template of 4 opens all open.
  void show(int code);

  /// The channel code that the ticks give.
  int chosenCode() const;
};

}  // namespace rvde
