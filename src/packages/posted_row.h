#pragma once

#include <string>
#include <string_view>

#include "session/last_chosen.h"
#include "session/line_unit.h"
#include "session/open_order.h"

namespace rvde {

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

  /// Gives clear glass to a lite that has none, that has Valtis glass, or whose row has one of `coatings`.
  void resetToClearGlass(std::string_view coatings);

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

  /// The 4622 and 4722 take a full or a half screen.
  bool hasScreenSizes() const;

 private:
  std::string chosenOrDefault(std::string_view option, std::string_view fallback) const;
  void forgetChosenGlass();

  const OpenOrder& order_;
  Row line_;
};

}  // namespace rvde
