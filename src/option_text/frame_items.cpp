#include "option_text/frame_items.h"

#include <algorithm>
#include <vector>

#include "geometry/size_notation.h"
#include "option_text/coating_items.h"
#include "option_text/finish_items.h"
#include "platform/base/number_text.h"
#include "session/open_order.h"
#include "session/settings.h"

namespace rvde::option_text {
namespace {

/// These dealers get L-supports on the 6000 series only.
constexpr AccountList kLSupportDealers{"glsupportdealers"};

constexpr Decimal kWidestGlazedDoor = 119.5;
constexpr Decimal kWidestUnsupportedSill = 36;

struct FrameDepth {
  /// The first two characters of the models.
  CodeList series;
  std::string_view words;
};

// clang-format off
constexpr CodeList kFourPanelDoors{"2842 3842 4842 5842,6842", kSame, "1842 3842 2842 4842 5842,6842",
                                   "1842 2842 3842 4842 5842 6842"};
constexpr Phrase kOnSiteGlazing{"ON-SITE GLAZING & SETUP REQUIRED", "ON-SITE GLAZING", "ON-SITE GLAZE/SETUP"};
constexpr Phrase kWoodCorners{"Wood Corners", "WOOD CORNERS"};

// The summary searches its lists as text, so a short model such as "2" takes the first row whose list holds
// it, and it looks at the 6000 series first; the document after the others, and by whole series only.
constexpr FrameDepth kFrameDepths[] = {
    {{"", "", "60,61,62,63"},         "4\" Frame"},
    {{"20 21 22 43 46 47"},           "3-1/4\" Frame"},
    {{"40 41 42"},                    "2-3/4\" Beveled Frame"},
    {{"10 11 12 13", "", "10 11 12"}, "2-3/4\" Frame"},
    {{"30 31 32 33", "", "30 31 32"}, "3-3/8\" Frame"},
    {{"44 45"},                       "2-3/4\" Frame"},
    {{"60 61 62 63", "", ""},         "4\" Frame"},
    {{"28 38 48 58"},                 "4-1/2\" Frame"},
};

/// The frame of a 6800 door grows with its tracks.
constexpr Term kDoorFrameDepths[] = {
    {"6821", {"5-7/8\" Frame", "", "4-1/2\" Frame"}},
    {"6831", {"5-7/8\" Frame", "", "4-1/2\" Frame"}},
    {"6842", {"7-5/8\" Frame", "", "4-1/2\" Frame"}},
    {"6832", {"7-5/8\" Frame"}},
    {"6843", {"10\" Frame"}},
};

constexpr Term kFlushFins[] = {
    {"T", {"Dual-Wall Flush Fin",   "DUAL FLUSHFIN "}},
    {"S", {"Single-Wall Flush Fin", "SINGLE FLUSHFIN "}},
};
constexpr Phrase kJChannel        {"J-Channel",          "J-CHANNEL "};
constexpr Phrase kSetback         {"1\" Setback",        "SETBACK-1"};
constexpr Phrase kKFrame          {"K-Frame",            "K-FRAME "};
constexpr Phrase kRemoveNailingFin{"Remove Nailing Fin", "RIP FIN", "Rip Nail Fin"};
constexpr Phrase kRemoveFlushFin  {"Remove Flush Fin",   "RIP FIN", "Rip Flush Fin"};

constexpr Phrase kJamb        {"{} inch Jamb",           "{}IN JAMB"};
constexpr Phrase kProjection  {"{} inch Projection",     "{}IN PROJ", "{} inch Proj"};
constexpr Phrase kFlankerAngle{"{} Degee Flanker Angle", "{} DEG",    "{} Deg Angle"};
constexpr Phrase kGlassShelf  {"Glass Shelf {} x {}",    "GLASS SHELF {} x {}"};
constexpr Phrase kBase        {"{}\" Base",              kSame,       kSame, "{} Base"};
constexpr Phrase kShortLeg    {"{}\" Short Leg",         kSame,       kSame, "{} Short Leg"};
constexpr Phrase kBrickMold   {"{} Brick Mold",          "BM  {}"};
constexpr Phrase kBentFlatTrim{"Bend Flat Trim {} pcs X Qty", "Bend Flat Trim {}"};

constexpr Term kWoodBucks[] = {
    {"O", {"{} inch Oak Wood Buck",      "WB O {}", "{} in Oak Wood Buck"}},
    {"M", {"{} inch Mahogany Wood Buck", "WB M {}", "{} in Mahogany Wood Buck"}},
};

constexpr Term kFoams[] = {
    {"M", {"Foam Filled Main Frame Sides & Head Only",     "FOAM MAIN FRAME SIDES & HEAD ONLY"}},
    {"T", {"Foam Filled Main Frame, Sides, Head and Sash", "FOAM MAIN FRAME SIDES, HEAD & SASH",
           "Foam Filled Main Frame Sides, Head & Sash",    "Foam Filled Main Frame Sides, Head & Sash"}},
};
constexpr Term kStiffeners[] = {
    {"S", {"Steel Interlock & Meeting Rail Stiffener",      "STEEL REINFORCEMENT",      "Steel Stiffener"}},
    {"G", {"Fiberglass Interlock & Meeting Rail Stiffener", "FIBERGLASS REINFORCEMENT", "Fiberglass Stiffener"}},
};
constexpr Phrase kUBrace{"U-Brace Feature (Stiffener / Foam Filled)", ", U-BRACE", "uBrace Feature:", "uBrace Feature"};
// clang-format on

bool hasNailingFin(const Row& unit) {
  return sameAsOneOf(unit[fsflange], {"", "F"});
}

const Phrase* finOf(const Description& text) {
  const Row& unit = text.unit;
  if (const Phrase* flush = phraseOf(kFlushFins, unit[fsflange])) return flush;
  if (unit[fjchannel]) return &kJChannel;
  if (unit[fkframe] && text.is(Wording::Plant)) return &kKFrame;
  if (unit[fsflange] == "R") return &kSetback;
  return unit[fkframe] ? &kKFrame : nullptr;
}

const Phrase* removedFinOf(const Description& text) {
  const Row& unit = text.unit;
  if (unit[frfin] == "T" && hasNailingFin(unit)) {
    return text.is(Wording::Plant) && unit[fjchannel] ? nullptr : &kRemoveNailingFin;
  }
  // The printed text and the summary test the flange against their lists of flush fins, blind to case (the
  // summary's is written "T~S"); the others take the two codes as stored.
  const bool listed = text.is(Wording::Document) || text.is(Wording::Summary);
  const std::string_view flushFins = text.is(Wording::Summary) ? "T~S" : "TS";
  const bool flush =
      listed ? occursInAnyCase(unit[fsflange], flushFins) : phraseOf(kFlushFins, unit[fsflange]) != nullptr;
  return unit[frfin] == "S" && flush ? &kRemoveFlushFin : nullptr;
}

void foam(Description& text) {
  const Row& unit = text.unit;
  if (!text.is(Wording::Plant) && beginsWith(unit[fmodelno], "IGU")) return;
  std::string code = unit[ffoam];
  // A unit that does not open has no sash to fill.
  if (text.is(Wording::Summary) && code == "T" && unit[foperate] <= 0) code = "M";
  // Mends: "N" is the foam that an order's NOFOAM rule forces on its lines; taken as any other code, it would
  // name a frame filled with foam on a line that has none.
  if (text.is(Wording::Sentence) && !sameAsOneOf(code, {"M", "F", "N", ""})) code = "T";
  text.add(kFoams, code);
}

bool hasUBrace(const Description& text) {
  if (!text.isLine()) return false;
  if (text.is(Wording::Summary)) return occursInAnyCase(trim(text.line[fpackname]), "P1N XV4");
  return text.line[fubrace];
}

bool isBottomUnit(const Description& text) {
  return !text.isLine() && text.line[forient] == "O" && text.unit[funitno] == text.line[fnumunits];
}

/// The sentence knows a four-panel door by the start of its model; the other texts find the model's first
/// four characters in their list.
bool isFourPanelDoor(const Description& text) {
  const std::string& model = text.unit[fmodelno];
  if (!text.is(Wording::Sentence)) return text.lists(kFourPanelDoors, firstChars(model, 4));
  const std::vector<std::string> doors = words(kFourPanelDoors.in(Wording::Sentence));
  return std::ranges::any_of(doors, [&](const std::string& door) { return beginsWith(model, door); });
}

/// The sentence takes the remove-fin code as stored: a small "t" is neither T nor S.
bool takesWoodCorners(const Description& text) {
  const Row& line = text.line;
  if (!text.is(Wording::Sentence)) return isBoxable(line);
  return !sameAsOneOf(line[frfin], {"T", "S"}) && line[fwindows] != 0 &&
         !sameAsOneOf(line[forientn], {"", "G"});
}

/// The product lines whose triple glazing needs an L-support. The sentence takes the row's product line as
/// stored; the other texts find it in their list, blind to case.
bool isHeavyLine(const Description& text) {
  if (text.is(Wording::Sentence)) return beginsWithOneOf(text.unit[fline], {"QARN3", "QARN6"});
  return occursInAnyCase(text.unit.padded(fline), "QARN3,QARN6");
}

/// Whether the line is of the 6000 series, the only one on which the L-support dealers take L-supports. The
/// printed order, the plant and the sentence take the product line as stored; the summary looks it up in any
/// letter case.
bool isLSupportDealersSeries(const Description& text) {
  if (!text.is(Wording::Summary)) return beginsWith(text.line[fline], "QARN6");
  return occursInAnyCase(text.line.padded(fline), "QARN6");
}

bool needsLSupport(const Description& text) {
  const bool heavy = hasThreePanes(text.unit) && isHeavyLine(text);
  if (!heavy && !hasDarkFrame(text.unit)) return false;
  return isLSupportDealersSeries(text) || !text.isForAccountIn(kLSupportDealers);
}

}  // namespace

void onSiteGlazing(Description& text) {
  const bool fourPanels = isFourPanelDoor(text);
  if (fourPanels && text.unit[fhormfsize] > kWidestGlazedDoor) text.add(kOnSiteGlazing);
}

bool isBoxable(const Row& line) {
  return !occursInAnyCase(line[frfin], "TS") && line[fwindows] != 0 &&
         !sameAsOneOf(line[forientn], {"", "G"});
}

void woodCorners(Description& text) {
  const Row& line = text.line;
  if (!text.order.header()[fbox] || !takesWoodCorners(text) || !hasNailingFin(line)) return;
  // The summary looks the layout up in its list "G", blind to case; the others take a small "g" as another
  // code.
  if (text.is(Wording::Summary) && sameTextAnyCase(line[forientn], "G")) return;
  // Bays and bows are crated.
  if (!containsAnyCase(line[fmodelno], "B")) text.add(kWoodCorners);
}

/// The printed order takes the model's first two characters as one whole series, so that "2" is of none.
bool isOfSeries(const Description& text, const CodeList& list, const std::string& series) {
  if (!text.is(Wording::Document)) return text.lists(list, series);
  const std::vector<std::string> members = words(list.in(Wording::Document));
  return std::ranges::find(members, series) != members.end();
}

void frameDepth(Description& text) {
  const std::string model = trim(text.unit[fmodelno]);
  for (const FrameDepth& depth : kFrameDepths) {
    if (isOfSeries(text, depth.series, left(model, 2))) return text.add(depth.words);
  }
  text.add(kDoorFrameDepths, left(model, 4));
}

void egressOpening(Description& text) {
  if (trim(text.unit[fmodelno]) == "2121E") text.add("Egress Opening");
}

void fin(Description& text) {
  if (const Phrase* phrase = finOf(text)) text.add(*phrase);
}

void removedFin(Description& text) {
  const Phrase* phrase = removedFinOf(text);
  if (!phrase) return;
  text.add(*phrase);
  if (text.is(Wording::Plant) && !text.wraps()) text.append("\r");
}

void bayMeasures(Description& text) {
  const Row& line = text.line;
  if (line[fbayjamb] != 0) text.add(text.say(kJamb, comtofraction(line[fbayjamb])), kEndsLine);
  if (line[fproject] != 0) text.add(text.say(kProjection, comtofraction(line[fproject])), kEndsLine);
  if (line[fbaydegree] == 0) return;
  text.add(kFlankerAngle, str(line[fbaydegree], 2));
  if (text.is(Wording::Plant)) text.append("\r");
}

void glassShelf(Description& text) {
  const Row& line = text.line;
  if (!line[fshelf] || line[fhorshelf] <= 0 || line[fvershelf] <= 0) return;
  text.add(kGlassShelf, comtofraction(line[fhorshelf]), comtofraction(line[fvershelf]));
}

void shapeLegs(Description& text) {
  if (!text.modelClassBeginsWith("SPECIAL")) return;
  if (text.unit[fhorshelf] > 0) text.add(kBase, comtofraction(text.unit[fhorshelf]));
  if (text.unit[fvershelf] > 0) text.add(kShortLeg, comtofraction(text.unit[fvershelf]));
}

void brickMold(Description& text) {
  if (!text.unit[fbrickmold]) return;
  text.add(kBrickMold, text.is(Wording::Plant) ? text.unit.padded(fbrickclr) : trim(text.unit[fbrickclr]));
}

void woodBuck(Description& text) {
  const Phrase* buck = phraseOf(kWoodBucks, text.unit[fwoodbuck]);
  if (buck) text.add(*buck, kes1b(text.unit[fwbdepth]).text(2));
}

void bentFlatTrim(Description& text) {
  const std::string pieces = text.line[fflattrim];
  if (occursIn(pieces, "12345")) text.add(kBentFlatTrim, pieces);
}

void reinforcement(Description& text) {
  const bool uBrace = hasUBrace(text);
  if (!uBrace || text.is(Wording::Sentence)) {
    if (text.isLine() || !text.isOnScreen()) foam(text);
    text.add(kStiffeners, text.unit[fmfstiff]);
  }
  if (!uBrace) return;
  text.add(kUBrace);
  if (text.isOnScreen()) text.add("   Stiffener / Foam Filled");
}

void lSupport(Description& text) {
  if (!needsLSupport(text)) return;
  const Row& line = text.line;
  const bool standsOnSill = text.isLine() ? text.isOneUnit() || line[forient] == "S" : isBottomUnit(text);
  if (standsOnSill) {
    const Decimal width = text.unit[fhormfsize];
    if (width > kWidestUnsupportedSill) text.add("L-Support " + width.text(4) + "\"");
  } else if (text.isLine() && line[forient] == "O") {
    text.add("L-Support Unit #" + str(line[fnumunits], 1));
  }
}

}  // namespace rvde::option_text
