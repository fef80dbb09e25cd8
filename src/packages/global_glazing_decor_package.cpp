// The whole-order update of the glazing upgrade, the paint and the option package: each takes more than a
// copy of its field.

#include "geometry/dual_glaze.h"
#include "packages/cleared_options.h"
#include "packages/glazing_coatings.h"
#include "packages/global_update_rules.h"
#include "packages/global_walk.h"
#include "packages/grid_colour_conversion.h"
#include "packages/package_posting.h"
#include "platform/base/text.h"
#include "schema/finish_codes.h"
#include "schema/kxwin.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde::global {
namespace {

// Glazing upgrade: sound glass, triple glazing, or back to the regular dual glazing.

constexpr int kTriplePanes = 3;

enum class Glazing { Sound, Triple, Regular };

Glazing glazingOf(const Row& source) {
  if (trim(source[fglovride1]) == "TS") return Glazing::Sound;
  return source[fig_lites] == kTriplePanes ? Glazing::Triple : Glazing::Regular;
}

void setSecondLite(Row& record, std::string_view code) {
  if (record[fglass] > 1) record.set(fglovride2, code);
}

void glazeSound(Row& record, Place place) {
  record.set(fglovride1, "TS");
  record.set(fig_lites, 0);
  record.set(fglovride2, record[fglass] > 1 ? "TS" : "");
  if (place == Place::Line) return;
  record.set(fglstr, "39");
  record.setBlank(fglstr1);
  record.setBlank(fglstr2);
}

void glaze(Run& run, LineUnit rows, Place place, Glazing glazing) {
  Row& record = rows.unit;
  // Sound glass writes the glazing fields alone: the coating stays as it is.
  if (glazing == Glazing::Sound) return glazeSound(record, place);

  record.setBlank(fglovride1);
  record.set(fig_lites, glazing == Glazing::Triple ? kTriplePanes : 0);
  setSecondLite(record, "");
  if (place == Place::Line) return;
  Row& line = rows.line;
  if (glazing == Glazing::Triple) {
    ChangeDualGlazeToTripleGlaze(run.order, line, line[flowe], line[fig_lites]);
  } else {
    ChangeTripleGlazeToDualGlaze(run.order, line, line[flowe], line[fig_lites]);
  }
}

bool takesGlazing(Run& run, const Row& record, Glazing glazing) {
  if (glazing == Glazing::Sound) return run.prompts(record, kxwin::ftdgl.emsk);
  if (glazing == Glazing::Triple) return run.prompts(record, kxwin::ftrgl.emsk);
  return true;
}

bool glazeIfTaken(Run& run, LineUnit rows, Place place, Glazing glazing) {
  if (!takesGlazing(run, rows.unit, glazing)) return false;
  run.done = true;
  glaze(run, rows, place, glazing);
  return true;
}

void updateGlazing(Run& run, const Case&) {
  const Glazing glazing = glazingOf(run.source.unit);
  if (glazing == Glazing::Sound) run.newValue = run.source.unit.value(fglovride1);
  if (glazing == Glazing::Regular) run.tag = "Regular Glaze Glass";
  for (Row& line : run.order.lines()) {
    if (line[fnumunits] > 0) {
      glazeIfTaken(run, line, Place::Line, glazing);
      for (Row& unit : run.order.unitsOf(line)) {
        if (glazeIfTaken(run, {line, unit}, Place::Unit, glazing)) run.follow(G, {line, unit});
      }
      run.follow(P | G, line);
    } else if (glazeIfTaken(run, line, Place::Single, glazing)) {
      run.follow(P | G, line);
    }
    run.follow(R, line);
  }
}

// Decor: paint outside and inside, with the screen colour, foam and grid that go with it.

struct Decor {
  std::string outside;
  std::string inside;
  std::string screenColour;
  /// None from an accessory, which has no foam to give.
  // Mends: an accessory's blank foam would take the foam off every window its paint goes to.
  std::optional<std::string> foam;
};

bool isSideOfDoor(const Row& record) {
  const char style = charAt(record[fmodelno], 2);
  return style == '4' || style == '5';
}

/// A painted sash has its screen painted to suit: "GP" unless the paint is given a screen colour of its own.
void colourScreen(Row& record, const FinishCodes& paint, const std::string& screenColour) {
  const bool painted =
      record[foperate] > 0 && (isSideOfDoor(record) ? isPaint(paint.inside) : isPaint(paint.outside));
  if (!painted) return record.setBlank(fscreenclr);
  record.set(fscreenclr, isBlank(screenColour) || screenColour == "GP" ? "GP" : screenColour);
}

/// The source's foam goes with its paint, blank where no paint went.
// Mends: taken as it stands, "T" on a window without a sash, such as a 3010 picture, is charged for filling
// a sash it does not have, so it takes the main frame's "M"; and a 4622 or 4722, which always has some,
// given none would go on its work order with none, so it keeps its own.
std::string foamWithDecor(const LineUnit& rows, Place place, const std::string& foam) {
  const Row& record = rows.unit;
  const bool alwaysFoamed = place != Place::Unit && beginsWithOneOf(rows.line[fmodelno], {"46", "47"});
  if (alwaysFoamed && !sameAsOneOf(trim(foam), {"M", "T"})) return record[ffoam];
  if (place != Place::Line && trim(foam) == "T" && record[fsashes] == 0) return "M";
  return foam;
}

Written paintRecord(Run& run, const Decor& decor, LineUnit rows, Place place) {
  Row& record = rows.unit;
  const std::string verdict = FoundValidColor(run.session, rows.line, record, decor.outside + decor.inside);
  std::string foam;
  const auto side = [&](char allowed, const std::string& code) {
    if (allowed != 'Y') return std::string("NO");
    foam = decor.foam.value_or("");
    return code;
  };
  const std::string outside = side(verdict[0], decor.outside);
  const std::string inside = side(verdict[1], decor.inside);
  setDecor(record, outside + inside);
  if (decor.foam) record.set(ffoam, foamWithDecor(rows, place, foam));
  if (place == Place::Line) {
    record.set(fscreenclr, record[foperate] > 0 ? decor.screenColour : "");
    return {};
  }
  colourScreen(record, FinishCodes::of(record), decor.screenColour);
  const std::string grid = trim(record[fgrid]);
  if (!grid.empty() && !sameTextAnyCase(grid, "N") && !isBlank(record[fgridclr])) {
    comgridcolorcodeconversion(run.order, record);
    run.regridded.push_back(record);
  }
  return {};
}

/// A frame in "BC" takes no paint.
bool mayBePainted(Run&, const Row& line) {
  return line[fcolor] != "BC";
}

void updateDecor(Run& run, const Case& option) {
  const Row& source = run.source.unit;
  const FinishCodes paint = FinishCodes::of(source);
  const Decor decor{.outside = paint.outside,
                    .inside = paint.inside,
                    .screenColour = source[fscreenclr],
                    .foam = source.has(ffoam) ? std::optional(source[ffoam]) : std::nullopt};
  Case painting = option;
  painting.write = [decor](Run& run, LineUnit rows, Place place) {
    return paintRecord(run, decor, rows, place);
  };
  walk(run, painting, mayBePainted);
}

// Option package.

bool offersPackages(Run& run, const Row& line) {
  const Row* win = run.model(line);
  if (win == nullptr) return false;
  const std::string mask = trim((*win)[kxwin::fppkg.emsk]);
  return !mask.empty() && occursInAnyCase(mask, "PROMPT  DEFAULT");
}

std::optional<Row> packageRow(Run& run, const std::string& code) {
  const Table& packages = run.session.reference(rvoptpack::table);
  const std::string key = rvoptpack::fpackcode.padded(code);
  const std::optional<Row> own =
      packages.find(rvoptpack::FPACKCODE, key + rvoptpack::fdealerno.padded(run.order.dealerNumber()));
  return own ? own : packages.find(rvoptpack::FPACKCODE, key + rvoptpack::fdealerno.padded(""));
}

bool packageServes(Run& run, const Row& line, const std::string& code) {
  const std::optional<Row> row = packageRow(run, code);
  if (!row) return false;
  const std::string lines = trim((*row)[rvoptpack::flines]);
  if (lines.empty()) return true;
  const Row& win = *run.model(line);
  for (const std::string& name :
       {win[kxwin::fline], win[kxwin::fclass], win[kxwin::fssclass], line[fmodelno]}) {
    if (!isBlank(name) && occursInAnyCase(trim(name), lines)) return true;
  }
  return false;
}

void takePackage(Row& record, const Row& source) {
  record.copyField(fppackage, source);
  record.copyField(fpackname, source);
}

/// The package's glass, posted as it is when a package is first chosen.
void postPackage(Run& run, Row& line, LineUnit glazed) {
  const std::string code = upper(trim(run.source.unit[fpackname]));
  const bool alternate =
      occursInAnyCase(trim(line[fpackname]), "P1N XV4") && dualglazerequired(run.order.tables(), line);
  run.order.currentLine().ginitialpackageselection = true;
  postspecialglasspackage(run.order, line, code + (alternate ? "_ALTERNATE" : "_PACKAGE"));
  if (!isBlank(glazed.unit[fglassty1])) run.follow(G, glazed);
}

/// Frost goes with the fixed-glass package alone, so a line of any other package loses it, whether or not
/// the new package then serves the line.
void clearFrost(Row& line) {
  const std::string frost = trim(line[ffrost]);
  if (trim(line[fpackname]) != "R4" && !frost.empty() && frost != "N") line.set(ffrost, "N");
}

/// What the posting cleared and a line's page would fill in when it is shown: the glass strength of a row
/// left without one, and the foam of a model whose list has no "No".
// Mends: a line given the package is saved before it is shown; a patio door would be stored with no glass
// strength and a 4622 with no foam, which it always has, and both would change the moment their page is
// shown.
void fillClearedOptions(Run& run, Row& line) {
  if (line[fnumunits] > 0) {
    for (Row& unit : run.order.unitsOf(line)) {
      if (const Row* win = run.model(unit)) fillStrength(run.order, *win, unit);
    }
  }
  const Row& win = *run.model(line);
  fillStrength(run.order, win, line);
  if (!contains(foamsListed(line), "F")) fillFoam(run.order, win, line);
}

/// Every line that offers packages counts as updated, even where the package then turns out not to serve it.
bool applyPackage(Run& run, Row& line) {
  const std::string code = upper(trim(run.source.unit[fpackname]));
  if (!offersPackages(run, line)) return false;
  run.done = true;
  if (!packageServes(run, line, code)) return false;
  takePackage(line, run.source.unit);
  if (code.empty()) return true;
  postPackage(run, line, line);
  if (line[fnumunits] > 0) {
    for (Row& unit : run.order.unitsOf(line)) {
      if (run.model(unit) == nullptr) continue;
      takePackage(unit, run.source.unit);
      postPackage(run, line, {line, unit});
    }
  }
  fillClearedOptions(run, line);
  return true;
}

void updatePackage(Run& run, const Case&) {
  for (Row& line : run.order.lines()) clearFrost(line);
  for (Row& line : run.order.lines()) {
    const bool applied = applyPackage(run, line);
    if (applied || line[fnumunits] > 0) run.follow(P | R, line);
  }
}

const Case kCases[] = {
    {.key = "FGLOVRIDE", .tag = "Glazing Upgrade", .logged = fig_lites, .own = updateGlazing},
    {.key = "DECOR",
     .tag = "Decor Options",
     .test = promptTest(kxwin::faccy.emsk),
     .followUps = {.single = P | R, .line = P | R},
     .own = updateDecor},
    {.key = "FPACKNAME", .tag = "Option Package", .logged = fpackname, .own = updatePackage},
};

}  // namespace

std::span<const Case> glazingDecorAndPackageCases() {
  return kCases;
}

}  // namespace rvde::global
