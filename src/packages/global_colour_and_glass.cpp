// The whole-order update of frame colour, grids, low-E, glass thickness, stiffener, fins, tempering, locks,
// casement hardware, flanges and screens.

#include <array>

#include "packages/global_update_rules.h"
#include "packages/global_walk.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde::global {
namespace {

// Frame colour.

constexpr std::string_view kDarkPaintWarning =
    "Line Items qualifying for frame color \"BC\" will have the Decor option changed to \"None\" and the "
    "Decor "
    "option will not be available for paint color selection.";

// The message says "seperate": dealers have learnt to look for it as it stands.
constexpr std::string_view kNoDecorWarning =
    "No update action has been performed on the Decor options.\r\r"
    "Please perform a seperate global update on Decor options if needed.";

// Has to be worked out while the record still has its old colour, so changeColour passes it as an
// argument of the call that recolours. A record already in the new colour gives the text "NULL" in
// place of its grid code.
std::string gridMarker(const Row& record, const std::string& colour) {
  return trim(record[fcolor]) != trim(colour) ? record[fgridcode] : "NULL";
}

// Both colours have to be allowed: a record whose present colour is on the model's exclusion list
// is not recoloured, even to a colour that the list permits. A record without a model is passed
// over.
bool offersColour(Run& run, const Row& record, std::string_view colour) {
  const Row* win = run.model(record);
  if (win == nullptr) return false;
  const std::string excluded = (*win)[kxwin::fclr.emsk];
  return !occursInAnyCase(record[fcolor], excluded) && !occursInAnyCase(colour, excluded);
}

// Dereferences the model without a check, so call it only after offersColour has returned true for
// the same record, as both callers do.
bool hasDefaultColour(Run& run, const Row& record) {
  return !isBlank((*run.model(record))[kxwin::fclr.dflt]);
}

// Marks the run as done before the attempt, so a refused change counts as work too. The result
// tells the caller whether the colour was changed; for lines, the callers count the refusals.
bool changeColour(Run& run, Row& record, const std::string& colour) {
  run.done = true;
  return ChangedWindowColor(run.order, record, colour, gridMarker(record, colour), run.regridded);
}

// Looks at the unit's present colour only. The new colour is checked against the exclusions of the
// line's model, in colourMull, before any unit is reached.
bool unitTakesColour(Run& run, const Row& unit) {
  const Row* win = run.model(unit);
  return win != nullptr && !occursInAnyCase(unit[fcolor], (*win)[kxwin::fclr.emsk]) &&
         beginsWith((*win)[kxwin::frfin.emsk], "PROMPT");
}

void colourMull(Run& run, Row& line, const std::string& colour) {
  if (offersColour(run, line, colour)) {
    // A refusal on the mull line is counted but does not stop its units from being recoloured, and
    // refusals among the units are not counted.
    if (hasDefaultColour(run, line) && !changeColour(run, line, colour)) ++run.coloursNotChanged;
    for (Row& unit : run.order.unitsOf(line)) {
      if (unitTakesColour(run, unit)) changeColour(run, unit, colour);
    }
  }
  // Runs even when nothing was recoloured, unlike for a line without units, where only a
  // successful change is followed up.
  run.follow(P | R, line);
}

void updateColour(Run& run, const Case&) {
  const Row& source = run.source.unit;
  const bool darkPaint = trim(source[fline]) == "QARN3" && trim(source[fcolor]) == "BC";
  run.warning = darkPaint ? kDarkPaintWarning : kNoDecorWarning;
  const std::string colour = source[fcolor];
  for (Row& line : run.order.lines()) {
    if (line[fnumunits] > 0) {
      colourMull(run, line, colour);
    } else if (offersColour(run, line, colour) && hasDefaultColour(run, line)) {
      if (changeColour(run, line, colour)) {
        run.follow(P | R, line);
      } else {
        ++run.coloursNotChanged;
      }
    }
  }
}

// Grids, tempering, locks and hardware.

Written copyGrid(Run& run, LineUnit rows, Place) {
  // A row whose grid is "N" keeps it, so the update does not add grids where there were none.
  // Other rows take style, code and colour together, which keeps the three in agreement.
  if (trim(rows.unit[fgrid]) != "N") {
    for (const FieldName field : {fgrid, fgridcode, fgridclr}) rows.unit.copyField(field, run.source.unit);
  }
  return {};
}

Written copyThickness(Run& run, LineUnit rows, Place) {
  rows.unit.copyField(fgloa1, run.source.unit);
  // Lite 2 takes the source's lite 1 thickness, not the source's `fgloa2`: a source with 0.75 in
  // `fgloa1` gives 0.75 to both lites of a two-lite row.
  if (rows.unit[fglass] > 1) rows.unit.set(fgloa2, run.source.unit[fgloa1]);
  return {};
}

Written copyInsideTempering(Run& run, LineUnit rows, Place) {
  Row& record = rows.unit;
  record.copyField(filt, run.source.unit);
  // Switching the option off ends here and leaves the other tempering as it stands; only switching
  // it on clears the flags and the tempering of the fixed lite and sash.
  if (!record[filt]) return {};
  for (const LogicalField& flag : {ftempered, fgltmprd1, fgltmprd2}) record.set(flag, false);
  record.setBlank(ffixtmprd);
  record.setBlank(fsashtmprd);
  return {};
}

Written copyLock(Run& run, LineUnit rows, Place) {
  Row& record = rows.unit;
  const std::string lock = run.source.unit[flcktyp];
  record.set(flcktyp, lock);
  // The flag follows from the lock code and is rewritten with it: '2' to '9' in this position
  // switches it on, '1' switches it off.
  record.set(flock, charAt(lock, 3) > '1' && charAt(lock, 3) <= '9');
  const std::string colour = run.source.unit[flckclr];
  record.set(flckclr, isBlank(colour) ? "CO" : colour);
  return {};
}

/// Casement hardware comes in fewer colours than frames do.
Written copyCasementColour(Run& run, LineUnit rows, Place) {
  Row& record = rows.unit;
  const std::string frame = record[fcolor];
  const std::string colour = run.source.unit[fcaclr];
  const bool takes = beginsWith(frame, "BC")
                         ? occursInAnyCase(colour, "BK,CH")
                         : occursInAnyCase(frame, "AD,WH") && occursInAnyCase(colour, "CO,CH,BZ");
  // A row whose frame does not go with the new colour keeps its own. A "BC" frame takes "BK" but
  // not "CO"; an "AD" or "WH" frame takes "CO" but not "BK"; other frames take nothing. Whatever
  // the outcome, a blank colour ends as "CO".
  if (takes) record.set(fcaclr, colour);
  if (isBlank(record[fcaclr])) record.set(fcaclr, "CO");
  return {};
}

// Low-E.

/// A package of its own glass keeps its coating, and so does a line without a package, or one whose package's
/// list of lines names neither its product line nor its model: a package without a row, or with a blank list,
/// names none.
bool qualifiesForCoating(Run& run, const Row& line) {
  const std::string package = trim(line[fpackname]);
  bool qualifies = !package.empty() && !occursInAnyCase(package, "P1N,XV4,SS1,R4,BEST,BETTR");
  // The table is searched by the beginning of the code, so the package is padded to the field's
  // width first; otherwise a short code could find the row of a longer one that begins with it.
  if (qualifies) {
    const std::optional<Row> row =
        run.session.reference(rvoptpack::table)
            .findBeginning(rvoptpack::FPACKCODE, rvoptpack::fpackcode.padded(package));
    const std::string lines = row ? trim((*row)[rvoptpack::flines]) : "";
    qualifies = occursInAnyCase(trim(line[fline]), lines) || occursInAnyCase(trim(line[fmodelno]), lines);
  }
  // Asking has a side effect: each refusal adds to the count of lines left out, so a second call
  // for the same line would count it twice.
  if (!qualifies) ++run.linesNotQualified;
  return qualifies;
}

void setGlassType(Row& record, std::string_view type, std::string_view description) {
  record.set(fglassty1, type);
  record.set(fgldesc1, description);
  if (record[fglass] <= 1) return;
  record.set(fglassty2, type);
  record.set(fgldesc2, description);
}

constexpr std::string_view kPerformanceGlass = "81,84,85,87";

Written copyCoating(Run& run, LineUnit rows, Place) {
  Row& record = rows.unit;
  const Row& source = run.source.unit;
  // A coating belongs to a number of panes, so it is copied only between rows with the same
  // `fig_lites`, and the package goes with it. The glass type below is written either way: a row
  // with 0 under a source with 3 keeps its coating and package but can still change its glass.
  if (record[fig_lites] == source[fig_lites]) {
    record.copyField(flowe, source);
    record.copyField(fpackname, source);
  }
  if (occursInAnyCase(run.glassType, kPerformanceGlass)) {
    setGlassType(record, run.glassType, "VALTIS");
  } else if (occursInAnyCase(record[fglassty1], kPerformanceGlass)) {
    // Reached when the new glass is not one of the four types. A record with 84 in lite 1 goes
    // back to clear in every lite it has, while one with "GC" in lite 1 is left alone. Lite 1
    // decides for both.
    setGlassType(record, "CL", "CLEAR");
  }
  return {};
}

void updateCoating(Run& run, const Case& option) {
  // Hands the table's case on to the common walk, with the package as an added condition on the
  // line.
  walk(run, option, qualifiesForCoating);
}

// Flanges.

/// What a flange does on a model, by the family its number names.
Written copyFlange(Run& run, Row& record, bool isMullLine) {
  // The first digits choose what is copied: the flange with `fjchannel` for 1, with `fkframe` for
  // 3 apart from 34, 35 and 38, and the flange alone for 34, 35 and 6. Model 68 copies it only as
  // a mull line, and numbers such as 38 or 46 take nothing.
  const std::string model = record[fmodelno];
  const std::string family = firstChars(model, 2);
  const Row& source = run.source.unit;
  const auto take = [&](std::optional<FieldName> companion) {
    record.copyField(fsflange, source);
    if (companion) record.copyField(*companion, source);
    return Written{};
  };
  if (beginsWith(model, "1")) return take(fjchannel);
  if (beginsWith(model, "3") && !occursInAnyCase(family, "34,35,38")) return take(fkframe);
  if (occursInAnyCase(family, "34,35")) return take(std::nullopt);
  if (beginsWith(model, "6") && (family != "68" || isMullLine)) return take(std::nullopt);
  // A 68 that is a unit or a line without units gets "F" whatever the source has. It reports that
  // nothing was done, so this alone does not mark the run as done.
  if (family == "68" && record[fsflange] != "F") record.set(fsflange, "F");
  return {.done = false};
}

void updateFlange(Run& run, const Case&) {
  for (Row& line : run.order.lines()) {
    const bool isMull = line[fnumunits] > 0;
    // The call stands to the left of `||` on purpose: the other way round, the first success would
    // short-circuit the rest and later rows would not be written.
    run.done = copyFlange(run, line, isMull).done || run.done;
    if (isMull) {
      for (Row& unit : run.order.unitsOf(line)) run.done = copyFlange(run, unit, false).done || run.done;
    }
    run.follow(P | R, line);
  }
}

// Screens.

/// The kinds of screen, in their regular mesh and in view mesh, pair by pair.
constexpr std::string_view kRegularMesh = "FRSEX";
// Position by position, F goes with V, R with Y, S with L, E with W and X with H. The swap tables
// further down spell out the same pairs, so a new kind of screen has to be added in both places.
constexpr std::string_view kViewMesh = "VYLWH";

enum class Mesh { Regular, View, Neither };

Mesh meshOf(std::string_view code) {
  // Both lists are searched as text, so without the length check a longer code such as "FR" would
  // pass as a mesh.
  if (code.size() != 1) return Mesh::Neither;
  if (contains(kRegularMesh, code)) return Mesh::Regular;
  return contains(kViewMesh, code) ? Mesh::View : Mesh::Neither;
}

/// Models that make screens of their own kinds, by the beginning of their number.
enum class ScreenGroup { None, Doors4647, Doors38, Doors58, Doors6821, Doors6832, Casements3435, Casements };

// Only the 68 models listed by four digits have a group. Another one, such as 6810, is None, and
// as a line it takes the new code unchanged.
ScreenGroup screenGroupOf(std::string_view model) {
  const std::string family = firstChars(model, 2);
  const std::string four = firstChars(model, 4);
  if (sameAsOneOf(family, {"46", "47"})) return ScreenGroup::Doors4647;
  if (family == "38") return ScreenGroup::Doors38;
  if (family == "58") return ScreenGroup::Doors58;
  if (sameAsOneOf(four, {"6821", "6831", "6842"})) return ScreenGroup::Doors6821;
  if (sameAsOneOf(four, {"6832", "6843"})) return ScreenGroup::Doors6832;
  if (sameAsOneOf(family, {"34", "35"})) return ScreenGroup::Casements3435;
  if (sameAsOneOf(family, {"11", "12", "31", "32", "61", "62"})) return ScreenGroup::Casements;
  return ScreenGroup::None;
}

/// From view mesh to regular; the other way for a new value of view mesh.
struct MeshSwap {
  char view;
  char regular;
};

using Swaps = std::initializer_list<MeshSwap>;

/// Gives the record the kind of screen it makes of the new one: only its listed codes change.
void swapMesh(Row& record, std::string_view value, Swaps swaps) {
  // The new value decides only the mesh; the kind stays the record's own. With kDoorSwaps and a
  // new value "F", a record with "Y" becomes "R", so a half screen stays half. "N", "Z" and codes
  // outside the given table change nothing.
  const Mesh mesh = meshOf(value);
  if (mesh == Mesh::Neither) return;
  const std::string code = record[fscreen];
  for (const MeshSwap swap : swaps) {
    const char from = mesh == Mesh::Regular ? swap.view : swap.regular;
    const char to = mesh == Mesh::Regular ? swap.regular : swap.view;
    if (code == std::string(1, from)) return record.set(fscreen, std::string(1, to));
  }
}

void setOnly(Row& record, std::string_view value, std::string_view wanted) {
  if (value == wanted) record.set(fscreen, wanted);
}

bool hasPlainDoorFrame(const Row& record) {
  return record[fscreenclr] != "KS" && !isDarkExterior(record[fcolor]);
}

// An initializer_list only refers to its elements. These tables are at namespace scope, so their
// elements live as long as the program and the lists can be passed by value; one built inside a
// function and returned would dangle.
const Swaps kDoorSwaps{{'V', 'F'}, {'Y', 'R'}};
const Swaps kPatioSwaps{{'Y', 'R'}, {'W', 'E'}, {'H', 'X'}};
const Swaps kExtrudedSwaps{{'W', 'E'}, {'H', 'X'}};
const Swaps kHalfSwaps{{'Y', 'R'}};
const Swaps kCasementSwaps{{'Y', 'R'}, {'L', 'S'}};

void translateForLine(Row& record, std::string_view value, ScreenGroup source) {
  const ScreenGroup target = screenGroupOf(record[fmodelno]);
  const bool plain = hasPlainDoorFrame(record);
  // The new code can be taken as it is when the record makes no special kinds or makes the same
  // ones as the source. Otherwise it is translated: "Y" from a 31 model turns an "F" on a 46 into
  // "V".
  if (target == ScreenGroup::None || target == source) return record.set(fscreen, value);
  switch (target) {
    case ScreenGroup::Doors4647:
      return swapMesh(record, value, kDoorSwaps);
    case ScreenGroup::Doors38:
      return swapMesh(record, value, plain ? kPatioSwaps : kExtrudedSwaps);
    case ScreenGroup::Doors58:
      return swapMesh(record, value, kExtrudedSwaps);
    case ScreenGroup::Doors6821:
      // With a plain frame this group accepts "H" and ignores any other value; with another frame
      // it takes every value unchanged.
      return plain ? setOnly(record, value, "H") : record.set(fscreen, value);
    case ScreenGroup::Doors6832:
      return plain ? setOnly(record, value, "Z") : record.set(fscreen, value);
    case ScreenGroup::Casements3435:
      return swapMesh(record, value, kHalfSwaps);
    case ScreenGroup::Casements:
      return swapMesh(record, value, kCasementSwaps);
    case ScreenGroup::None:
      break;
  }
}

// Wider than the screen groups: it takes in every 68 model, those without a group too.
bool isDoorFamily(std::string_view model) {
  return beginsWithOneOf(model, {"38", "58", "68"});
}

// Units have their own rules, in which the frame colour plays no part. Between two door families
// the code is copied as it is; from any other source a door unit only swaps mesh, so "Y" from a 31
// model turns an "E" on a 38 into "W". The order of the tests matters little, as a model fits only
// one of them.
void translateForUnit(Row& record, std::string_view value, std::string_view sourceModel) {
  const ScreenGroup source = screenGroupOf(sourceModel);
  const ScreenGroup target = screenGroupOf(record[fmodelno]);
  if (target == ScreenGroup::Doors4647 && source != target) return swapMesh(record, value, kDoorSwaps);
  if (isDoorFamily(record[fmodelno]) && !isDoorFamily(sourceModel))
    return swapMesh(record, value, kExtrudedSwaps);
  if (target == ScreenGroup::Casements3435 && source != target) return swapMesh(record, value, kHalfSwaps);
  if (target == ScreenGroup::Casements && source != target) return swapMesh(record, value, kCasementSwaps);
  record.set(fscreen, value);
}

bool takesScreen(Run& run, const Row& record) {
  const Row* win = run.model(record);
  // This `foperate` is the model's, from `kxwin`; the one on the order line is tested separately
  // by the callers.
  return win != nullptr && beginsWith((*win)[kxwin::fscty.emsk], "PROMPT") && (*win)[kxwin::foperate] > 0;
}

void removeScreen(Row& record) {
  record.set(fscreen, "N");
  record.setBlank(fscreensiz);
  record.set(fhorscrn, 0);
  record.set(fverscrn, 0);
}

/// The fit goes by the screen that the record now has: full for a full screen of either mesh.
// Mends: fitted by the new value, a 46 or 47 window whose half screen is kept half in the other mesh would go
// on the screen order as a full screen, and a record left with no screen would get a fit and be sized for
// one.
void fitScreen(Row& record) {
  const std::string code = record[fscreen];
  if (code == "N") return record.setBlank(fscreensiz);
  record.set(fscreensiz, sameAsOneOf(code, {"F", "V"}) ? "F" : "H");
}

void screenMull(Run& run, Row& line, const std::string& value) {
  const std::string sourceModel = run.source.unit[fmodelno];
  bool wroteUnit = false;
  for (Row& unit : run.order.unitsOf(line)) {
    if (!takesScreen(run, unit)) continue;
    run.done = true;
    wroteUnit = true;
    if (value == "N") {
      // A removed screen needs no sizing, so the S follow-up is skipped, but `wroteUnit` is
      // already set and the line still gets its R follow-up.
      removeScreen(unit);
      continue;
    }
    translateForUnit(unit, value, sourceModel);
    fitScreen(unit);
    // Mends: a unit given a screen and not sized for it would go on the screen order with no size, as its
    // line sizes only its own screen.
    run.follow(S, {line, unit});
  }
  if (line[foperate] > 0) {
    run.follow(S | R, line);
  } else if (wroteUnit) {
    // Mends: a mull has no sash of its own, so its units' new screens would be left out of its price.
    run.follow(R, line);
  }
}

void updateScreens(Run& run, const Case&) {
  const std::string value = run.source.unit[fscreen];
  const ScreenGroup source = screenGroupOf(run.source.unit[fmodelno]);
  for (Row& line : run.order.lines()) {
    // A line without units whose `foperate` is zero goes this way too and passes through with
    // nothing written or followed up.
    if (line[fnumunits] > 0 || line[foperate] <= 0) {
      screenMull(run, line, value);
      continue;
    }
    if (!takesScreen(run, line)) continue;
    run.done = true;
    if (value == "N") {
      removeScreen(line);
      run.follow(R, line);
      continue;
    }
    translateForLine(line, value, source);
    // The order is fixed: the fit reads the code that the translation leaves, and the S follow-up
    // comes after both so that it works with the finished screen.
    fitScreen(line);
    run.follow(S | R, line);
  }
}

// An entry pairs a test of the model's mask with the write for one row and the follow-ups for a
// line without units, a unit and a mull line. FCOLOR, FSFLANGE and FSCREEN have only `own` and go
// through the order themselves. FLOWE has both, because updateCoating hands its case back to the
// walk.
const Case kCases[] = {
    {.key = "FCOLOR", .tag = "Window Color", .logged = fcolor, .own = updateColour},
    {.key = "FGRID",
     .tag = "Grid Bar Style",
     .logged = fgrid,
     .test = promptTest(kxwin::frfin.emsk),
     .write = copyGrid,
     .followUps = {.single = P | R, .line = P | R}},
    {.key = "FLOWE",
     .tag = "Low-E",
     .logged = flowe,
     .test = promptTest(kxwin::flowe.emsk),
     .write = copyCoating,
     .followUps = {.single = G | R, .unit = G, .line = G | R},
     .own = updateCoating},
    {.key = "FGLSTR",
     .tag = "Glass Thickness",
     .logged = fglstr,
     .test = promptTest(kxwin::fglst.emsk),
     .write = copies({fglstr}),
     .followUps = {.single = P | G | R, .unit = G, .line = P | G | R}},
    {.key = "FGLOA",
     .tag = "IGU OA Thickness",
     .logged = fgloa1,
     .test = promptTest(kxwin::fgloa.emsk),
     .write = copyThickness,
     .followUps = {.single = R, .line = R}},
    {.key = "FMFSTIFF",
     .tag = "Stiffener",
     .logged = fmfstiff,
     .test = promptTest(kxwin::fmfs.emsk),
     .write = copies({fmfstiff}),
     .followUps = {.single = P | R, .line = P | R}},
    {.key = "FRFIN",
     .tag = "Remove Nailing Fin",
     .logged = frfin,
     .test = promptTest(kxwin::frfin.emsk),
     .write = copies({frfin}),
     .followUps = {.single = P | R, .line = P | R}},
    {.key = "FILT",
     .tag = "DuDazo Tempered",
     .logged = filt,
     .test = promptTest(kxwin::filt.emsk),
     .write = copyInsideTempering,
     .followUps = {.single = P | G | R, .unit = G, .line = P | R},
     .followsEveryUnit = true},
    {.key = "FLCKTYP",
     .tag = "Lock Type",
     .logged = flcktyp,
     .test = promptTest(kxwin::flcty.emsk),
     .write = copyLock,
     .followUps = {.single = P | R, .line = P | R}},
    {.key = "CALOCK",
     .tag = "Casement Hardware Color",
     .logged = fcaclr,
     .test = promptTest(kxwin::fcacl.emsk),
     .write = copyCasementColour,
     .followUps = {.single = P | R, .line = P | R}},
    {.key = "FSFLANGE", .tag = "Flush Fin/J-Channel", .logged = fsflange, .own = updateFlange},
    {.key = "FSCREEN", .tag = "Screens", .logged = fscreen, .own = updateScreens},
};

}  // namespace

// The span refers to the static table and copies nothing, so it stays valid for the whole program.
std::span<const Case> colourAndGlassCases() {
  return kCases;
}

}  // namespace rvde::global
