/*
 * Puts into words the glass and the tempering of one lite at a time. First it settles where the
 * lite sits, from orientation, number of lites and vent side, and that place then steers both
 * phrases: which glass words apply, what place word follows and which tempering flags count. Words
 * that belong to one glass in one place are tried before the general table. The remaining
 * functions answer questions about a row alone, for callers that need thickness or a yes or no.
 * All of it reads the row afresh and changes nothing.
 */
#include "option_text/lite_phrases.h"

#include <algorithm>

#include "schema/model_kinds.h"

namespace rvde::option_text {
namespace {

/// Where a lite sits. Left and right come twice, as the fixed lite may be on either side.
enum class Place { Only, Top, Bottom, FixedLeft, VentRight, FixedRight, VentLeft, Fixed, Vent };
using enum Place;

// Stands for all the codes that count as Valtis glass, so the tables below need rows for one code
// only.
constexpr std::string_view kValtis = "81";

// clang-format off
/// In the order of Place.
constexpr Phrase kPlaces[] = {
    {""},
    {" Top",    " TP"},
    {" Bottom", " BP"},
    {" Left",   " LP"},
    {" Right",  " RP"},
    {" Right",  " RP"},
    {" Left",   " LP"},
    {" Fixed",  " CP"},
    {" Vent",   " SE", " Sash"},
};

// An empty phrase means that this text does not name the glass at all, not even its place. SP has
// no row, as its words come from the unit's own description.
constexpr Term kGlassTypes[] = {
    {kValtis, {"Valtis",            "i89"}},
    {"CL",    {"Clear",             "",              kSame,       ""}},
    {"RD",    {"Narrow Reed",       "NARR REED"}},
    // The sentence names cross reed on a single unit too, as the summary does; only clear goes unnamed there.
    {"CR",    {"Cross Reed",        "CRSS RD"}},
    {"DF",    {"Delta Frost"}},
    {"SE",    {"Satin Etch"}},
    {"LM",    {"Clear Laminate",    "LAM",           "Clear Lam"}},
    {"L9",    {"Laminate 090",      "LAM090",        "Lam 090"}},
    {"42",    {"#42 Clear",         "#42",           "42 Clear",  "42 Clear"}},
    {"P5",    {"P516 Obscure",      "P516"}},
    {"RN",    {"Rain",              "RAIN"}},
    {"GC",    {"Glue Chip",         "GCHIP"}},
    {"BR",    {"Bronze",            "BRNZ"}},
    {"GR",    {"Gray Tint",         "GRAY",          "Grey",      "Grey"}},
    {"GN",    {"Green Tint",        "GREEN",         "Green",     "Green"}},
    {"BL",    {"Blue Tint",         "BLUE",          "Blue",      "Blue"}},
    {"AZ",    {"Azurlite Tint",     "AZURL",         "Azurlite",  "Azurlite"}},
    {"NO",    {"No",                "NO"}},
    {"SC",    {"Solar Cool Bronze", "Solar Cool BZ"}},
    {"SG",    {"Solar Cool Grey",   "Solar Cool GR"}},
    {"GL",    {"Graylite2",         kSame,           "Greylite2", "Greylite2"}},
    {"SR",    {"Seady Reamy"}},
    {"OB",    {"",                  "",              "Obscure",   "Obscure"}},
};

/// Glass that reads otherwise in one place. Where a text has "", the usual words hold.
struct OwnWords {
  // Compared after the Valtis codes are folded into one, so a row for 84 would never match.
  std::string_view type;
  Place place;
  Phrase phrase;
};

// The phrases already contain the place, and only the word for glass is added to them. LM on top
// prints "Laminate Top Glass", where the general table would give "Clear Laminate Top Glass".
constexpr OwnWords kOwnWords[] = {
    {kValtis, Bottom,     {"Valtis Btm",         ""}},
    {kValtis, FixedLeft,  {"",                   "",         "Valtis Lft",    "Valtis Lft"}},
    {kValtis, VentLeft,   {"",                   "",         "Valtis Lft",    "Valtis Lft"}},
    {kValtis, FixedRight, {"",                   "",         "Valtis Rht",    "Valtis Rht"}},
    {kValtis, VentRight,  {"",                   "",         "Valtis Rht",    "Valtis Rht"}},
    {"CR",    Bottom,     {"Crosss Reed Bottom", "",         "",              ""}},
    {"CR",    VentLeft,   {"Crosss Reed Left",   "",         "",              ""}},
    {"CR",    Vent,       {"Crosss Reed Vent",   "",         "",              ""}},
    {"LM",    Top,        {"Laminate Top",       "",         "",              ""}},
    {"LM",    Bottom,     {"Laminate Bottom",    "",         "",              ""}},
    {"LM",    FixedLeft,  {"Laminate Left",      "",         "",              ""}},
    {"LM",    VentRight,  {"Laminate Right",     "",         "",              ""}},
    {"L9",    FixedLeft,  {"",                   "LAM09 LP"}},
    {"L9",    Only,       {"",                   "",         "",              "Laminate 060"}},
    {"42",    VentLeft,   {"#42 clear Left",     "",         "42 clear Left", "42 clear Left"}},
    {"AZ",    VentRight,  {"Azulite Tint Right", "",         "",              ""}},
    {"RN",    Only,       {"",                   "",         "Rain Obscure",  "Rain Obscure"}},
    {"GR",    Only,       {"",                   "",         "Grey Tint",     "Grey Tint"}},
    {"RD",    Only,       {"",                   "NARR RD"}},
    {"SE",    Only,       {"",                   "Satin Etch Frost"}},
    {"NO",    Only,       {"",                   "No"}},
};

/// Each code here is a list of the sash codes that name it; CS reads as SE. The printed texts look the row's
/// code up within the list, so a piece of a code counts; the summary takes only a whole code, as stored.
constexpr Term kTemperedSashes[] = {
    {"LS",    {"Tempered Left Sash Glass",  "TMPRD LS", "Tempered Left Sash"}},
    {"RS",    {"Tempered Right Sash Glass", "TMPRD RS", "Tempered Right Sash"}},
    {"SE CS", {"Tempered Sash Ends Glass",  "TMPRD SE", "Tempered Sash Ends"}},
};
// clang-format on

constexpr Phrase kGlass{"{} Glass", "{} GLA"};
// For a unit tempered as a whole, as against one lite. The lite's phrase takes a place word with
// its own leading blank: "Tempered Left Glass", or "Tempered Glass" when the place is Only.
constexpr Phrase kTemperedUnit{"Tempered", "TEMPRD"};
constexpr Phrase kTemperedLite{"Tempered{} Glass", "TMPRD{}"};
constexpr Phrase kAllSashesTempered{"Tempered Sash Glass", "TMPRD SE"};

/// Nothing for the second lite of a unit that is described as one piece of glass.
std::optional<Place> placeOf(const Description& text, Lite lite) {
  // Orientation O stacks the lites and S sets them side by side. With S, two lites and a vent side
  // of L, the fixed lite is on the right and the vent on the left; R or an empty side gives the
  // opposite.
  const Row& unit = text.unit;
  const bool fixed = lite == Lite::Fixed;
  if (unit[forientn] == "O") return fixed ? Top : Bottom;
  if (unit[forientn] == "S") {
    const int lites = unit[fglass];
    if (lites < 3 && sameAsOneOf(unit[fventopn], {"R", ""})) return fixed ? FixedLeft : VentRight;
    if (lites < 3) return fixed ? FixedRight : VentLeft;
    // Four lites read as fixed and vent except in the plant's text, where they fall through and
    // the unit is described as one piece.
    if (lites == 3 || (lites == 4 && !text.is(Wording::Plant))) return fixed ? Fixed : Vent;
  }
  // The vent gets no place here, so its callers return empty words and the glass is not named
  // twice.
  return fixed ? std::optional(Only) : std::nullopt;
}

// The place is used as an index, so a new Place needs its row at the same position in the table,
// or later places would get the wrong word.
std::string placeWord(const Description& text, Place place) {
  return text.say(kPlaces[static_cast<int>(place)]);
}

// The words come from the description typed for this lite. Only the plant's text drops the phrase
// when both name and place are empty; the other texts still return the word for glass.
std::string specialGlass(const Description& text, Lite lite, Place place) {
  const std::string name = properCase(trim(text.unit[lite == Lite::Fixed ? fgldesc1 : fgldesc2]));
  const std::string words = name + placeWord(text, place);
  return words.empty() && text.is(Wording::Plant) ? "" : text.say(kGlass, words);
}

std::string glassAt(const Description& text, Lite lite, Place place) {
  const std::string code = text.unit[fieldsOf(lite).glassType];
  if (code == "SP") return specialGlass(text, lite, place);

  // The code is replaced before either table is read, while SP has already left above.
  const std::string_view type = hasValtisGlass(text.unit, lite) ? kValtis : code;
  // An empty phrase for this text does not end the search but falls through to the general words.
  // For 84 in the bottom lite the printed order has "Valtis Btm Glass", while the plant's own
  // words are empty and it gets "i89 BP GLA".
  for (const OwnWords& own : kOwnWords) {
    if (own.type != type || own.place != place) continue;
    const std::string words = text.say(own.phrase);
    if (!words.empty()) return text.say(kGlass, words);
  }
  const std::string name = text.say(kGlassTypes, type);
  // The empty name is caught before the place is added; otherwise clear glass in the plant's text
  // would leave a bare " LP GLA".
  return name.empty() ? "" : text.say(kGlass, name + placeWord(text, place));
}

// When the unit is described as one piece, either flag counts, because the second lite has no
// place and its tempering would otherwise go unnamed.
bool isTemperedAt(const Row& unit, Lite lite, Place place) {
  return place == Only ? unit[fgltmprd1] || unit[fgltmprd2] : unit[fieldsOf(lite).tempered];
}

// The first row that contains the code wins, so the order of the table matters: a lone "S" is
// found in "LS" and reads as the left sash.
const Phrase* temperedSashListing(const Row& unit) {
  const std::string code = trim(unit[fsashtmprd]);
  for (const Term& sash : kTemperedSashes) {
    if (occursInAnyCase(code, sash.code)) return &sash.phrase;
  }
  return nullptr;
}

// Here the stored code must begin with one of the row's codes. A lone "S" matches nothing, and
// "CS" matches through the second code of its row.
const Phrase* temperedSashNamed(const Row& unit) {
  const auto named = [&](const std::string& code) { return beginsWith(unit[fsashtmprd], code); };
  for (const Term& sash : kTemperedSashes) {
    if (std::ranges::any_of(words(sash.code), named)) return &sash.phrase;
  }
  return nullptr;
}

const Phrase* temperedSashOf(const Description& text) {
  return text.is(Wording::Summary) ? temperedSashNamed(text.unit) : temperedSashListing(text.unit);
}

/// The two sashes of a three-lite window can be tempered one by one. A patio door's cannot.
std::string temperedSashes(const Description& text) {
  // Any unit but a three-lite window gets the phrase for all sashes, without a look at the sash
  // code.
  if (text.unit[fglass] != 3 || isDoorModel(text.unit[fmodelno])) return text.say(kAllSashesTempered);
  const Phrase* sash = temperedSashOf(text);
  // A code that no row matches leaves the tempering out of the text, although the lite's flag is
  // set.
  return sash ? text.say(*sash) : "";
}

// A lite's own flag comes before the flag of the whole unit. The latter is named with the fixed
// lite alone, so that it appears once and not again for the vent.
std::string temperingAt(const Description& text, Lite lite, Place place) {
  if (!isTemperedAt(text.unit, lite, place)) {
    return lite == Lite::Fixed && text.unit[ftempered] ? text.say(kTemperedUnit) : "";
  }
  // Only the place Vent, which means three or four lites side by side, goes by the sash code. A
  // vent on the left or right is named by its place.
  if (place == Vent && !text.is(Wording::Sentence)) return temperedSashes(text);
  return text.say(kTemperedLite, placeWord(text, place));
}

}  // namespace

// Both phrases are empty for a lite without a place, and for either lite of a T-bar line in the
// printed order. Callers therefore have to expect empty words.
LitePhrases litePhrases(const Description& text, Lite lite) {
  const std::optional<Place> place = placeOf(text, lite);
  if (!place || (text.is(Wording::Document) && text.isTBarLine())) return {};
  return {glassAt(text, lite, *place), temperingAt(text, lite, *place)};
}

// Goes by the lite's flag alone: tempering of the whole unit gives nothing here, and the sash code
// is not read, so a vent is named by its place in every text.
std::string temperedOnlyCallout(const Description& text, Lite lite) {
  const std::optional<Place> place = placeOf(text, lite);
  if (!place || !isTemperedAt(text.unit, lite, *place)) return "";
  return text.say(kTemperedLite, placeWord(text, *place));
}

// The first two characters become units and tenths: a code that begins with "30" gives "3.0". An
// empty code gives empty words rather than a lone point.
std::string thicknessOf(const Row& unit, Lite lite) {
  const std::string code = trim(strengthOf(unit, lite));
  return code.empty() ? "" : left(code, 1) + "." + middle(code, 2, 1);
}

// The number behind Lite is the least count of lites at which the unit has that one, so its values
// must stay in step with fglass.
bool hasLite(const Row& unit, Lite lite) {
  return unit[fglass] >= static_cast<int>(lite);
}

// The code is searched for with its padding. The list has commas and no blanks, so a blank code or
// a short one such as "8 " is not found.
bool hasValtisGlass(const Row& unit, Lite lite) {
  return occursIn(unit.padded(fieldsOf(lite).glassType), "81,84,85,87");
}

// Padded for the same reason as above, but blind to case, since these codes contain letters.
bool takesNoNeat(const Row& unit, Lite lite) {
  return occursInAnyCase(unit.padded(fieldsOf(lite).glassType), "42,CR,DF,RD,RN,SC,SG");
}

// Whatever is not CL counts, tints and laminates included. The check for the lite comes first, so
// that what is stored for a second lite does not count on a unit with one.
bool hasObscureLite(const Row& unit) {
  return std::ranges::any_of(
      kBothLites, [&](Lite lite) { return hasLite(unit, lite) && unit[fieldsOf(lite).glassType] != "CL"; });
}

// Uses the loose search of the printed texts for every caller, so it can be true for a code that
// the summary does not name.
bool namesTemperedSash(const Row& unit) {
  return temperedSashListing(unit) != nullptr;
}

}  // namespace rvde::option_text
