/*
 * Carries out the steps by which a package rule changes one row's glass, coating, film, locks and
 * screen. postLineAndUnits wraps the line, and then each sub-unit, in a PostedRow of its own and
 * hands it to the rule, which calls the steps it needs. Their order matters, since some steps read
 * fields that others write, such as the coating and the pane count. Some also consult the order's
 * last choices and the account's defaults, and forgetChosenGlass changes those choices.
 */
#include "packages/posted_row.h"

#include "geometry/lites.h"
#include "packages/account_option_defaults.h"
#include "packages/valtis.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/current_line.h"

namespace rvde {

// Members are initialised in the order of the class, so row must stay declared before model, which
// is read from it.
PostedRow::PostedRow(const OpenOrder& order, LineUnit rows)
    : row(rows.unit),
      isSubUnit(rows.isSubUnit()),
      isFirst(order.currentLine().ginitialpackageselection),
      model(trim(row[fmodelno])),
      order_(order),
      line_(rows.line) {}

bool PostedRow::takesScreen() const {
  return between(row[foperate], 1, 8);
}

std::string PostedRow::lastChosen(std::string_view option) const {
  return trim(order_.lastChosen().text(option));
}

std::string PostedRow::accountDefault(std::string_view option) const {
  return comsetdefaultoption(order_, option, trim(row[fline]), model);
}

void PostedRow::takePackage(std::string_view code) {
  row.set(fpackname, code);
  if (isSubUnit) row.copyField(fbreather, line_);
  // This writes the film by the Remembered rule, so a package with another rule has to call
  // takePreservative after takePackage, not before.
  takePreservative(Preservative::Remembered);
  row.set(fubrace, false);
  row.setBlank(ffoam);
}

void PostedRow::takeCoating(std::string_view coating, int panes) {
  row.set(flowe, coating);
  row.setBlank(flowe1);
  row.setBlank(flowe2);
  row.set(fig_lites, panes);
}

void PostedRow::takeStrength(std::string_view strength) {
  row.set(fglstr, strength);
  row.setBlank(fglstr1);
  row.setBlank(fglstr2);
}

void PostedRow::setThickness(Decimal inches) {
  row.set(fgloa1, inches);
  row.set(fgloa2, inches);
}

void PostedRow::takeThickness(Thickness rule) {
  // The thin frames are told by the stored digit, so that a blank one, which the list holds between its
  // codes, counts among them.
  const bool isThinFrame = occursIn(charsAt(row.padded(fmodelno), 2, 1), "0 1 2 4 5");
  const bool isDeepFrame = occursIn(charsAt(model, 2, 1), "3,6,7");
  // A model such as 3501 has the series digit 5 and is no deep frame by the list above, yet
  // FrameDepth gives it 0.875 through this test. Dual gives the same model 0.75.
  const bool isDeepCasement = occursIn(firstChars(model, 2), "34 35");
  // FrameDepth and TierTable must be answered before the common door test further down, which
  // would give every door 1 inch. Here a door gets 0.75 under FrameDepth.
  if (rule == Thickness::FrameDepth) {
    if (isDoor()) return setThickness(0.75);
    return setThickness(isDeepFrame || isDeepCasement ? 0.875 : 0.75);
  }
  if (rule == Thickness::TierTable) {
    const std::string series = firstChars(model, 2);
    if (occursIn(series, "38 58")) return setThickness(0.75);
    // Reads the pane count that takeCoating writes, so the coating has to be posted first for a
    // triple 68 to get 1.25.
    if (series == "68") return setThickness(row[fig_lites] == 3 ? 1.25 : 0.75);
    if (series == "48") return setThickness(1.0);
    return setThickness(isDeepFrame || isDeepCasement ? 0.875 : 0.75);
  }
  if (isDoor()) return setThickness(1.0);
  switch (rule) {
    case Thickness::Triple:
      return setThickness(isThinFrame ? 0.8125 : 0.875);
    case Thickness::Dual:
      return setThickness(isThinFrame ? 0.75 : 0.875);
    case Thickness::Fixed:
      return setThickness(0.75);
    case Thickness::Series:
      return setThickness(isDeepFrame ? 0.875 : 0.75);
    default:
      return;
  }
}

void PostedRow::takePreservative(Preservative rule) {
  const std::string preset = upper(accountDefault("fpreserve"));
  const bool remembered = order_.lastChosen().isOn("fpreserve");
  // Only an exact "F" passes both tests: "T" fails the first, and a longer text such as "FALSE" is
  // not contained in "TF".
  const bool refused = beginsWith(preset, "F") && occursIn(preset, "TF");
  switch (rule) {
    case Preservative::Remembered:
      return row.set(fpreserve, !refused && remembered);
    case Preservative::LineForm:
      // A default of "T" or "F" decides alone here, whatever was remembered. Another text, such as
      // "X", leaves the remembered choice.
      return row.set(fpreserve, occursIn(preset, "TF") ? !refused : remembered);
    case Preservative::OnUnlessRefused:
      return row.set(fpreserve, !refused);
    case Preservative::Tier:
      return row.set(fpreserve, preset != "F" && remembered);
  }
}

void PostedRow::resetValtisToClear() {
  const std::string first = trim(row[fglassty1]);
  // The whole trimmed type must be found in the list, so "81" is replaced while "81N" stays.
  if (first.empty() || occursIn(first, "81,84,85,87")) {
    row.set(fglassty1, "CL");
    row.set(fgldesc1, "CLEAR");
  }
  const std::string second = trim(row[fglassty2]);
  // An empty second type counts only where the row has a second lite, but a listed type is
  // replaced whatever the count.
  if ((row[fglass] > 1 && second.empty()) || occursIn(second, "81,84,85,87")) {
    row.set(fglassty2, "CL");
    row.set(fgldesc2, "CLEAR");
  }
}

PostedRow::ResetLites PostedRow::resetToClearGlass(std::string_view coatings, bool forgetsChosenGlass) {
  ResetLites reset;
  for (const Lite lite : {Lite::Fixed, Lite::Vent}) {
    const LiteFields& fields = fieldsOf(lite);
    const std::string type = trim(row[fields.glassType]);
    const bool exists = row[fglass] >= static_cast<int>(lite);
    // The coating is the one the row holds at the time of the call. A rule that means the previous
    // coating must therefore reset the glass before takeCoating overwrites it.
    const bool unfit = type.empty() || occursInAnyCase(trim(row[flowe]), coatings);
    // A listed Valtis type is reset even on a lite beyond the row's count, while the other two
    // grounds need the lite to exist.
    if (!(exists && unfit) && !occursIn(type, "81,84,85,87")) continue;

    row.set(fields.glassType, "CL");
    row.set(lite == Lite::Fixed ? fgldesc1 : fgldesc2, "CLEAR");
    for (const TextField& pane : {fields.outerPane, fields.middlePane, fields.innerPane}) row.setBlank(pane);
    row.setBlank(lite == Lite::Fixed ? fglseleca2 : fglselecb2);
    (lite == Lite::Fixed ? reset.fixed : reset.vent) = true;
    if (isFirst && forgetsChosenGlass) forgetChosenGlass();
  }
  return reset;
}

// Changes the order's remembered choice and not the row, so it also affects what is read for later
// rows. A choice contained in "81N" is kept.
void PostedRow::forgetChosenGlass() {
  if (!occursInAnyCase(lastChosen("fglassty"), "81N")) order_.lastChosen().set("fglassty", "");
}

// Unlike takeCoating, this leaves the lites' own coatings and the pane count as they are.
void PostedRow::takeValtis(std::string_view coating) {
  row.set(flowe, coating);
  row.set(fglassty1, valtisTypeOf(coating));
  if (row[fglass] > 1) row.set(fglassty2, valtisTypeOf(coating));
}

void PostedRow::setGlassTypes(std::string_view glassType) {
  row.set(fglassty1, glassType);
  if (row[fglass] > 1) row.set(fglassty2, glassType);
}

// The coupled type is looked up from the coating now on the row, so a pairing with the old coating
// can be undone only before a new one is written.
void PostedRow::clearCoupledType(std::string_view key) {
  const std::string_view coupled = coupledGlassType(key, row[flowe]);
  for (const TextField& glass : {fglassty1, fglassty2}) {
    if (sameTextAnyCase(row[glass], coupled)) row.set(glass, "CL");
  }
}

void PostedRow::setClearGlass() {
  row.set(fglassty1, "CL");
  row.set(fgldesc1, "CLEAR");
  if (row[fglass] <= 1) return;
  row.set(fglassty2, "CL");
  row.set(fgldesc2, "CLEAR");
}

void PostedRow::setValtisLite(Lite lite, std::string_view glassType) {
  row.set(fieldsOf(lite).glassType, glassType);
  row.set(lite == Lite::Fixed ? fgldesc1 : fgldesc2, "VALTIS");
}

void PostedRow::dropLiteCoatings(std::string_view glassTypes) {
  for (const Lite lite : {Lite::Fixed, Lite::Vent}) {
    if (occursInAnyCase(trim(row[fieldsOf(lite).glassType]), glassTypes)) row.setBlank(fieldsOf(lite).lowE);
  }
}

void PostedRow::dropClearLiteCoatings(TypeCase typeCase) {
  const auto begins = typeCase == TypeCase::Any ? beginsWithAnyCase : beginsWith;
  for (const Lite lite : {Lite::Fixed, Lite::Vent}) {
    if (begins(row[fieldsOf(lite).glassType], "CL")) row.setBlank(fieldsOf(lite).lowE);
  }
}

void PostedRow::takeDefaultStrength(std::string_view doorFallback) {
  // A door reads its own fglstrpd only when fglstr has been chosen too. Otherwise it takes the
  // window's path below, where the last fallback is "22" and doorFallback plays no part.
  if (isDoor() && !lastChosen("fglstr").empty()) {
    const std::string chosen = lastChosen("fglstrpd");
    row.set(fglstr, chosen.empty() ? doorFallback : chosen);
  } else {
    row.set(fglstr, chosenOrDefault("fglstr", "22"));
  }
  row.setBlank(fglstr1);
  row.setBlank(fglstr2);
}

void PostedRow::takeDefaultLocks(std::string_view typeFallback) {
  // Pictures, casements, awnings and doors have no sash locks. The stored digit counts, so that a blank one,
  // which the list holds between its codes, gives none either.
  if (occursIn(charsAt(row.padded(fmodelno), 2, 1), "0 3 4 5 8")) return;
  setDefaultLocks(typeFallback);
}

// Makes no test of the series digit. A caller whose row may be of a kind without sash locks goes
// through takeDefaultLocks.
void PostedRow::setDefaultLocks(std::string_view typeFallback) {
  row.set(flcktyp, chosenOrDefault("flcktyp", typeFallback));
  row.set(flckclr, chosenOrDefault("flckclr", "CO"));
}

void PostedRow::dropLocksAndScreen() {
  for (const TextField& field : {flcktyp, flckclr, fscreen, fscreensiz}) row.setBlank(field);
}

// A window row that cannot carry a screen answers false even when nothing was chosen, so false
// alone does not prove that there is a choice.
bool PostedRow::lacksChosenScreen() const {
  return isDoor() ? lastChosen("fscreenpd").empty() : takesScreen() && lastChosen("fscreen").empty();
}

void PostedRow::takeChosenWindowScreen() {
  // The code last chosen, and then the size last chosen on a model that has two.
  const std::string chosen = order_.lastChosen().text("fscreen");
  const std::string code = firstChars(chosen, 1);
  if (occursIn(firstChars(model, 4), "4622 4722")) {
    // The second character gives the size, and the first only tells regular mesh from the other. A
    // choice of "FH" is thus posted as "R" with size "H", and "YF" as "V" with size "F".
    const bool half = upper(charAt(chosen, 2)) == 'H';
    const bool regularMesh = occursInAnyCase(code, "FSR");
    row.set(fscreensiz, half ? "H" : "F");
    // Mends: a regular half screen posted as "H", a patio door's heavy-duty screen that no window's list
    // offers, is turned into a full screen by the screen list as soon as the line's page is built; it is
    // posted as "R".
    row.set(fscreen, half ? (regularMesh ? "R" : "Y") : (regularMesh ? "F" : "V"));
  } else if (takesScreen()) {
    row.set(fscreen, code);
    row.set(fscreensiz, "H");
  }
}

void PostedRow::takeDefaultScreen(ScreenRule rule) {
  if (!takesScreen() || !isBlank(row[fscreen])) return;
  // takesScreen already holds here, so passing this test means that a screen of the row's kind has
  // been chosen.
  if (lacksChosenScreen()) return takeFirstScreen(rule);
  if (!isDoor()) return takeChosenWindowScreen();

  const std::string chosen = lastChosen("fscreenpd");
  const std::string_view fallback = rule == ScreenRule::FixedGlass ? "H" : "E";
  // A door keeps a chosen "H" or "E". Another choice, such as "F", becomes "H" under FixedGlass
  // and "E" under Standard.
  row.set(fscreen, occursInAnyCase(chosen, "HE") ? std::string_view(chosen) : fallback);
  row.set(fscreensiz, "H");
}

void PostedRow::takeFirstScreen(ScreenRule rule) {
  if (occursIn(model, "4622 4722")) {
    row.set(fscreen, "V");
    row.set(fscreensiz, "F");
    return;
  }
  const bool fixedGlass = rule == ScreenRule::FixedGlass;
  if (isDoor()) {
    row.set(fscreen, fixedGlass ? "H" : "E");
  } else {
    // ASHMEDOW takes its fixed-glass windows with a regular half screen.
    const bool regularMesh =
        fixedGlass && occursInAnyCase(trim(order_.dealerNumber()), "ASHMEDOW, ASHMEDOW2");
    row.set(fscreen, regularMesh ? "R" : "Y");
  }
  row.set(fscreensiz, "H");
}

bool PostedRow::hasScreenSizes() const {
  return occursIn(firstChars(model, 4), "46224722");
}

std::string PostedRow::chosenOrDefault(std::string_view option, std::string_view fallback) const {
  if (std::string chosen = lastChosen(option); !chosen.empty()) return chosen;
  const std::string preset = accountDefault(option);
  return preset.empty() ? std::string(fallback) : preset;
}

// The line goes first because a unit's steps can read it: takePackage, for one, copies the line's
// breather field to the unit.
void postLineAndUnits(const OpenOrder& order, Row& line, const std::function<void(PostedRow&)>& rule) {
  PostedRow posted(order, line);
  rule(posted);
  if (line[fnumunits] <= 0) return;
  for (const Row& unit : order.unitsOf(line)) {
    PostedRow postedUnit(order, {line, unit});
    rule(postedUnit);
  }
}

}  // namespace rvde
