/*
 * Writes the glazing of the fixed-glass packages into one posted row at a time, either an order
 * line or one of its sub-units, as `isSubUnit` tells. A package's function settles coating,
 * thickness and strength, then the glass of the single lites and the screen. The triple and dual
 * glazing can also be called from outside, and the helpers in the unnamed namespace settle single
 * lites. Order matters: a Valtis type is looked up from the coating that the row has at that
 * moment, so `flowe` has to be settled first. Posting a line can also write to the order's header
 * (NP) and to the last-chosen values (SS1).
 */
#include "packages/fixed_glass_packages.h"

#include "packages/valtis.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/last_chosen.h"
#include "session/plant_side.h"

namespace rvde {
namespace {

/// Obscure and tinted glass keeps its type when a tempered lite makes the unit dual glazed.
constexpr std::string_view kGlassThatStays = "GC P5 RD";

void dropLiteCoatingsAndStrengths(Row& row) {
  for (const FieldName field : {flowe1, flowe2, fglstr1, fglstr2}) row.setBlank(field);
}

// The tempered flag alone is not enough: a tempered lite whose type is still blank does not count,
// and postP1nTempered then keeps the unit's coating and sets 0.8125.
bool isTemperedWithType(const Row& row, Lite lite) {
  const LiteFields& fields = fieldsOf(lite);
  return row[fields.tempered] && !isBlank(row[fields.glassType]);
}

bool keepsGlass(const Row& row, const TextField& glassType) {
  return occursInAnyCase(trim(row[glassType]), kGlassThatStays);
}

/// A tempered lite with a glass type makes the unit dual glazed, with Valtis glass where the type allows it.
void dualGlazeTemperedLite(PostedRow& posted) {
  Row& row = posted.row;
  row.set(fig_lites, 0);
  // Lite 1 alone picks the coating, and the coating then picks the Valtis type of both lites. With
  // "P5" in lite 1 and "CL" in lite 2, the unit gets 270N, lite 1 keeps its glass and lite 2 gets
  // the Valtis type of 270N.
  row.set(flowe, keepsGlass(row, fglassty1) ? "270N" : "366N");
  row.setBlank(flowe1);
  row.setBlank(flowe2);
  posted.setThickness(0.75);
  // Only a tempered lite is given a strength here; the other keeps what it had, as nothing in this
  // function blanks it.
  if (row[fgltmprd1]) row.set(fglstr1, "31");
  if (row[fgltmprd2]) row.set(fglstr2, "31");
  if (!keepsGlass(row, fglassty1)) posted.setValtisLite(Lite::Fixed, valtisTypeOf(row[flowe]));
  if (row[fglass] > 1 && !keepsGlass(row, fglassty2)) {
    posted.setValtisLite(Lite::Vent, valtisTypeOf(row[flowe]));
  }
}

void blankFixedLitePanes(Row& row) {
  for (const FieldName field : {fglselect1, fglselecta, fglseleca1}) row.setBlank(field);
}

void blankVentLitePanes(Row& row) {
  for (const FieldName field : {fglselect2, fglselectb, fglselecb1}) row.setBlank(field);
}

// Fails for a sub-unit whatever its frame, so under a line that keeps its tempered lite 1 the
// sub-units still take Valtis glass there.
bool keepsThinTemperedLite(const PostedRow& posted, bool keepsTemperedLite) {
  const bool isThinFrame = occursIn(charsAt(posted.row.padded(fmodelno), 2, 1), "0 1 2 4 5");
  return !posted.isSubUnit && keepsTemperedLite && posted.row[fgltmprd1] && isThinFrame;
}

void takeAlternateLites(PostedRow& posted, bool keepsTemperedLite) {
  Row& row = posted.row;
  if (keepsThinTemperedLite(posted, keepsTemperedLite)) {
    // Replaces the 366N that takeDualGlazing asked for, and does so before lite 2 is settled,
    // because lite 2's Valtis type is looked up from `flowe` below.
    row.set(flowe, "270");
    row.set(fgloa1, 0.75);
  } else {
    posted.setValtisLite(Lite::Fixed, valtisTypeOf(row[flowe]));
  }
  if (row[fglass] <= 1) return;
  row.set(fglstr2, "31");
  blankVentLitePanes(row);
  // Read after lite 1 is settled, so this is the type that lite 1 ends up with. On a line that
  // keeps its tempered lite, "CL" here leaves lite 2's glass alone, while a blank type or an 84
  // gives lite 2 Valtis glass.
  const std::string first = trim(row[fglassty1]);
  const bool firstKeptItsGlass =
      !posted.isSubUnit && keepsTemperedLite && !first.empty() && !occursIn(first, "81,84,85,87");
  if (!firstKeptItsGlass) posted.setValtisLite(Lite::Vent, valtisTypeOf(row[flowe]));
}

// Foam and strength go by the beginning of `posted.model`: a number beginning with 46 gives foam
// "M" and strength "22", one beginning with 38 gives "N" and "30".
void takeR4Glass(PostedRow& posted) {
  Row& row = posted.row;
  row.set(ffoam, occursIn(firstChars(posted.model, 2), "38,30") ? "N" : "M");
  posted.takeCoating("366N", 0);
  posted.takeThickness(Thickness::Fixed);
  posted.takeStrength(beginsWith(posted.model, "4") ? "22" : "30");
  // The type as the field holds it, padded to its width: a one-character "8" is no Valtis 81, and a blank
  // type is none either, on a row of one lite too.
  for (const Lite lite : {Lite::Fixed, Lite::Vent}) {
    if (!occursIn(row.padded(fieldsOf(lite).glassType), "81")) posted.setValtisLite(lite, "81");
  }
  row.set(fargon, true);
  posted.takePreservative(Preservative::Remembered);
  posted.takeDefaultScreen(ScreenRule::FixedGlass);
}

/// NP glazes a lite that has no glass type yet with clear glass, and leaves a chosen one.
void clearBlankLite(Row& row, Lite lite) {
  const LiteFields& fields = fieldsOf(lite);
  // Relies on the numeric values of Lite: a lite whose number is above the count in `fglass` is
  // not there and stays untouched.
  if (row[fglass] < static_cast<int>(lite) || !isBlank(row[fields.glassType])) return;
  row.set(fields.glassType, "CL");
  row.set(lite == Lite::Fixed ? fgldesc1 : fgldesc2, "CLEAR");
  for (const TextField& pane : {fields.outerPane, fields.middlePane, fields.innerPane}) row.setBlank(pane);
  row.setBlank(lite == Lite::Fixed ? fglseleca2 : fglselecb2);
}

void takeNpLocksAndScreen(PostedRow& posted) {
  Row& row = posted.row;
  // A row that takes no screen loses its lock type and lock colour too, not just its screen.
  if (!posted.takesScreen()) {
    for (const FieldName field : {flcktyp, flckclr, fscreen, fscreensiz}) row.setBlank(field);
    return;
  }
  row.set(flcktyp, "CM1");
  row.set(flckclr, "CO");
  row.set(fscreen, "R");
  row.set(fscreensiz, "H");
}

void takeSs1Glass(PostedRow& posted) {
  Row& row = posted.row;
  posted.takeCoating("SS1", 0);
  posted.takeThickness(Thickness::Dual);
  posted.takeStrength("22");
  posted.resetValtisToClear();
  row.set(fargon, true);
  posted.takePreservative(Preservative::Remembered);
  posted.takeDefaultScreen(ScreenRule::Standard);
}

}  // namespace

// Each lite is judged by its own thickness and its own flag: a tempered lite at 0.8125 counts and
// one at 0.875 does not, nor does a thin lite when only the other one is tempered.
bool hasThinTemperedLite(const Row& line) {
  const auto isThinAndTempered = [&line](const NumberField& thickness, const LogicalField& tempered) {
    return line[tempered] && line[thickness] != 0 && line[thickness] <= 0.8125;
  };
  return isThinAndTempered(fgloa1, fgltmprd1) || isThinAndTempered(fgloa2, fgltmprd2);
}

void takeTripleGlazing(PostedRow& posted) {
  Row& row = posted.row;
  posted.takeCoating("P1N", 3);
  // Glass sold alone keeps the thickness that its own page gave it.
  if (posted.isSubUnit || !containsAnyCase(row[fmodelno], "IG")) posted.takeThickness(Thickness::Triple);
  posted.takeStrength("31");
  posted.resetValtisToClear();
}

void takeDualGlazing(PostedRow& posted, std::string_view strength, bool keepsTemperedLite,
                     Preservative preservative) {
  Row& row = posted.row;
  posted.takeCoating("366N", 0);
  posted.takeThickness(Thickness::Dual);
  row.set(fglstr, strength);
  row.set(fglstr1, "31");
  // Has to come before takeAlternateLites, which writes "31" here again when the row has more than
  // one lite.
  row.setBlank(fglstr2);
  blankFixedLitePanes(row);
  takeAlternateLites(posted, keepsTemperedLite);
  row.set(fargon, true);
  posted.takePreservative(preservative);
}

void postP1n(PostedRow& posted) {
  Row& row = posted.row;
  if (posted.isSubUnit) row.set(fpackname, "P1N");
  takeTripleGlazing(posted);
  // Only a sub-unit has argon switched on here; a line keeps its own setting and takes its
  // preservative by another rule.
  if (posted.isSubUnit) {
    row.set(fargon, true);
    posted.takePreservative(Preservative::Remembered);
  } else {
    posted.takePreservative(Preservative::LineForm);
  }
  posted.takeDefaultScreen(ScreenRule::Standard);
}

void postP1nTempered(PostedRow& posted) {
  Row& row = posted.row;
  if (posted.isSubUnit) row.set(fpackname, "P1N");
  if (isTemperedWithType(row, Lite::Fixed) || isTemperedWithType(row, Lite::Vent)) {
    dualGlazeTemperedLite(posted);
  } else {
    dropLiteCoatingsAndStrengths(row);
    posted.setThickness(0.8125);
  }
  posted.takeDefaultScreen(ScreenRule::Standard);
}

void postP1nAlternate(PostedRow& posted, std::string_view action) {
  // The beginning of the action decides both strength and tempered lite: "P1N_ALTERNATE" gives
  // "30" and may keep lite 1, any other action gives "22" and does not. The package code is not
  // written here, for a sub-unit either.
  const bool isAlternate = beginsWith(action, "P1N_ALTERNATE");
  takeDualGlazing(posted, isAlternate ? "30" : "22", isAlternate, Preservative::Remembered);
  posted.takeDefaultScreen(ScreenRule::Standard);
}

void postR4(PostedRow& posted) {
  if (posted.isSubUnit) posted.row.set(fpackname, "R4");
  takeR4Glass(posted);
}

void postNp(PostedRow& posted) {
  Row& row = posted.row;
  row.set(fpackname, "NP");
  if (posted.isSubUnit) row.copyField(fbreather, posted.line());
  row.set(fpreserve, posted.order().lastChosen().isOn("fpreserve"));
  // The flag belongs to the whole order, so only the line's posting clears it.
  if (!posted.isSubUnit) posted.order().header().set(fnopresv, false);
  row.set(fubrace, false);
  row.set(ffoam, " ");
  row.set(fig_lites, 0);
  posted.takeThickness(Thickness::FrameDepth);
  clearBlankLite(row, Lite::Fixed);
  clearBlankLite(row, Lite::Vent);
  row.set(flowe, "270");
  if (posted.isSubUnit) {
    posted.dropClearLiteCoatings();
  } else {
    posted.dropLiteCoatings("CL");
  }
  if (posted.isFirst) posted.takeDefaultStrength("");
  takeNpLocksAndScreen(posted);
}

void postSs1(PostedRow& posted) {
  Row& row = posted.row;
  row.set(fpackname, "SS1");
  const bool atPlant = isAtPlant(posted.order().session());
  if (posted.isSubUnit) {
    // At a plant a foam already on the sub-unit stays; elsewhere it becomes "T" whatever it was.
    if (!atPlant || isBlank(row[ffoam])) row.set(ffoam, "T");
  } else if (!atPlant || isBlank(row[ffoam]) || posted.isFirst) {
    // At a plant a line with foam "N" keeps it on a later posting but gets "M" on the first. The
    // remembered choice changes together with the line, so that the two agree.
    row.set(ffoam, "M");
    posted.order().lastChosen().set("ffoam", "M");
  }
  takeSs1Glass(posted);
}

}  // namespace rvde
