/*
 * Picks one rule by the beginning of the action text and hands it to postLineAndUnits, which
 * supplies the PostedRow that the rule writes to. The three XV4 rules are functions of their own,
 * while XV1, XV2 and XV3 share postDual and differ only in a DualPackage constant. Steps of a rule
 * work on the same row one after another, so a later one reads or overrides what an earlier one
 * left; the order matters most in postDual.
 */
#include "packages/glorand_packages.h"

#include <functional>

#include "packages/fixed_glass_packages.h"
#include "packages/valtis.h"
#include "platform/base/text.h"
#include "schema/materials.h"
#include "schema/order_fields.h"
#include "session/data_directory.h"
#include "session/last_chosen.h"
#include "session/session.h"

namespace rvde {
namespace {

void markPackage(Row& row, std::string_view code) {
  row.set(fppackage, true);
  row.set(fpackname, code);
}

void dropUpgrades(Row& row) {
  row.setBlank(fglovride1);
  row.setBlank(fglovride2);
}

// XV4.

void postXv4(PostedRow& posted) {
  markPackage(posted.row, "XV4");
  takeTripleGlazing(posted);
  dropUpgrades(posted.row);
  posted.row.set(fargon, true);
  posted.takePreservative(Preservative::OnUnlessRefused);
}

// The glass type is looked for as a part of the list, so it is trimmed first: RD with a blank
// after it would not be found at the list's end.
bool keepsGlass(const Row& row, const TextField& glassType) {
  return occursInAnyCase(trim(row[glassType]), "GC P5 RD");
}

/// A tempered lite with a glass type makes the unit dual glazed, each lite that can be Valtis with a 366 of
/// its own.
void dualGlazeTemperedLite(PostedRow& posted) {
  Row& row = posted.row;
  row.set(fig_lites, 0);
  row.set(flowe, "366N");
  // Both lite coatings are blanked before the tests below, so a lite of GC, P5 or RD glass ends
  // with no coating of its own, though flowe says 366N.
  row.setBlank(flowe1);
  row.setBlank(flowe2);
  posted.setThickness(0.75);
  // Each lite is judged by its own tempered flag; one that is not tempered keeps the strength it
  // had.
  if (row[fgltmprd1]) row.set(fglstr1, "31");
  if (row[fgltmprd2]) row.set(fglstr2, "31");
  if (!keepsGlass(row, fglassty1)) {
    row.set(flowe1, "366");
    posted.setValtisLite(Lite::Fixed, valtisTypeOf("366N"));
  }
  if (row[fglass] > 1 && !keepsGlass(row, fglassty2)) {
    row.set(flowe2, "366");
    posted.setValtisLite(Lite::Vent, valtisTypeOf("366N"));
  }
}

// The switch to this rule is decided on the line alone, but the rule also runs on sub-units, so
// each record tests its own lites again. Tempering and glass type must meet on the same lite: a
// tempered lite 1 without a type beside an untempered lite 2 with one takes the 0.8125 branch.
void postXv4Tempered(PostedRow& posted) {
  Row& row = posted.row;
  markPackage(row, "XV4");
  const auto isTemperedWithType = [&row](const LogicalField& tempered, const TextField& glassType) {
    return row[tempered] && !isBlank(row[glassType]);
  };
  if (isTemperedWithType(fgltmprd1, fglassty1) || isTemperedWithType(fgltmprd2, fglassty2)) {
    dualGlazeTemperedLite(posted);
  } else {
    for (const FieldName field : {flowe1, flowe2, fglstr1, fglstr2}) row.setBlank(field);
    posted.setThickness(0.8125);
  }
  dropUpgrades(row);
}

void postXv4Alternate(PostedRow& posted) {
  markPackage(posted.row, "XV4");
  dropUpgrades(posted.row);
  takeDualGlazing(posted, "30", true, Preservative::OnUnlessRefused);
}

// XV1, XV2 and XV3.

struct DualPackage {
  std::string_view code;
  bool soundGlass;
  /// The coatings after which a lite is glazed clear again, on the line and on a sub-unit.
  std::string_view lineResetCoatings;
  std::string_view unitResetCoatings;
  /// Empty for the coating last chosen, where the glass table offers it.
  std::string_view coating;
  std::string_view strength;
  std::string_view screen;
  // Lets a lock type containing "2" become CM2, and gives a line, though not a sub-unit, the
  // screen size H.
  bool countsLocks;
};

constexpr DualPackage kXv3{"XV3", true, "P1N", "P1N SS1", "", "22", "V", true};
constexpr DualPackage kXv2{"XV2", false, "P1N", "P1N SS1", "", "30", "V", true};
constexpr DualPackage kXv1{"XV1", false, "P1N SS1", "P1N", "270", "22", "R", false};

/// The coating last chosen, where it is a low-E coating that the glass table knows; else 366N.
std::string rememberedCoating(const PostedRow& posted) {
  const std::string chosen = posted.lastChosen("flowe");
  // Codes listed here become 366N without a look at the glass table. The empty text is tested
  // first, so that it never reaches the table search.
  if (chosen.empty() || occursInAnyCase(chosen, "170 170N 240 270 240N 340N 270N")) return "366N";
  const Session& session = posted.order().session();
  if (!session.data().has(kxgla::table.name)) return "366N";
  const std::optional<Row> glass = session.reference(kxgla::table).findBeginning(kxgla::FGLASSTYPE, chosen);
  return glass && (*glass)[kxgla::fgloption] == "L" ? chosen : "366N";
}

void takeDualLocksAndScreen(PostedRow& posted, const DualPackage& package) {
  Row& row = posted.row;
  // With a single lite, or nothing that operates, there is no lock or screen to fix, so values
  // left from before are blanked.
  if (row[fglass] <= 1 || row[foperate] <= 0) {
    for (const FieldName field : {flcktyp, flckclr, fscreen, fscreensiz}) row.setBlank(field);
    return;
  }
  // Reads the old lock type before replacing it. CM2 itself contains "2", so posting XV2 or XV3
  // again keeps CM2, whereas XV1 turns it into CM1.
  row.set(flcktyp, package.countsLocks && contains(row[flcktyp], "2") ? "CM2" : "CM1");
  row.set(flckclr, "CO");
  row.set(fscreen, package.screen);
  if (package.countsLocks && !posted.isSubUnit) row.set(fscreensiz, "H");
}

void postDual(PostedRow& posted, const DualPackage& package) {
  Row& row = posted.row;
  markPackage(row, package.code);
  row.set(fargon, true);
  posted.takePreservative(Preservative::OnUnlessRefused);
  row.set(fubrace, false);
  row.set(ffoam, " ");
  // The tildes keep a pair of digits from matching across two codes, as 13 would in "31326162".
  // Other models keep their stiffener.
  if (occursIn(firstChars(posted.model, 2), "31~32~61~62")) row.set(fmfstiff, "S");
  row.set(fig_lites, 0);
  // Both upgrades are written in every case, so the TS of an earlier XV3 goes when XV1 or XV2 is
  // posted.
  row.set(fglovride1, package.soundGlass ? "TS" : "");
  row.set(fglovride2, package.soundGlass && row[fglass] > 1 ? "TS" : "");
  posted.takeThickness(Thickness::Series);
  const std::string_view coatings = posted.isSubUnit ? package.unitResetCoatings : package.lineResetCoatings;
  // Has to follow the upgrades: a lite that is reset to clear glass loses the TS just given to it.
  const PostedRow::ResetLites reset = posted.resetToClearGlass(coatings, false);
  if (reset.fixed) row.setBlank(fglovride1);
  if (reset.vent) row.setBlank(fglovride2);
  row.set(flowe, package.coating.empty() ? rememberedCoating(posted) : std::string(package.coating));
  // Tested after the reset, which may have made the lite clear; a clear lite carries no coating of
  // its own beside flowe.
  if (sameText(row[fglassty1], "CL")) row.setBlank(flowe1);
  if (sameText(row[fglassty2], "CL")) row.setBlank(flowe2);
  posted.takeStrength(package.strength);
  takeDualLocksAndScreen(posted, package);
}

// No prefix here is the beginning of another, so the order of the tests is free. An unknown action
// gives an empty function, which the caller must test before use.
std::function<void(PostedRow&)> ruleFor(std::string_view action) {
  if (beginsWith(action, "XV4_PACKAGE")) return postXv4;
  if (beginsWith(action, "XV4_MOD_PACKAGE")) return postXv4Tempered;
  if (beginsWith(action, "XV4_ALTERNATE")) return postXv4Alternate;
  if (beginsWith(action, "XV3_PACKAGE")) return [](PostedRow& posted) { postDual(posted, kXv3); };
  if (beginsWith(action, "XV2_PACKAGE")) return [](PostedRow& posted) { postDual(posted, kXv2); };
  if (beginsWith(action, "XV1_PACKAGE")) return [](PostedRow& posted) { postDual(posted, kXv1); };
  return nullptr;
}

}  // namespace

void postspecialpackageglorand(const OpenOrder& order, Row& line, std::string_view action) {
  std::string chosen = trim(action);
  if (chosen.empty()) return;
  // Unlike P1N's, this switch holds for patio doors too.
  if (beginsWith(chosen, "XV4_PACKAGE") && hasThinTemperedLite(line)) chosen = "XV4_MOD_PACKAGE";
  // Any switch to XV4_MOD_PACKAGE is made by now, so the line and its units all get the same rule.
  const std::function<void(PostedRow&)> rule = ruleFor(chosen);
  if (!rule) return;
  postLineAndUnits(order, line, rule);
}

}  // namespace rvde
