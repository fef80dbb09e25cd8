#pragma once

#include <string>
#include <string_view>

#include "session/last_chosen.h"
#include "session/line_unit.h"
#include "session/open_order.h"

namespace rvde {

/// The overall thickness that a package gives the glass of a window. A patio door always takes 1 inch.
enum class Thickness {
  /// 13/16 in the thin frames of series 0, 1, 2, 4 and 5, and 7/8 in the others.
  Triple,
  /// 3/4 in those thin frames, and 7/8 in the others.
  Dual,
  /// 3/4 in every window.
  Fixed,
  /// 7/8 in the deep frames of series 3, 6 and 7, and 3/4 in the others.
  Series,
};

/// Which screen a package gives a window that has none, where the rule differs for fixed glass.
enum class ScreenRule { Standard, FixedGlass };

/// A line or sub-unit that is being given a package, with the steps that the packages share.
class PostedRow {
 public:
  PostedRow(const OpenOrder& order, LineUnit rows);

  Row row;
  const bool isSubUnit;

  /// The package has just been chosen. A later posting keeps most of what the user has chosen since.
  const bool isFirst;

  /// Trimmed. Its second character is the series digit, which is 8 on a patio door.
  const std::string model;
  bool isDoor() const { return model.size() > 1 && model[1] == '8'; }

  /// An operating unit that can carry a screen.
  bool takesScreen() const;

  /// Trimmed, and empty where there is none.
  std::string lastChosen(std::string_view option) const;
  std::string accountDefault(std::string_view option) const;

  /// Writes the code, the film and a sub-unit's breather tubes, and drops another package's brace and foam.
  void takePackage(std::string_view code);

  void setThickness(Decimal inches);
  void takeThickness(Thickness rule);

  /// Gives clear glass to a lite that has none, that has Valtis glass, or whose row has one of `coatings`.
  void resetToClearGlass(std::string_view coatings);

  /// Gives clear glass to a lite of Valtis glass, and to one that has no glass type: the form of the packages
  /// that fix their glass, which leaves the panes as they are.
  void resetValtisToClear();

  /// Writes a coating, and its Valtis glass on every lite.
  void takeValtis(std::string_view coating);

  /// Empties the own coating of each lite whose glass type is among `glassTypes`.
  void dropLiteCoatings(std::string_view glassTypes);

  /// Empties the own coating of each lite of clear glass, whatever follows its "CL".
  void dropClearLiteCoatings();

  void takeDefaultStrength(std::string_view doorFallback);
  void takeDefaultLocks(std::string_view typeFallback);
  void dropLocksAndScreen();

  /// Whether no screen of this row's kind, door or window, has been chosen in the order.
  bool lacksChosenScreen() const;

  /// Gives a window the screen last chosen.
  void takeChosenWindowScreen();

  /// Gives an operating unit without a screen the one last chosen for its kind, or else the package's own.
  void takeDefaultScreen(ScreenRule rule);

  /// The 4622 and 4722 take a full or a half screen.
  bool hasScreenSizes() const;

 private:
  std::string chosenOrDefault(std::string_view option, std::string_view fallback) const;
  void takeFirstScreen(ScreenRule rule);
  void forgetChosenGlass();

  const OpenOrder& order_;
  Row line_;
};

}  // namespace rvde
