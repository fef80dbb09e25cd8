#include "option_text/grid_items.h"

#include <fmt/core.h>

#include <vector>

#include "geometry/grid_bars.h"
#include "geometry/lites.h"
#include "geometry/size_notation.h"
#include "platform/base/number_text.h"
#include "schema/model_kinds.h"
#include "schema/option_tables.h"
#include "session/preferences.h"
#include "session/session.h"

namespace rvde::option_text {
namespace {

/// Some panels of a unit, and the glass position whose bar counts they have.
struct Panels {
  const Phrase* words = nullptr;
  Lite bars = Lite::Fixed;
};

struct Placement {
  std::string_view code;
  Panels first;
  Panels second;

  /// In a text that has these words, the second panels follow them in the first one's phrase.
  Phrase joint{""};
};

/// Diamond grids have no bars to count.
struct DiamondPlacement {
  std::string_view code;
  Phrase first;
  Phrase second{""};
};

// clang-format off
constexpr Term kGridTypes[] = {
    {"F", {"Flat Bar ",                " FLAT ",            "Flat ",                         "Flat "}},
    {"C", {"Contour Bar ",             " CONT ",            "Contour ",                      "Contour "}},
    {"X", {"Special {} ",              "SPEC {} ",          "{} ",                           "{} "}},
    {"1", {"Match Color Contour Bar ", "MATCH COLOR CONT ", "Grids - Match Color\rContour ", "Match Color Contour "}},
    {"2", {"Match Color Flat Bar ",    "MATCH COLOR FLAT ", "Grids - Match Color\rFlat ",    "Match Color Flat "}},
};

/// After the colour, on glass sold without a frame.
constexpr Term kGlassUnitGridTypes[] = {
    {"F", {" Flat Bar ",    "", " Flat ",    " Flat "}},
    {"C", {" Contour Bar ", "", " Contour ", " Contour "}},
    {"S", {" Contour Bar ", "", "",          ""}},
};

constexpr Phrase kGrids   {" Grids ",          "",          " Grids", " Grids"};
constexpr Phrase kWhole   {""};
constexpr Phrase kLeft    {" - Left Side ",    "LP GRDS ",  " - Lft "};
constexpr Phrase kRight   {" - Right Side ",   "RP GRDS ",  " - Rht "};
constexpr Phrase kAll     {" - All Panels ",   "ALL GRDS ", " - All "};
constexpr Phrase kCentre  {" - Center Panel ", "CP GRDS ",  " - Ctr "};
constexpr Phrase kSashEnds{" - Sash Ends ",    "SE GRDS ",  " - Sash "};
constexpr Phrase kTop     {" - Top ",          "TP GRDS "};
constexpr Phrase kBottom  {" - Bottom ",       "BP GRDS ",  " - Btm "};

// Each placement counts the bar set that the grid entry fills for it.
// Mends: the entry keeps the bars of a slider's right panel, and of a three-lite unit's side sash and sash
// ends, in the second set and leaves the first at 0. Counted from the first set, as the plant's text would
// count all four and the printed order the right panel, glass with bars would print "0X0" or "0 Bar Down X
// 0 Bar Across".
constexpr Placement kPlacements[] = {
    {"PT", {&kWhole,    Lite::Fixed}},
    {"CM", {&kWhole,    Lite::Fixed}},
    {"LP", {&kLeft,     Lite::Fixed}},
    {"LS", {&kLeft,     Lite::Vent}},
    {"RP", {&kRight,    Lite::Vent}},
    {"RS", {&kRight,    Lite::Vent}},
    {"LR", {&kLeft,     Lite::Fixed}, {&kRight, Lite::Vent}},
    {"SP", {&kAll,      Lite::Fixed}},
    {"CP", {&kCentre,   Lite::Fixed}},
    {"SE", {&kSashEnds, Lite::Vent}},
    {"CS", {&kCentre,   Lite::Fixed}, {&kSashEnds, Lite::Vent}, {" and Sash Ends ", " SE GRDS", ""}},
    {"TP", {&kTop,      Lite::Fixed}},
    {"BP", {&kBottom,   Lite::Vent}},
    {"TB", {&kTop,      Lite::Fixed}, {&kBottom, Lite::Vent}},
};

constexpr DiamondPlacement kDiamondPlacements[] = {
    {"PT", {"",                   "{}"}},
    {"LP", {"{} - Left Side",     "{}LP GRDS"}},
    {"LS", {"{} - Left Side",     "{}LP GRDS"}},
    {"RP", {"{} - Right Side",    "{}RP GRDS", "{} - Rht Side"}},
    {"RS", {"{} - Right Side",    "{}RP GRDS", "{} - Rht Side"}},
    {"LR", {"{} - Left Side",     "{}LP GRDS", "{} - Lft"}, {"{} - Right Side", "{}RP GRDS", "{} - Rht"}},
    {"CP", {"{} - Center Panel",  "{}CP GRDS", "{} - Ctr"}},
    {"SE", {"{} - Sash Ends",     "{}SE GRDS", "{} - Sash"}},
    {"CS", {"{} - Center Panel and Sash Ends", "{}CP+SE GRDS", "{} - Ctr & Sash"}},
    {"TP", {"{} - Top",           "{}TP"}},
    {"BP", {"{} - Bottom",        "{}BP GRDS", "{} - Btm"}},
    {"TB", {"{} - Top",           "{}TP"},                  {"{} - Bottom", "{}BP GRDS", "{} - Btm"}},
};

constexpr Phrase kBars {"{} Down X {} Across", "{}X{}", "{} Bar Dn X {} Bar Acr", "{} Bars Down X {} Bars Across"};
constexpr Phrase kBoxes{"{} Down X {} Across", "",      "{} Box Dn X {} Box Acr", ""};

constexpr Phrase kVerticalNotches  {"Vert= ", "", "V= "};
constexpr Phrase kHorizontalNotches{"Horz= ", "", "H= "};
// clang-format on

constexpr std::string_view kNextLine = "\r   ";

// The kind of grid.

/// The grid table's own words, for the two texts that prefer them.
std::string listedGrid(const Description& text) {
  if (!text.is(Wording::Document) && !text.is(Wording::Summary)) return "";
  const std::string key = text.unit.padded(fgrid) + trim(text.unit[fgridcode]);
  const std::optional<Row> grid = text.session.reference(rvgrid::table).find(rvgrid::GRID_MCODE, key);
  if (!grid) return "";
  const bool inFull = text.is(Wording::Summary) && beginsWith(text.unit[fmodelno], "IGU");
  return trim((*grid)[inFull ? rvgrid::fdescript : rvgrid::alt_desc]);
}

bool namesGridColour(const Description& text) {
  const std::string model = trim(text.line[fmodelno]);
  return text.is(Wording::Document) ? occursInAnyCase(model, "IGU")
                                    : text.isOnScreen() && beginsWith(model, "IGU");
}

std::string typeWords(const Description& text) {
  const std::string listed = listedGrid(text);
  if (!listed.empty()) return listed + " ";
  const std::string type = text.unit[fgrid];
  if (!namesGridColour(text)) return text.say(kGridTypes, type, trim(text.unit[fgridcode]));
  return text.colourName(text.line[fgridclr]).value_or("Custom Color") + text.say(kGlassUnitGridTypes, type);
}

std::string patternWords(const Description& text) {
  const std::string code = text.unit[fgridpattn];
  if (code.empty()) return "";
  if (text.is(Wording::Plant)) {
    return sameAsOneOf(code, {"SD", "PR", "DP", "QA", "DQ", "VA", "DV", "SP", "DI"}) ? code + " " : "";
  }
  const std::optional<Row> pattern =
      text.session.reference(rvgridpattn::table).find(rvgridpattn::FGRIDPATTN, code);
  if (!pattern) return "";
  return text.is(Wording::Summary) ? code : properCase(trim((*pattern)[rvgridpattn::fdescript]));
}

// The bars.

std::string number(int count) {
  return trimmedStr(count, 2);
}

std::string barCount(const Description& text, int bars) {
  if (text.isOnScreen()) return std::to_string(bars);
  if (text.is(Wording::Plant)) return number(bars);
  return number(bars) + (bars > 1 ? " Bars" : " Bar");
}

std::string boxCount(const Description& text, int bars) {
  if (text.is(Wording::Summary)) return std::to_string(bars == 0 ? 0 : bars + 1);
  return number(bars + 1) + (bars > 0 ? " Boxes" : " Box");
}

std::string counts(const Description& text, Lite lite) {
  const int vertical = text.unit[fieldsOf(lite).verticalBars];
  const int horizontal = text.unit[fieldsOf(lite).horizontalBars];
  const bool followsCallout = text.is(Wording::Document) || text.is(Wording::Summary);
  if (followsCallout && text.session.preferences().ggridcallout != 1) {
    return text.say(kBoxes, boxCount(text, horizontal), boxCount(text, vertical));
  }
  return text.say(kBars, barCount(text, vertical), barCount(text, horizontal));
}

bool breaksLines(const Description& text) {
  return text.is(Wording::Summary) && !text.wraps();
}

std::string panelsWithCounts(const Description& text, const Panels& panels) {
  std::string words = text.say(*panels.words);
  if (breaksLines(text)) {
    words += kNextLine;
  } else if (words.empty() && text.isOnScreen()) {
    words = " ";
  }
  return words + counts(text, panels.bars);
}

/// The positions stay as they were typed.
std::string notchList(const Description& text, const std::string& memoLine) {
  const std::string positions = replaceAll(trim(restFrom(memoLine, 3)), std::string_view("\0", 1), ";");
  std::string list;
  bool first = true;
  for (const std::string& position : split(positions, ';')) {
    const bool opensList = text.isOnScreen() ? first : list.empty();
    if (!isBlank(position)) list += (opensList ? "" : ", ") + trim(position);
    first = false;
  }
  return list;
}

std::string notches(const Description& text) {
  std::string words;
  for (const std::string& memoLine : memoLines(text.unit[fgnotch])) {
    if (beginsWith(memoLine, "V=")) {
      words += text.say(kVerticalNotches) + notchList(text, memoLine);
    } else if (beginsWith(memoLine, "H=")) {
      if (!isBlank(words)) words += text.isOnScreen() ? kNextLine : " ";
      words += text.say(kHorizontalNotches) + notchList(text, memoLine);
    }
  }
  return words;
}

// The phrases.

/// Bars placed by hand are named on glass alone. The screen's summaries know it by IGU in capitals, as the
/// grid entry does, and the printed order by IGU in any letter case.
bool takesCustomMeasure(const Description& text) {
  if (text.is(Wording::Plant)) return false;
  return text.isOnScreen() ? namesIguInCapitals(text.unit) : isIgu(text.unit);
}

std::optional<Placement> placementOf(const Description& text) {
  const Row& unit = text.unit;
  const std::string code = unit[fsashgrid];
  if (code == "CM" && !takesCustomMeasure(text)) return std::nullopt;
  for (Placement placement : kPlacements) {
    if (placement.code != code) continue;
    // A four-lite patio door keeps its right end panel's bars in the first set, where every text counts them.
    if (code == "RP" && unit[fglass] == 4 && unit[fwindows] == 0) placement.first.bars = Lite::Fixed;
    return placement;
  }
  return std::nullopt;
}

std::vector<std::string> countedPhrases(const Description& text, const std::string& kind) {
  const std::optional<Placement> placement = placementOf(text);
  if (!placement) return {};
  std::string first = kind + panelsWithCounts(text, placement->first);
  if (placement->code == "CM")
    first += fmt::format("{}{}", breaksLines(text) ? kNextLine : " ", notches(text));
  if (!placement->second.words) return {first};

  const std::string joint = text.say(placement->joint);
  if (!joint.empty()) return {first + joint + counts(text, placement->second.bars)};
  return {first, kind + panelsWithCounts(text, placement->second)};
}

std::vector<std::string> diamondPhrases(const Description& text, const std::string& kind) {
  for (const DiamondPlacement& placement : kDiamondPlacements) {
    if (placement.code == text.unit[fsashgrid]) {
      return {text.say(placement.first, kind), text.say(placement.second, kind)};
    }
  }
  return {};
}

bool hasGrids(const Description& text) {
  // The type is read padded, as the field holds it: a blank type is found between the listed ones, and
  // its pattern and bars are still named.
  if (text.is(Wording::Summary)) return occursInAnyCase(text.unit.padded(fgrid), "S C D P V L R F X 1 2");
  // The sentence reads every type it is given. None ("N") names nothing, since choosing it clears the
  // pattern and the placement.
  if (text.is(Wording::Sentence)) return !isBlank(text.unit[fgrid]);
  // Mends: a unit whose grids were cleared keeps the type "N" with its pattern and placement and no bars, so
  // naming it would print "Standard Grids  - Left Side 0 Bar Down X 0 Bar Across" on a window without grids,
  // and send the plant "SD TP GRDS 0X0" for it.
  return rvde::hasGrids(text.unit);
}

}  // namespace

void grids(Description& text) {
  if (!hasGrids(text)) return;
  const Row& unit = text.unit;
  const bool plant = text.is(Wording::Plant);
  const bool diamonds = plant ? unit[fgridpattn] == "DI" : unit[fgrid] == "D";
  const std::string kind = typeWords(text) + patternWords(text) + text.say(kGrids);
  const std::string applied = unit[fgrid] == "L" && !text.isOnScreen() ? "SDL Grids " : "";

  bool named = false;
  for (const std::string& phrase : diamonds ? diamondPhrases(text, kind) : countedPhrases(text, kind)) {
    if (plant ? isBlank(phrase) : !isNamed(phrase)) continue;
    text.add(applied + phrase);
    named = true;
  }
  if (named && unit[fgridhght] != 0) text.add(comtofraction(unit[fgridhght]) + "\" Grid Height");
}

}  // namespace rvde::option_text
