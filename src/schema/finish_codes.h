#pragma once

// The field `faccy` of a line, a sub-unit or an accessory line holds three codes side by side.

#include <string>
#include <string_view>

namespace rvde {

class Row;

struct FinishCodes {
  /// Paint codes, each exactly two characters as read. "NO" is no paint.
  std::string outside;
  std::string inside;

  /// Of `rvaccy`, trimmed. "NONE" is no accessory.
  std::string accessory;

  static FinishCodes read(std::string_view faccy);
  static FinishCodes of(const Row& row);

  /// Both paint codes, in exactly four characters.
  std::string decor() const;

  /// Whether the inside is a wood grain: light oak, cherry or mahogany.
  bool isWoodInside() const;

  /// As the field holds them.
  std::string text() const;
};

/// Each leaves the rest of the field as it is.
void setDecor(Row& row, std::string_view decor);
void setAccessory(Row& row, std::string_view accessory);

/// "No paint" has been written in many ways, and the rules differ in which of them they know.
namespace no_paint {
inline constexpr std::string_view kBothSides = "    ,NONO,NNNN,----";
inline constexpr std::string_view kBothSidesOrNone = "    ,NONO,NONE,NNNN,----";
inline constexpr std::string_view kEveryForm = "    ,--  ,  --,NN--,--NN,NNNN,NONO,--NO,NO--,--NE,NONE,----";
}  // namespace no_paint

/// Whether the paint codes are blank, without even a code for "no paint".
bool hasNoPaintCodes(const Row& row);

/// Whether one paint code, or the pair, is none of the many ways to write "no paint", in any letter case.
bool isPaint(std::string_view codes);

/// Whether the row's decor does not occur, in any letter case, in the list of the forms of "no paint".
bool isPainted(const Row& row, std::string_view noPaint);

}  // namespace rvde
