#pragma once

// What a line's model number and its count of windows say it is. Pricing, the prompts, the option texts and
// the sub-units all ask the same questions, so the answers are written once, here.

#include <string_view>

#include "platform/base/text.h"
#include "platform/tables/row.h"
#include "schema/order_fields.h"

namespace rvde {

// Model numbers: the series, then the kind of unit, then its lites and its vents.

/// A patio door: an 8 in the second place of the model number, as written (leading blanks count).
inline bool isDoorModel(std::string_view model) {
  return charAt(model, 2) == '8';
}

/// A patio door under a transom: a door with a T in the fifth place.
inline bool isTransomDoorModel(std::string_view model) {
  return isDoorModel(model) && charAt(model, 5) == 'T';
}

/// Insulated glass sold without a frame: IGU in the model number, in any letter case.
inline bool isIgu(const Row& row) {
  return containsAnyCase(row[fmodelno], "IGU");
}

/// A line of glass alone, whose bars can be placed by hand: IGU in capitals in its model number, where the
/// glass prompts take any letter case.
inline bool namesIguInCapitals(const Row& unit) {
  return contains(unit[fmodelno], "IGU");
}

/// An entry door, which swings: its product line begins with DR. Patio doors slide, and are described as
/// windows are.
inline bool isHingedDoor(const Row& row) {
  return beginsWith(row[fline], "DR");
}

// Values of `fwindows`.
inline constexpr int kPatioDoor = 0;
inline constexpr int kSingleWindow = 1;
inline constexpr int kCombination = 9;

inline bool isBayOrBow(int windows) {
  return windows >= 3 && windows <= 8;
}

/// A bay or a bow line, whose units stand at angles.
inline bool isBayOrBow(const Row& line) {
  return isBayOrBow(int{line[fwindows]});
}

/// A mulled line: several units side by side or under a transom.
inline bool isMulled(const Row& line) {
  return line[fwindows] == kCombination;
}

}  // namespace rvde
