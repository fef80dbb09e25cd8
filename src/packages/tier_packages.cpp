/*
 * Fills in the glass, coating, gas, foam, vent stop, locks and screen of a row for six tier
 * packages. postTier serves four of them and reads their differences from a TierPackage table,
 * while postBestOrBettr sends the other two through postNorthlux with a smaller NorthluxTier. Many
 * values are sought in the same order: the order's last choice, the account's default, then the
 * package's own fallback. A line goes through postTier before its sub-units, because they copy gas
 * and breather tubes from it. postNorthlux also writes a sub-unit's film back into the order's
 * last choices, which later rows read.
 */
#include "packages/tier_packages.h"

#include "packages/valtis.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

// The account's default is looked for inside this list, not the list inside the default, so "i84N"
// matches and so does a bare "84N".
constexpr std::string_view kValtisDefaults = "i81N i84N i85N i87N";

// The model goes unused, but the signature must match the foam pointer in TierPackage, which
// postTier calls with the model for every package.
std::string_view noFoam(std::string_view) {
  return " ";
}

std::string_view frameAndSashFoam(std::string_view) {
  return "T";
}

std::string_view pavenFoam(std::string_view model) {
  return beginsWith(model, "43") ? "M" : "T";
}

// Mends: a regular half screen written "H" on a 4622 or 4722 would print as a patio door's heavy-duty
// screen frame; a window's regular half screen is "R".
constexpr TierScreens kFullOrHalfScreens{"4622 4722", "V", "V", "R", "R", "V", "F", "V", "R", "Y"};

}  // namespace

// The extern declaration in the header gives these tables external linkage; a namespace-scope
// const would otherwise be private to its source file. A thickness of 0 sends takeTierGlass to the
// tier table, and an empty lineUpgrade makes a line take the upgrade last chosen.
const TierPackage kGoodPackage{
    .code = "GOOD",
    .lineCoatings = {"270", "270", "87", "", "81N", "270", "87"},
    .unitCoatings = {"270", "270", "87", "270", "81N 84N 85N 87N", "270", "87"},
    .couplingKey = "270",
    .foam = noFoam,
    .stiffensEveryModel = false,
    .thickness = 0,
    .lineUpgrade = "",
    .unitUpgrade = "TS",
    .lockType = "CM1",
    .screens = kFullOrHalfScreens,
};

// With nothing chosen and no account default, lines and sub-units get "180" here, where GOOD gives
// "270".
const TierPackage kTorvaPackage{
    .code = "TORVA",
    .lineCoatings = {"180", "270", "87", "", "81N", "270", "87"},
    .unitCoatings = {"180", "270", "87", "270", "81N 84N i85N 87N", "270", "87"},
    .couplingKey = "270",
    .foam = noFoam,
    .stiffensEveryModel = false,
    .thickness = 0,
    .lineUpgrade = "",
    .unitUpgrade = "TS",
    .lockType = "CM1",
    .screens = kFullOrHalfScreens,
};

// An account default outside the Valtis list is treated differently by row: "180" stays on a line,
// whose forOtherDefault is empty, but becomes "366N" on a sub-unit.
const TierPackage kZelkaPackage{
    .code = "ZELKA",
    .lineCoatings = {"366", "366N", "81", "", "81N", "366N", "87"},
    .unitCoatings = {"366", "366", "87", "366N", "81N 84N 85N 87N", "270", "81"},
    .couplingKey = "366",
    .foam = frameAndSashFoam,
    .stiffensEveryModel = false,
    .thickness = 0,
    .lineUpgrade = "",
    .unitUpgrade = "TS",
    .lockType = "AN1",
    .screens = {"4622 4722", "V", "R", "R", "R", "R", "R", "R", "R", "R"},
};

// The "V/Y" entries are placeholders that must pass through resolveVOrY before they reach a row. A
// 4732 counts as a sized model only in this package.
const TierPackage kPavenPackage{
    .code = "PAVEN",
    .lineCoatings = {"3C1N", "366N", "81", "", "81N", "366N", "87"},
    .unitCoatings = {"3C1N", "366", "87", "366N", "81N 84N 85N 87N", "270", "81"},
    .couplingKey = "366",
    .foam = pavenFoam,
    .stiffensEveryModel = true,
    .thickness = 0.875,
    .lineUpgrade = "TG",
    .unitUpgrade = "TG",
    .lockType = "AN2",
    .screens = {"4622 4722 4732", "Y", "V/Y", "V/Y", "V/Y", "R", "R", "V/Y", "R", "V/Y"},
};

namespace {

// Steps that both lists share.

/// Breather tubes take no gas. A coating of "NO" is read with its blanks, so that a blank one counts as well.
void takeGasFill(PostedRow& posted) {
  const bool breathes = posted.order().lastChosen().isOn("fbreather");
  posted.row.set(fargon, !breathes && !occursInAnyCase(posted.row.padded(flowe), "NO    "));
}

void setUpgrades(Row& row, std::string_view upgrade) {
  row.set(fglovride1, upgrade);
  // A row with a single glass keeps whatever its second upgrade field held.
  if (row[fglass] > 1) row.set(fglovride2, upgrade);
}

/// A 46 or 47 takes no vent stop; a line of one window that opens takes the one last chosen.
void takeLineVentStop(PostedRow& posted) {
  Row& row = posted.row;
  // This comes before the tests below, so a 46 or 47 gets "F" even when it is fixed or has units.
  if (beginsWithOneOf(posted.model, {"46", "47"})) return row.set(fvstop, "F");
  if (row[fnumunits] != 0 || row[ftbar] || row[foperate] <= 0) return;
  const std::string chosen = posted.lastChosen("fvstop");
  row.set(fvstop, chosen.empty() ? "F" : chosen);
}

/// Nothing has been chosen for a screen of this row's kind.
bool remembersNoScreen(const PostedRow& posted) {
  // Doors and windows remember their screens under separate keys, so a screen chosen for a window
  // does not count as a choice for a door.
  return posted.lastChosen(posted.isDoor() ? "fscreenpd" : "fscreen").empty();
}

/// The size letter that the last chosen screen gives a 4622 or 4722, and whether its mesh is regular.
struct RememberedScreen {
  bool half;
  bool regular;
};

RememberedScreen rememberedScreen(const PostedRow& posted) {
  const std::string chosen = posted.order().lastChosen().text("fscreen");
  // The first character is the mesh and the second the size: "FH" gives a regular half screen,
  // "VF" a full one whose mesh is not regular.
  return {upper(charAt(chosen, 2)) == 'H', occursIn(std::string(1, upper(charAt(chosen, 1))), "FSR")};
}

std::string firstChosenScreen(const PostedRow& posted) {
  return firstChars(posted.lastChosen("fscreen"), 1);
}

// GOOD, TORVA, ZELKA and PAVEN.

void takeTierCoating(PostedRow& posted, const TierPackage& package) {
  // The sources are tried in a fixed order, and the first that applies ends the search. On a GOOD
  // line, a remembered "81N" becomes coating "270" with glass type "87"; with nothing remembered,
  // a default of "i84N" gives the same pair, and a default of "180" is kept as it is.
  const TierCoatings& coatings = posted.isSubUnit ? package.unitCoatings : package.lineCoatings;
  Row& row = posted.row;
  const std::string chosen = posted.lastChosen("flowe");
  if (chosen.empty()) {
    const std::string preset = posted.accountDefault("flowe");
    if (preset.empty()) return row.set(flowe, coatings.bare);
    if (occursInAnyCase(preset, kValtisDefaults)) {
      row.set(flowe, coatings.forValtisDefault);
      return posted.setGlassTypes(coatings.valtisDefaultGlass);
    }
    row.set(flowe, coatings.forOtherDefault.empty() ? std::string_view(preset) : coatings.forOtherDefault);
    return posted.clearCoupledType(package.couplingKey);
  }
  if (occursInAnyCase(chosen, coatings.rememberedValtis)) {
    row.set(flowe, coatings.forRememberedValtis);
    return posted.setGlassTypes(coatings.rememberedValtisGlass);
  }
  row.set(flowe, chosen);
}

std::string_view resolveVOrY(std::string_view code, std::string_view model) {
  if (code != "V/Y") return code;
  return beginsWith(model, "4732") ? "Y" : "V";
}

std::string tierScreen(const PostedRow& posted, const TierScreens& screens) {
  // For example, an account default of "F" stays "F" on a 4622 but becomes "R" on a model that is
  // not sized. Under GOOD, a remembered "FH" gives a 4622 the halfRegular code, "R".
  const bool sized = occursIn(firstChars(posted.model, 4), screens.sizedModels);
  if (remembersNoScreen(posted)) {
    const std::string preset = posted.accountDefault("fscreen");
    if (!preset.empty() && !sized && beginsWith(preset, "F")) return "R";
    if (!preset.empty() && !sized && beginsWith(preset, "Y")) return std::string(screens.forAccountY);
    if (!preset.empty()) return preset;
    if (posted.isSubUnit) return std::string(sized ? screens.unitSized : screens.unitOther);
    return std::string(sized ? screens.lineSized : screens.lineOther);
  }
  if (posted.isDoor()) {
    const std::string chosen = firstChars(posted.lastChosen("fscreenpd"), 1);
    return occursInAnyCase(chosen, "RHEW") ? chosen : "R";
  }
  if (sized) {
    const RememberedScreen remembered = rememberedScreen(posted);
    if (remembered.half) return std::string(remembered.regular ? screens.halfRegular : screens.halfOther);
    return std::string(remembered.regular ? screens.fullRegular : screens.fullOther);
  }
  // Other windows keep a screen they already have; the remembered one only fills a blank.
  return isBlank(posted.row[fscreen]) ? firstChosenScreen(posted) : posted.row[fscreen];
}

/// Pictures, casements, awnings and doors have no sash locks. Only the model's second character tells them,
/// so a model without one has locks.
bool hasSashLocks(std::string_view model) {
  const std::string digit = middle(model, 2, 1);
  return digit.empty() || !occursIn(digit, "03458");
}

void takeTierLocksAndScreen(PostedRow& posted, const TierPackage& package) {
  Row& row = posted.row;
  // A fixed row has neither locks nor a screen, so what an earlier package or model left is
  // blanked.
  if (row[foperate] <= 0) {
    for (const FieldName field : {flcktyp, flckclr, fscreen, fscreensiz}) row.setBlank(field);
    return;
  }
  if (hasSashLocks(posted.model)) posted.setDefaultLocks(package.lockType);
  // resolveVOrY may return a view into the temporary string that tierScreen made. It lives only to
  // the end of this statement, so the view must not be kept in a variable.
  row.set(fscreen, resolveVOrY(tierScreen(posted, package.screens), posted.model));
  row.setBlank(fscreensiz);
}

void takeTierGlass(PostedRow& posted, const TierPackage& package) {
  Row& row = posted.row;
  if (package.thickness > 0) {
    posted.setThickness(package.thickness);
  } else {
    posted.takeThickness(Thickness::TierTable);
  }
  // The reset comes before takeTierCoating, which may set Valtis glass types; in the other order
  // it could clear them again.
  posted.resetToClearGlass(posted.isSubUnit ? "P1N" : "P1N SS1");
  // Held in a local because setUpgrades takes a view, which needs the string to outlive the call.
  const std::string chosen = posted.lastChosen("fglovride");
  if (!posted.isSubUnit) {
    // Both lites of a PAVEN line are triple glazed, as its sub-units are.
    setUpgrades(row, package.lineUpgrade.empty() ? std::string_view(chosen) : package.lineUpgrade);
  } else {
    // For a sub-unit the last choice wins over the package: under GOOD it gets "TS" only where no
    // upgrade was chosen.
    setUpgrades(row, chosen.empty() ? package.unitUpgrade : std::string_view(chosen));
  }
  takeTierCoating(posted, package);
  posted.dropClearLiteCoatings(PostedRow::TypeCase::Any);
  posted.takeDefaultStrength("");
}

// BEST and BETTR.

struct NorthluxTier {
  std::string_view code;
  /// The screens that a window takes when none was last chosen: with a lift rail, a door's and a casement's.
  std::string_view liftRail;
  std::string_view door;
  std::string_view casement;
};

constexpr NorthluxTier kBest{"BEST", "L", "W", "Y"};
constexpr NorthluxTier kBettr{"BETTR", "S", "E", "R"};

bool isBettr(const NorthluxTier& tier) {
  return tier.code == kBettr.code;
}

// Unlike takeBettrCoating, this never looks at the coating last chosen in the order; only the
// account's default can replace "366N".
void takeBestCoating(PostedRow& posted) {
  Row& row = posted.row;
  const std::string preset = posted.accountDefault("flowe");
  if (preset.empty()) return row.set(flowe, "366N");
  if (occursInAnyCase(preset, kValtisDefaults)) {
    row.set(flowe, "366N");
    return posted.setGlassTypes("81");
  }
  row.set(flowe, preset);
  posted.clearCoupledType("270");
}

void takeBettrCoating(PostedRow& posted) {
  Row& row = posted.row;
  const std::string chosen = posted.lastChosen("flowe");
  if (chosen.empty()) {
    const std::string preset = posted.accountDefault("flowe");
    if (preset.empty()) return row.set(flowe, "270");
    // On a line only a default found in "i87N" turns into "270" with type "87"; on a sub-unit each
    // of the four Valtis defaults does.
    if (occursInAnyCase(preset, posted.isSubUnit ? kValtisDefaults : "i87N")) {
      row.set(flowe, "270");
      return posted.setGlassTypes("87");
    }
    row.set(flowe, preset);
    return posted.clearCoupledType("270");
  }
  if (occursInAnyCase(chosen, "81N")) {
    row.set(flowe, "270");
    return posted.setGlassTypes("87");
  }
  row.set(flowe, chosen);
}

void takeNorthluxGlassTypes(PostedRow& posted, const NorthluxTier& tier) {
  const std::string chosen = posted.lastChosen("flowe");
  // BEST ends here whatever was chosen. BETTR ends here only for a remembered coating outside the
  // two listed, such as "340N"; with none remembered it goes on to the loop.
  if (!isBettr(tier) || (!chosen.empty() && !occursInAnyCase(chosen, "81N,87N")))
    return posted.setClearGlass();
  // Valtis 81 on both lites, whatever their count.
  for (const Lite lite : {Lite::Fixed, Lite::Vent}) {
    if (trim(posted.row[fieldsOf(lite).glassType]) != "81") posted.setValtisLite(lite, "81");
  }
}

void takeNorthluxVentStop(PostedRow& posted) {
  Row& row = posted.row;
  // A sub-unit takes its stop from its model alone and ignores the last choice. A fixed one
  // outside 46 and 47 keeps the stop it has.
  if (posted.isSubUnit) {
    if (beginsWithOneOf(posted.model, {"46", "47"})) return row.set(fvstop, "F");
    if (row[foperate] > 0) row.set(fvstop, "T");
    return;
  }
  if (row[fnumunits] != 0 || row[ftbar] || row[foperate] <= 0) return;
  if (beginsWithOneOf(posted.model, {"46", "47"})) return row.set(fvstop, "F");
  const std::string chosen = posted.lastChosen("fvstop");
  row.set(fvstop, chosen.empty() ? "T" : chosen);
}

bool isCasementOrAwning(const PostedRow& posted) {
  // The dots matter: run together, "34354445" would also contain "43" and take that model for a
  // casement.
  return occursIn(firstChars(posted.model, 2), "34.35.44.45");
}

/// The screen of a window that opens and has none yet.
void takeNewNorthluxScreen(PostedRow& posted, const NorthluxTier& tier) {
  Row& row = posted.row;
  // Writes code and size together, so that no path below leaves the size of an earlier screen
  // beside a new code.
  const auto write = [&row](std::string_view code, std::string_view size) {
    row.set(fscreen, code);
    row.set(fscreensiz, size);
  };
  if (remembersNoScreen(posted)) {
    if (occursIn(posted.model, "4622 4722")) return write(tier.liftRail, "F");
    if (posted.isDoor()) return write(tier.door, "H");
    if (isCasementOrAwning(posted)) return write(tier.casement, "F");
    return write(tier.liftRail, "H");
  }
  if (posted.isDoor()) {
    const std::string chosen = firstChars(posted.lastChosen("fscreenpd"), 1);
    // A remembered letter that doors do not offer gives way to the tier's own door screen, "W" for
    // BEST and "E" for BETTR.
    return write(occursInAnyCase(chosen, "RHEW") ? std::string_view(chosen) : tier.door, "H");
  }
  if (beginsWithOneOf(posted.model, {"4622", "4722"})) {
    const RememberedScreen remembered = rememberedScreen(posted);
    // Mends: "H" on this window would print as a patio door's heavy-duty screen frame; its regular half
    // screen is "R".
    if (remembered.half) return write(remembered.regular ? "R" : tier.liftRail, "H");
    return write(remembered.regular ? "F" : tier.liftRail, "F");
  }
  write(firstChosenScreen(posted), "H");
}

/// Fixed windows, and windows that have a screen, get one where none was last chosen.
void takeOtherNorthluxScreen(PostedRow& posted, const NorthluxTier& tier) {
  Row& row = posted.row;
  if (posted.isDoor()) return;
  // With no remembered screen, the tier's code replaces even a screen the row already has; with
  // one, only a blank is filled.
  if (posted.lastChosen("fscreen").empty()) {
    row.set(fscreen, isCasementOrAwning(posted) ? tier.casement : tier.liftRail);
    row.set(fscreensiz, isCasementOrAwning(posted) ? "F" : "H");
  } else if (isBlank(row[fscreen])) {
    row.set(fscreen, firstChosenScreen(posted));
    row.set(fscreensiz, "H");
  }
}

void takeNorthluxScreen(PostedRow& posted, const NorthluxTier& tier) {
  // A blank screen is what marks a window as new, so a second posting of the same row goes to
  // takeOtherNorthluxScreen instead.
  if (posted.row[foperate] > 0 && isBlank(posted.row[fscreen])) return takeNewNorthluxScreen(posted, tier);
  takeOtherNorthluxScreen(posted, tier);
}

void postNorthlux(PostedRow& posted, const NorthluxTier& tier) {
  Row& row = posted.row;
  if (posted.isSubUnit) row.set(fpackname, tier.code);
  row.set(ffoam, posted.isSubUnit && occursIn(firstChars(posted.model, 2), "38,30") ? "N" : "M");
  posted.takePreservative(Preservative::Tier);
  row.set(fig_lites, 0);
  if (isBettr(tier)) {
    takeBettrCoating(posted);
  } else {
    takeBestCoating(posted);
  }
  posted.dropClearLiteCoatings(PostedRow::TypeCase::Any);
  posted.takeThickness(Thickness::Fixed);
  posted.takeStrength(beginsWith(posted.model, "4") ? "22" : "30");
  // Runs after the coating step, which may set glass types too, so the types decided here come
  // last.
  takeNorthluxGlassTypes(posted, tier);
  setUpgrades(row, isBettr(tier) ? std::string_view(posted.lastChosen("fglovride")) : "TS");
  row.set(fargon, true);
  if (posted.isSubUnit) {
    // A sub-unit's film becomes the choice that the next line starts from.
    posted.takePreservative(Preservative::Tier);
    // This changes the order, not just the row: when several sub-units are posted, the film of the
    // last one is what remains.
    posted.order().lastChosen().set("fpreserve", row[fpreserve]);
  }
  takeNorthluxVentStop(posted);
  takeNorthluxScreen(posted, tier);
  if (row[foperate] > 0 && posted.lastChosen("flcktyp").empty()) row.set(flcktyp, "AT1");
}

}  // namespace

void postTier(PostedRow& posted, const TierPackage& package) {
  Row& row = posted.row;
  if (posted.isSubUnit) {
    row.set(fpackname, package.code);
    row.copyField(fargon, posted.line());
    row.copyField(fbreather, posted.line());
  } else {
    takeGasFill(posted);
  }
  posted.takePreservative(Preservative::Tier);
  row.set(fubrace, false);
  row.set(ffoam, package.foam(posted.model));
  // Other models are left alone, so a stiffener already on the row stays there.
  if (package.stiffensEveryModel || beginsWithOneOf(posted.model, {"31", "32", "61", "62"})) {
    row.set(fmfstiff, "S");
  }
  takeTierGlass(posted, package);
  if (!posted.isSubUnit) takeLineVentStop(posted);
  takeTierLocksAndScreen(posted, package);
}

void postBestOrBettr(PostedRow& posted, std::string_view code) {
  // Any code other than "BETTR" is posted as BEST.
  postNorthlux(posted, code == kBettr.code ? kBettr : kBest);
}

}  // namespace rvde
