/*
 * Turns a unit's screen code into words for each of the texts. `screen` is the common entry and
 * hands the plant's text to `plantScreen`, which puts box and height words in front; both use
 * `screenOfUnit`, which joins the colour to the phrase found in `kScreens`. The plant's handling
 * note and the screen sold alone are separate items that do not use that table. The wording held
 * by the text decides which phrase, fallback and colour rule applies.
 */
#include "option_text/screen_items.h"

#include "option_text/finish_items.h"
#include "schema/finish_codes.h"
#include "schema/model_kinds.h"
#include "session/open_order.h"

namespace rvde::option_text {
namespace {

/// The units that a row of the table is for.
enum class On { Any, DoubleHung, TwoSashModel, PatioDoor, CrankOut };

/// The first row that fits holds.
struct ScreenKind {
  // Compared whole and by letter case, so a lower-case code does not match any row.
  std::string_view code;
  // A row for certain units has to stand above the `Any` row of the same code, which takes every
  // unit. With "R", a patio door would otherwise read "Regular Screen" in the document and not
  // "Regular Frame Regular Screen".
  On on;
  Phrase phrase;
};

// clang-format off
constexpr ScreenKind kScreens[] = {
    {"R", On::DoubleHung,   {"Regular Half Screen",                "REG SCRN"}},
    {"R", On::PatioDoor,    {"Regular Frame Regular Screen",       "REG SCRN",
                             "Standard Frame Regular Screen",      "Standard Frame Regular Screen"}},
    {"R", On::Any,          {"Regular Screen",                     "REG SCRN"}},
    {"F", On::Any,          {"Regular Full Screen",                "REG SCRN"}},
    {"S", On::CrankOut,     {"Regular Screen"}},
    {"S", On::Any,          {"Regular Screen w/Pull Rail"}},
    {"L", On::Any,          {"Rudud Ivov Screen w/Pull Rail"}},
    {"Z", On::Any,          {"Genius DozOzu1 Folding Screen"}},
    {"V", On::DoubleHung,   {"Rudud Ivov Full Screen",             "RUDUD IVOV SCRN"}},
    {"V", On::Any,          {"Rudud Ivov Screen",                  "RUDUD IVOV SCRN"}},
    {"Y", On::TwoSashModel, {"Rudud Ivov Half Screen",             "RUDUD IVOV SCRN"}},
    {"Y", On::PatioDoor,    {"Standard Frame Rudud Ivov Screen",   "RUDUD IVOV SCRN",
                             kSame,                                "Regular Frame Rudud Ivov Screen"}},
    {"Y", On::Any,          {"Rudud Ivov Screen",                  "RUDUD IVOV SCRN"}},
    {"1", On::DoubleHung,   {"Regular Half Screen-Boxed",          "REG SCRN"}},
    {"1", On::Any,          {"Regular Screen-Boxed",               "REG SCRN"}},
    {"0", On::Any,          {"Regular Full Screen-Boxed",          "REG SCRN"}},
    {"2", On::DoubleHung,   {"Rudud Ivov Full Screen-Boxed",       "RUDUD IVOV SCRN"}},
    {"2", On::Any,          {"Rudud Ivov Screen-Boxed",            "RUDUD IVOV SCRN"}},
    {"9", On::Any,          {"Rudud Ivov Half Screen-Boxed",       "RUDUD IVOV SCRN"}},
    {"P", On::Any,          {"Regular Frame Pet Screen",           "PET SCRN"}},
    {"G", On::Any,          {"Mid-Extruded Frame Regular Screen",  ""}},
    {"M", On::Any,          {"Mid-Extruded Frame Rudud Ivov Scrn", "RUDUD IVOV SCRN"}},
    {"Q", On::Any,          {"Mid-Extruded Frame Pet Scrn",        "PET SCRN"}},
    {"E", On::Any,          {"Extruded Frame Regular Screen",      ""}},
    {"W", On::Any,          {"Extruded Frame Rudud Ivov Scrn",     "RUDUD IVOV SCRN"}},
    {"B", On::Any,          {"Extruded Frame Pet Scrn",            "PET SCRN"}},
    {"H", On::Any,          {"Heavy Duty Frame Rudud Ivov Scrn",   "HEAVY DUTY - RUDUD IVOV SCRN",
                             "Heavy Duty Frame Rudud Ivov Screen"}},
    {"X", On::Any,          {"Heavy Duty Frame Regular Screen",    "HEAVY DUTY - REG SCRN"}},
    {"C", On::Any,          {"Heavy Duty Frame Pet Screen",        "HEAVY DUTY - PET SCRN"}},
};

constexpr Phrase kNoScreen      {"No Screen",               "NO SCREEN"};
// The blank at the end is needed, because `screenColour` joins the colour name straight onto it.
constexpr Phrase kPainted       {"Painted ",                "Paint "};
constexpr Phrase kRollers       {"Upgraded Screen Rollers", "UPGRD SCRN ROLLERS"};
constexpr Phrase kScreenForModel{"Screen for Model {}",     "MOD {}", "Screen for Mod {}"};
// clang-format on

/// In `foperate`, of a line whose units have the screens.
constexpr int kOpensByUnit = 9;

/// A double hung, or a hung slider all of whose lites open; the screen checks take every hung slider.
bool opensAsDoubleHung(const Description& text) {
  // A hung slider with three lites passes only when `foperate` is 3 as well.
  return text.modelClassBeginsWith("DOUBLEH") ||
         (text.modelClassBeginsWith("DHSLIDE") && text.unit[fglass] == text.unit[foperate]);
}

bool fits(const Description& text, On on) {
  const std::string model = text.unit[fmodelno];
  switch (on) {
    case On::DoubleHung:
      return opensAsDoubleHung(text);
    case On::TwoSashModel:
      // The list is two model numbers, 4622 and 4722, run together.
      return occursIn(firstChars(model, 4), "46224722");
    case On::PatioDoor:
      return isDoorModel(model);
    case On::CrankOut:
      return beginsWithOneOf(model, {"34", "35"});
    case On::Any:
      break;
  }
  return true;
}

// Decides whether a code missing from `kScreens` still reads "Regular Screen". The sentence always
// says so and the plant never does; the summary wants a single unit, and the document also wants a
// line whose units do not hold the screens.
bool unlistedMeansRegular(const Description& text) {
  if (text.is(Wording::Document))
    return text.isLine() && text.isOneUnit() && text.unit[foperate] != kOpensByUnit;
  return text.is(Wording::Summary) ? text.isOneUnit() : text.is(Wording::Sentence);
}

// The first fitting row ends the search even if its phrase is blank for this text, so such a code
// does not fall through to "Regular Screen".
std::string screenWords(const Description& text, std::string_view code) {
  for (const ScreenKind& kind : kScreens) {
    if (kind.code == code && fits(text, kind.on)) return text.say(kind.phrase);
  }
  return unlistedMeansRegular(text) ? "Regular Screen" : "";
}

/// The screen of a casement or an awning hangs inside, so it does not follow the outside paint.
bool showsScreenColour(const Description& text) {
  const Row& unit = text.unit;
  if (text.is(Wording::Sentence) || isBlank(unit[fscreenclr])) return false;
  // The plant goes by the paint on the side where the screen hangs: inside for models beginning
  // 3411 or 3511, outside for the rest.
  if (text.is(Wording::Plant)) {
    const bool inside = beginsWithOneOf(unit[fmodelno], {"3411", "3511"});
    return isPaint(inside ? insidePaintOf(unit) : outsidePaintOf(unit));
  }
  const bool namedWithHardware = text.is(Wording::Summary) && occursIn(charsAt(unit[fmodelno], 2, 1), "4,5");
  // The frame colour BC shows the screen's colour even on an unpainted unit, and even where the
  // summary would hold it back.
  return (isPainted(unit) && !namedWithHardware) || unit[fcolor] == "BC";
}

std::string screenColour(const Description& text) {
  if (!showsScreenColour(text)) return "";
  const std::optional<std::string> name = text.colourName(text.unit[fscreenclr]);
  if (!name) return "";
  // The padded code keeps a one-letter code from matching part of a longer one: "S" with its
  // padding is not found in "ZS". Stock colours are named without the word for paint.
  const bool stockColour = occursInAnyCase(text.unit.padded(fscreenclr), "ZS,KS,GP");
  return (stockColour ? "" : text.say(kPainted)) + *name + " ";
}

void screenOfUnit(Description& text) {
  const std::string code = text.unit[fscreen];
  const bool document = text.is(Wording::Document);
  // A blank code means no screen only in the document. The other texts go on to `screenWords`,
  // which may call it regular.
  if (code == "N" || (document && code.empty())) {
    if (!document || text.unit[foperate] != kOpensByUnit) text.add(kNoScreen);
    return;
  }
  const std::string words = screenWords(text, code);
  if (words.empty()) return;
  if (text.is(Wording::Plant) && occursIn(code, "SLZ")) text.append(", ");
  text.add(screenColour(text) + words);
}

/// The plant's words for the box and the height stand in front of the next phrase.
void plantScreen(Description& text) {
  // These words must be appended before `screenOfUnit` adds its phrase. A double hung with code
  // "1" and no screen colour to show reads "BOX HALF REG SCRN".
  const std::string code = text.unit[fscreen];
  if (occursIn(code, "1290")) text.append("BOX ");
  if (opensAsDoubleHung(text) && occursInAnyCase(code, "R1Y9")) text.append("HALF ");
  if (opensAsDoubleHung(text) && occursInAnyCase(code, "F0V2")) text.append("FULL ");
  if (text.unit[foperate] > 0) screenOfUnit(text);
  // The plant names the rollers whatever `foperate` says, while `screen` leaves them out for a
  // unit that does not open.
  if (!text.unit[fuscrnroll]) return;
  text.add(kRollers);
  if (!text.wraps()) text.append("\r");
}

}  // namespace

void screen(Description& text) {
  if (text.is(Wording::Plant)) return plantScreen(text);
  if (text.unit[foperate] <= 0) return;
  screenOfUnit(text);
  if (text.unit[fuscrnroll]) text.add(kRollers);
}

void screenHandling(Description& text) {
  const std::string code = text.unit[fscreen];
  const int opening = text.unit[foperate];
  if (opening <= 0) return;
  // With `kOpensByUnit` a blank code does not mean that there is no screen, so it goes on to the
  // handling. An "N" on such a line stops at the next test and writes nothing.
  if (sameAsOneOf(code, {"N", ""}) && opening != kOpensByUnit) return text.add(kNoScreen);
  if (containsAnyCase(code, "N")) return;

  // Handling is set once for the whole order, in its header. Any code but "B" and "D", a blank one
  // included, reads as install.
  const std::string handling = text.order.header()[fspecscrn];
  if (handling == "B") return text.add("BOX SCRN");
  text.add(handling == "D" ? "DEFER SCRN" : "INSTALL SCRN");
}

void screenOnlyModel(Description& text) {
  // The model number marks a screen sold alone; the window it is meant for is read from
  // `fglselect1`.
  if (!beginsWithOneOf(text.unit[fmodelno], {"0SO", "1SO"})) return;
  text.add(kScreenForModel, trim(text.unit[fglselect1]));
}

}  // namespace rvde::option_text
