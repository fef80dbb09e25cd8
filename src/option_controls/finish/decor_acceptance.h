#pragma once

#include <string>

namespace rvde {

class OpenOrder;
class Row;

/// What the decor dialog ends with.
struct ChosenDecor {
  /// Paint codes; "NO" is none and "??" a colour matched to a sample.
  std::string outside;
  std::string inside;

  /// "ZS" bronze or "KS" black. Empty lets the outside paint decide.
  std::string screen;
};

/// Paints a line with its units, and gives them the screen and hardware that go with the paint. An accessory
/// line only gets the paint. Nothing is logged or repriced.
void acceptDecor(const OpenOrder& order, Row& row, ChosenDecor decor);

}  // namespace rvde
