/*
 * Words the glass of a unit: its fixed and vent lites with their coating, tempering and thickness,
 * and the gas, spacer, frost and blinds that go with them. There are two ways to write the lites.
 * Either litesOf gathers the phrases of both once, and glassOfLites and temperingOfLites turn that
 * pair into running text, or liteByLite writes each lite with its details on lines below it. The
 * remaining items are independent steps, most of them choosing a phrase by a code or flag of the
 * unit, a few by one of the line.
 */
#include "option_text/glass_items.h"

#include "option_text/coating_items.h"
#include "platform/base/number_text.h"

namespace rvde::option_text {
namespace {

// clang-format off
constexpr Phrase kArgon  {"Argon Gas Filled Glass Units", " AG",  "Argon"};
constexpr Phrase kKrypton{"Krypton Filled Glass Units",   " CRY", "Krypton", "Krypton Gas Filled Glass Units"};

constexpr Phrase kPreserve  {"Preserve",    " PRESERVE", kSame, ""};
constexpr Phrase kNoPreserve{"NO Preserve", " NO PRESERVE"};

constexpr Phrase kBreatherTube  {"Breather Tube",   " BREATHER"};
constexpr Phrase kInLiteTempered{"DuDazo Tempered", " DuDazo Temp"};

/// The document and the summary name "TS" as a package instead.
constexpr Term kGlazingUpgrades[] = {
    {"TS", {"", "5/32 over 1/8 Igu's", "", "5/32 over 1/8 Igu's"}},
    {"TE", {"22 over 30 IGU's"}},
    {"TZ", {"28 over 30 IGU's"}},
};

constexpr Term kSpacers[] = {
    {"SS", {"Stainless Spacer"}},
    {"GR", {"Gray Spacer"}},
    {"BK", {"Black Spacer"}},
    {"DZ", {"Dark Bronze Spacer"}},
    {"LZ", {"Light Bronze Spacer"}},
};

constexpr Term kFrosts[] = {
    {"F", {"Frost Obscure: Fixed Glass",        "Frost-Fix"}},
    {"V", {"Frost Obscure: Vent Glass",         "Frost-Vnt"}},
    {"A", {"Frost Obscure: All Glass",          "Frost-All"}},
    {"L", {"Frost Obscure: Left Vent Gls",      "Frost-Lft Vnt",       kSame, "Frost Obscure: Left Vent Glass"}},
    {"R", {"Frost Obscure: Right Vent Gls",     "Frost-Rht Vnt",       kSame, "Frost Obscure: Right Vent Glass"}},
    {"B", {"Frost Obscure: Lft & Rht Vent Gls", "Frost-Lft & Rht Vnt", kSame, "Frost Obscure: Left & Right Vent Glass"}},
    {"C", {"Frost Obscure: Center Vent Gls",    "Frost-Ctr Vent",      kSame, "Frost Obscure: Center Vent Glass"}},
};
// clang-format on

constexpr Term kBlindColours[] = {
    {"W", {"White "}}, {"A", {"Tan "}}, {"B", {"Slate "}}, {"E", {"Espresso "}}};
// The hyphen joins the hand to the words before it, and the colours above end in a blank, so "A"
// with "L" reads "Tan Interior Blinds-Hdwr Left".
constexpr Term kBlindHands[] = {{"L", {"-Hdwr Left"}}, {"R", {"-Hdwr Right"}}};

/// A lite without a name holds its place with a blank, and shows only once its thickness stands in front.
/// On paper such a lite stays unnamed under its "(No Neat)", so that only its thickness is printed.
std::string glassInSentence(const Description& text, Lite lite, const std::string& glass,
                            Thickness thickness) {
  const Row& unit = text.unit;
  std::string words = glass.empty() ? " " : glass;
  // An unnamed lite of 4.0 mm thus prints just "4.0" and blanks on paper, where the other texts
  // add "(No Neat)" if the lite takes it.
  const bool keepsOnlyItsBlank = glass.empty() && text.is(Wording::Document);
  if (takesNoNeat(unit, lite) && !keepsOnlyItsBlank) words += " (No Neat)";
  const std::string millimetres = thicknessOf(unit, lite);
  // Mends: with no strength code the thickness would be a blank, a point and a blank, and a glass behind a
  // leading blank is not shown: the lite's glass would be left out of the sentence.
  if (thickness == Thickness::LeftOut || !hasLite(unit, lite) || millimetres.empty()) return words;
  return millimetres + " " + words;
}

/// Whether the lite is thicker than ordered because 270 Neat is not made on thinner glass.
bool wasRaisedForCoating(const Row& unit, Lite lite) {
  // The unit's fglstr is the thickness ordered and the lite's own strength the one it ended up
  // with: 22 ordered and 30 on the lite, with a 270N coating in either field, counts as raised,
  // but 30 ordered does not. TE and TZ are excepted because those upgrades call for a 30
  // themselves.
  const Decimal own = val(unit[fieldsOf(lite).strength]);
  const bool neat270 = beginsWith(trim(unit[flowe]), "270N") || beginsWith(trim(unit[flowe1]), "270N");
  return val(unit[fglstr]) < 30 && (own == 30 || own == 31) && neat270 &&
         !occursInAnyCase(unit.padded(fglovride1), "TE,TZ");
}

bool isDoorOfTwoSashes(const Row& unit) {
  return unit[fglass] == 3 && unit[forientn] == "S" && unit[foperate] == 2 && unit[fwindows] == 0;
}

void thicknessBelowLite(Description& text, Lite lite) {
  const Row& unit = text.unit;
  // Without an ordered strength nothing is printed, even if the lite has a thickness of its own.
  if (isBlank(unit[fglstr]) || !hasLite(unit, lite) || hasSoundPanes(unit, lite)) return;
  // Has to come before the thickness is worked out, since "00" stands for special glass and prints
  // words in place of a number.
  if (unit[fglstr] == "00") return text.add("Special mm Glass", kIndented);

  const std::string thickness = thicknessOf(unit, lite) + "mm";
  // The vent lite of a two-sash door stands for both sashes, so its thickness is printed once for
  // each, and only when namesTemperedSash holds; otherwise that lite gets no thickness line. The
  // fixed lite of such a door is treated like any other.
  if (lite == Lite::Fixed || !isDoorOfTwoSashes(unit)) {
    text.add(thickness + (wasRaisedForCoating(unit, lite) ? " (Min. Strength)" : ""), kIndented);
  } else if (namesTemperedSash(unit)) {
    text.add(thickness + " Left Sash", kIndented);
    text.add(thickness + " Right Sash", kIndented);
  }
}

std::string coatingOfLite(const Description& text, Lite lite) {
  // A double coating takes precedence and is the same for both lites. The fixed lite gets it
  // without a check that the lite exists, which liteByLite relies on for lines of several windows;
  // the vent must be there.
  const std::string both = doubleCoating(text);
  if (both.empty()) return singleCoating(text, lite);
  return lite == Lite::Fixed || hasLite(text.unit, lite) ? both : "";
}

void liteWithDetails(Description& text, Lite lite) {
  // With more than one unit the phrases stay empty, so the lite is skipped below, coating and
  // thickness included. The one exception is the fixed lite of a coated garden line, which still
  // prints them without a glass name.
  const LitePhrases phrases = text.isOneUnit() ? litePhrases(text, lite) : LitePhrases{};
  const std::string lowE = coatingOfLite(text, lite);
  const bool coatedGarden = lite == Lite::Fixed && !lowE.empty() && isGardenProductLine(text.line);
  if (isBlank(phrases.glass) && !coatedGarden) return;
  text.add(phrases.glass);
  text.add(lowE, kIndentedLine);
  text.add(phrases.tempering, kIndentedLine);
  thicknessBelowLite(text, lite);
}

}  // namespace

Lites litesOf(const Description& text) {
  // glassOfLites reads the pair by position, fixed first and vent second, so this order must stay.
  return {litePhrases(text, Lite::Fixed), litePhrases(text, Lite::Vent)};
}

void glassOfLites(Description& text, const Lites& lites, Thickness thickness) {
  const std::string fixed = glassInSentence(text, Lite::Fixed, lites[0].glass, thickness);
  const std::string vent = glassInSentence(text, Lite::Vent, lites[1].glass, thickness);
  if (isNamed(fixed)) text.add(fixed);
  if (!isNamed(vent)) return;
  // The vent is appended to the text, not added as an item, so that both lites read as one: "4.0
  // Clear,  4.0 Obscure". The sentence writes the comma even with nothing before it; the other
  // texts only when some text already stands there.
  if (!text.empty() || text.is(Wording::Sentence)) text.append(",  ");
  text.append(vent);
}

void temperingOfLites(Description& text, const Lites& lites) {
  for (const LitePhrases& lite : lites) text.add(lite.tempering);
}

void liteByLite(Description& text) {
  for (const Lite lite : kBothLites) liteWithDetails(text, lite);
  // Lines of three or more windows without a T-bar get the coating once for the whole line, taken
  // from the fixed lite.
  const bool ofSeveralWindows = text.isLine() && text.line[fwindows] >= 3 && !text.line[ftbar];
  if (ofSeveralWindows) text.add(coatingOfLite(text, Lite::Fixed), kEndsLine);
}

bool hasSoundPanes(const Row& unit, Lite lite) {
  return unit[fieldsOf(lite).strength] == "3S";
}

bool mayHoldGas(const Description& text) {
  // The coating is the line's, while the count of glass is the unit's. A coating beginning with
  // "NO" rules out gas in every text, but a blank one does so only on screen; on paper the gas is
  // still named.
  const std::string lowE = text.line[flowe];
  return text.unit[fglass] >= 1 && !beginsWith(lowE, "NO") && !(text.isOnScreen() && isBlank(lowE));
}

void gasFill(Description& text) {
  if (!mayHoldGas(text)) return;
  const bool argon = text.unit[fargon];
  if (argon) text.add(kArgon);
  // With both gases set the summary names argon alone and the other texts name both.
  if (text.unit[fkargon] && !(argon && text.is(Wording::Summary))) text.add(kKrypton);
}

void glazingUpgrade(Description& text) {
  text.add(kGlazingUpgrades, text.unit[fglovride1]);
}

void spacer(Description& text) {
  text.add(kSpacers, text.unit[fglspacer]);
}

void frost(Description& text) {
  text.add(kFrosts, text.unit[ffrost]);
}

void inLiteTempering(Description& text) {
  // Read from the line, so each unit of a line gets the same answer.
  if (text.line[filt]) text.add(kInLiteTempered);
}

void breatherTube(Description& text) {
  if (text.unit[fbreather]) text.add(kBreatherTube);
}

void preserve(Description& text) {
  // One of the two phrases is chosen every time, so the caller decides whether the matter applies
  // to the glass at all.
  text.add(text.unit[fpreserve] ? kPreserve : kNoPreserve);
}

std::string preserveWords(const Row& unit) {
  // Gives the printed order's wording whichever text is being written.
  return (unit[fpreserve] ? kPreserve : kNoPreserve).document;
}

void blinds(Description& text) {
  // The printed text and the summary look the colour up in their list of codes, blind to case.
  const bool listed = text.is(Wording::Document) || text.is(Wording::Summary);
  const std::string code = text.line[fblind];
  // A small "w" is White in the printed text and the summary. Elsewhere it finds no colour, and
  // without a colour the whole item is dropped, the hand too. The hand's own code is taken as
  // stored in every text.
  const std::string colour = text.say(kBlindColours, listed ? upper(code) : code);
  if (!colour.empty()) text.add(colour + "Interior Blinds" + text.say(kBlindHands, text.line[fblindhnd]));
}

}  // namespace rvde::option_text
