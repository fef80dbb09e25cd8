#pragma once

// Rows that are not windows, and have short texts of their own.

#include "option_text/description.h"

namespace rvde::option_text {

enum class SpecialModel {
  None,
  AddMull,
  JambExtender,
  FlatTrim,
  BoxAndHold,
  BoxAndShip,
  /// Such as "TRIM" or "BX": no window, and nothing that can be named either.
  PartOfAName,
  LooseLite,
};

/// How the names of the special models other than the mull add are told apart once found in their list.
enum class SpecialNames {
  AnyCase,
  AsStored,
  /// The plant's: a jamb extender in any letter case, flat trim and boxed screens as stored.
  JambExtenderInAnyCase,
};

SpecialModel specialModelOf(const Row& unit, SpecialNames names = SpecialNames::AnyCase);

/// The whole text of such a row. On the screen most of them push out the promotion.
void describeSpecialModel(Description& text, SpecialModel model);
void describeHingedDoor(Description& text);

/// Of an accessory line. Each adds nothing for a part of another kind.
void describeScreenPart(Description& text);
void describeCharge(Description& text);

}  // namespace rvde::option_text
