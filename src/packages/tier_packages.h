#pragma once

// The tier packages that two dealer groups sell: BEST and BETTR on one list of steps, and GOOD, TORVA, ZELKA
// and PAVEN on another, each package a table of the values in which it differs. They run only as a package
// is chosen; a later posting only confirms the code.

#include <string_view>

#include "packages/posted_row.h"

namespace rvde {

/// Where a coating comes from, in the order in which the sources are tried.
struct TierCoatings {
  /// Nothing remembered and no account default.
  std::string_view bare;
  /// An account default of Valtis glass.
  std::string_view forValtisDefault;
  std::string_view valtisDefaultGlass;
  /// Any other account default; empty for the default itself. Its glass is cleared by the coupling.
  std::string_view forOtherDefault;
  /// A remembered coating among these.
  std::string_view rememberedValtis;
  std::string_view forRememberedValtis;
  std::string_view rememberedValtisGlass;
};

/// The screen that a window takes, by the account's default and what was last chosen. "V/Y" stands for "Y"
/// on a 4732 and "V" on another model.
struct TierScreens {
  /// The models that take a full or a half screen, by their first four characters.
  std::string_view sizedModels;
  /// For an account default that begins with "Y", on another model.
  std::string_view forAccountY;
  /// Without any default: on a line of a sized model and of another, and the same on a sub-unit.
  std::string_view lineSized, lineOther, unitSized, unitOther;
  /// A remembered screen on a sized model: full with a regular mesh, full with another, and the same half.
  std::string_view fullRegular, fullOther, halfRegular, halfOther;
};

struct TierPackage {
  std::string_view code;
  TierCoatings lineCoatings;
  TierCoatings unitCoatings;
  /// What the coupling of coating and glass type is keyed on.
  std::string_view couplingKey;
  /// The foam of a row, by its model.
  std::string_view (*foam)(std::string_view model);
  /// Whether every model gets the steel stiffener, or only the 31, 32, 61 and 62.
  bool stiffensEveryModel;
  /// Zero for the tier table.
  Decimal thickness;
  /// The glazing upgrade of the line; empty for the one last chosen.
  std::string_view lineUpgrade;
  /// The upgrade of a sub-unit where none was last chosen.
  std::string_view unitUpgrade;
  std::string_view lockType;
  TierScreens screens;
};

extern const TierPackage kGoodPackage;
extern const TierPackage kTorvaPackage;
extern const TierPackage kZelkaPackage;
extern const TierPackage kPavenPackage;

void postTier(PostedRow& posted, const TierPackage& package);

/// `code` is "BEST" or "BETTR".
void postBestOrBettr(PostedRow& posted, std::string_view code);

}  // namespace rvde
