#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "geometry/lites.h"
#include "schema/model_kinds.h"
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
  /// NP's, by the depth of the frame alone: 7/8 in series 3, 6 and 7 and in casements and awnings of the
  /// 3000 line, 3/4 in the others and in a patio door.
  FrameDepth,
  /// The tier packages' table: 3/4 in the 38 and 58 doors, 1 inch in the 48, 1 1/4 in a triple-glazed 68 and
  /// 3/4 in another, then as FrameDepth.
  TierTable,
};

/// Which account default and remembered choice give a row its preservative film.
enum class Preservative {
  /// The remembered choice, unless the account refuses the film.
  Remembered,
  /// As Remembered, but an account default of "T" puts the film on: P1N's line.
  LineForm,
  /// On, unless the account refuses it: the Glorand packages.
  OnUnlessRefused,
  /// The dealers' tier packages: an account default of exactly "F" refuses it, any other leaves the
  /// remembered choice.
  Tier,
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
  bool isDoor() const { return isDoorModel(model); }

  /// An operating unit that can carry a screen.
  bool takesScreen() const;

  const OpenOrder& order() const { return order_; }

  /// The line itself, and on a line the same row.
  const Row& line() const { return line_; }

  /// Trimmed, and empty where there is none.
  std::string lastChosen(std::string_view option) const;
  std::string accountDefault(std::string_view option) const;

  /// Writes the code, the film and a sub-unit's breather tubes, and drops another package's brace and foam.
  void takePackage(std::string_view code);

  /// Writes the row's coating, which the lites then share, and its count of panes.
  void takeCoating(std::string_view coating, int panes);

  /// Writes the row's strength, which the lites then share.
  void takeStrength(std::string_view strength);

  void setThickness(Decimal inches);
  void takeThickness(Thickness rule);

  void takePreservative(Preservative rule);

  /// Which lites a reset gave clear glass.
  struct ResetLites {
    bool fixed = false;
    bool vent = false;
  };

  /// Gives clear glass to a lite that has none, that has Valtis glass, or whose row has one of `coatings`,
  /// and empties its panes. On a first posting the glass type last chosen is forgotten too, unless told not
  /// to.
  ResetLites resetToClearGlass(std::string_view coatings, bool forgetsChosenGlass = true);

  /// Gives clear glass to a lite of Valtis glass, and to one that has no glass type: the form of the packages
  /// that fix their glass, which leaves the panes as they are.
  void resetValtisToClear();

  /// Writes a coating, and its Valtis glass on every lite.
  void takeValtis(std::string_view coating);

  /// Writes `glassType` on lite 1, and on lite 2 where there is one. The descriptions stay.
  void setGlassTypes(std::string_view glassType);

  /// Gives clear glass to each lite, whatever the count, whose type is the one that `key` couples to the
  /// row's coating. The descriptions stay.
  void clearCoupledType(std::string_view key);

  /// Writes "CL" and "CLEAR" on lite 1, and on lite 2 where there is one.
  void setClearGlass();

  /// Writes a Valtis type and its description on one lite.
  void setValtisLite(Lite lite, std::string_view glassType);

  /// Empties the own coating of each lite whose glass type is among `glassTypes`.
  void dropLiteCoatings(std::string_view glassTypes);

  /// Empties the own coating of each lite of clear glass, whatever follows its "CL". The dealers' tier
  /// packages know "cl" as clear too; the other packages read the glass type as stored.
  enum class TypeCase { AsStored, Any };
  void dropClearLiteCoatings(TypeCase typeCase = TypeCase::AsStored);

  void takeDefaultStrength(std::string_view doorFallback);
  /// Where the series digit, as stored, does not occur in "0 3 4 5 8".
  void takeDefaultLocks(std::string_view typeFallback);
  /// The lock type and colour last chosen, else the account's, else the fallbacks.
  void setDefaultLocks(std::string_view typeFallback);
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

/// Applies `rule` to the line, and then to each of its sub-units.
void postLineAndUnits(const OpenOrder& order, Row& line, const std::function<void(PostedRow&)>& rule);

}  // namespace rvde
