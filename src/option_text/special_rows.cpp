#include "option_text/special_rows.h"

#include <fmt/core.h>

#include "option_text/coating_items.h"
#include "option_text/finish_items.h"
#include "option_text/lite_phrases.h"
#include "option_text/remark_items.h"
#include "platform/base/number_text.h"
#include "schema/finish_codes.h"
#include "schema/model_kinds.h"
#include "schema/option_tables.h"
#include "session/session.h"

namespace rvde::option_text {
namespace {

constexpr Phrase kMullGap{"Add for Mull - {}\"", "Add for Mull {}\""};
constexpr Phrase kJambExtender{"Jamb Extender - {}'"};
constexpr Phrase kFlatTrim{"1.75\" Wide Flat Trim - {}'", "{} 1.75\" Wide x 12' Long Flat Trim - Qty = {}"};
constexpr Phrase kBoxAndHold{"Box and Hold Screens", "Box and Hold Screens'", kSame, "BOX and HOLD Screens"};
constexpr Phrase kBoxAndShip{"Box and Ship Screens", "Box and Ship Screens'", kSame, "BOX and SHIP Screens"};

constexpr std::string_view kMullGapNotice =
    "\r\r"
    "The mull gap for 3000 series windows has changed from .125 to .500 Effective Sept 2019\r\r"
    "Allow for an ADDMULL gap between the mulled items as shown below: (Click here for help)\r\r"
    "  1000 Series  1/2\"\r"
    "  3000 Series  1/2\"  **NEW**  Effective  Sept  2019\r"
    "  4000 Series  1/2\"\r\r"
    "The net size of each mulled item and the ADDMULL gap should equal the desired net size for your entire "
    "window opening.\r\r";

constexpr Term kDoorHinges[] = {{"1", {"Hinge Left"}}, {"2", {"Hinge Right"}}};
constexpr Term kDoorSwings[] = {{"1", {"In Swing"}}, {"2", {"Out Swing"}}};
constexpr Term kDoorJambs[] = {{"4.09", {"4-9/16\" inch Jamb"}}, {"6.09", {"6-9/16\" inch Jamb"}}};
constexpr Term kDoorBrickMolds[] = {{"PP", {"PlasPro Brick Mold"}}, {"MD", {"MDF Brick Mold"}}, {"", {""}}};

constexpr Term kScreenHandings[] = {
    {"R", {"Right"}},
    {"L", {"Left"}},
    {"1", {"Center - Slides Left"}},
    {"2", {"Center - Slides Right"}},
};

constexpr Term kCharges[] = {
    {"INSTALL", {"Install Charge"}},
    {"LABOR", {"Labor Charge"}},
    {"MATERIAL", {"Material Charge"}},
    {"SURCHARGE", {"Delivery SurCharge"}},
    {"DEFSCN", {.document = "Defscn Charge", .sentence = ""}},
};

/// The plant's text and the summary keep a place for the comment even when there is none.
void closingComment(Description& text) {
  if (text.is(Wording::Plant) || text.is(Wording::Summary)) {
    text.addEvenIfBlank(trim(text.unit[fcomment]));
  } else {
    comment(text);
  }
}

void itemWithComment(Description& text, const std::string& item) {
  text.clear();
  if (text.is(Wording::Plant)) {
    text.append(item + " - ");
  } else {
    text.add(item);
  }
  closingComment(text);
}

void viewpointHeading(Description& text) {
  const bool follows = text.wraps() && !text.empty();
  text.append(follows ? " \r, " : " \r");
  text.append("From Outside Looking In:");
  text.append(text.wraps() ? "\r" : "\r\r");
}

/// An ADDMULL row keeps the two item numbers in its sash sizes, and their models in its glass descriptions.
void mullBetweenItems(Description& text) {
  const Row& mull = text.unit;
  const bool overUnder = mull[forient] == "O";
  const bool summary = text.is(Wording::Summary);
  if (summary) viewpointHeading(text);
  text.add(fmt::format("Add for Mull - Item #{} {} {} to Item #{} {} {}{}{}", mull[fhorsash2].text(0),
                       trim(mull[fgldesc1]), overUnder ? "Top" : "Left", mull[fversash2].text(0),
                       trim(mull[fgldesc2]), overUnder ? "Bottom" : "Right", summary ? "\r\r" : "",
                       overUnder ? "  (Over/Under)" : " (Side-by-Side)"));
  closingComment(text);
}

void addMull(Description& text) {
  const Row& mull = text.unit;
  if (mull[fhorsash2] != 0 && mull[fversash2] != 0 && !isBlank(mull[fgldesc1]) && !isBlank(mull[fgldesc2])) {
    mullBetweenItems(text);
  } else if (!isBlank(mull[fcomment])) {
    itemWithComment(text, text.say(kMullGap, mull[fspcsize].text(4)));
  }
}

void flatTrimPieces(Description& text) {
  const Decimal length = text.unit[fhormfsize];
  if (text.is(Wording::Plant)) {
    text.add(kFlatTrim, text.unit[fcolor] == "AD" ? "Adobe" : "White", length.text(0));
  } else {
    itemWithComment(text, text.say(kFlatTrim, length.text(4)));
  }
}

void looseLite(Description& text) {
  const LitePhrases lite = litePhrases(text, Lite::Fixed);
  text.add(lite.glass);
  text.add(lite.tempering);
  if (!isBlank(text.unit[fglstr])) text.add(thicknessOf(text.unit, Lite::Fixed) + "mm");
  if (text.isOnScreen()) {
    text.add(singleCoating(text, Lite::Fixed));
  } else {
    coating(text);
  }
  if (!text.is(Wording::Document)) return;
  quoteComment(text);
  comment(text);
}

/// The kinds of colour are letters whose case counts: a kind "v" is not a frame colour.
void doorColour(Description& text, const std::string& code, std::string_view unnamedKinds,
                std::string_view side) {
  const std::optional<Row> colour = text.session.reference(rvcolors::table).find(rvcolors::FCOLOR, code);
  if (!colour || occursIn(firstChars((*colour)[rvcolors::fcolortype], 1), unnamedKinds)) return;
  text.add(fmt::format("{} {}", properCase(trim((*colour)[rvcolors::fdesc])), side), kEndsLine);
}

/// A short lite code names the first lite, in code order, whose code begins with it.
void doorLite(Description& text) {
  const std::string code = upper(trim(text.unit[fglselect1]));
  if (code.empty()) return;
  const Table& lites = text.session.reference(rvdoorlite::table);
  const std::optional<Row> lite = lites.findBeginning(rvdoorlite::FLITEMODNO, code);
  if (lite) text.add(properCase(trim((*lite)[rvdoorlite::flitename])) + " Lite", kEndsLine);
}

/// The sentence knows a charge by any part number that begins with its code, the other texts by the code
/// alone.
// Settles: the sentence tests the part number for equality with each charge's code, which compares only as
// far as the code reaches, and does not search it as a piece of a list; so "MATERIALS" is a material charge
// and "ALL" (a piece of INSTALL) no charge at all.
std::string chargeOf(const Description& text, std::string_view partNumber) {
  if (!text.is(Wording::Sentence)) return text.say(kCharges, partNumber);
  for (const Term& term : kCharges) {
    if (beginsWith(partNumber, term.code)) return text.say(term.phrase);
  }
  return "";
}

}  // namespace

SpecialModel specialModelOf(const Row& unit, SpecialNames names) {
  // The mull add is known by its trimmed number in any letter case; the other special models too, unless
  // their names are to be taken as stored, when a "flattrim" is only found in the list of them (and so is a
  // "jambext", but for the plant).
  const std::string model = upper(trim(unit[fmodelno]));
  if (model == "ADDMULL") return SpecialModel::AddMull;
  const std::string named = names == SpecialNames::AnyCase ? model : trim(unit[fmodelno]);
  const std::string& jambName = names == SpecialNames::JambExtenderInAnyCase ? model : named;
  if (jambName == "JAMBEXT") return SpecialModel::JambExtender;
  if (named == "FLATTRIM") return SpecialModel::FlatTrim;
  if (named == "BX/HOLD") return SpecialModel::BoxAndHold;
  if (named == "BX/SHIP") return SpecialModel::BoxAndShip;
  if (occursIn(model, "JAMBEXT FLATTRIM") || occursIn(model, "BX/HOLD BX/SHIP")) {
    return SpecialModel::PartOfAName;
  }
  return occursIn(model, "LITE") ? SpecialModel::LooseLite : SpecialModel::None;
}

void describeSpecialModel(Description& text, SpecialModel model) {
  using enum SpecialModel;
  if (model == LooseLite) return looseLite(text);

  if (text.is(Wording::Sentence)) text.clear();
  if (model == AddMull) addMull(text);
  if (model == JambExtender) itemWithComment(text, text.say(kJambExtender, text.unit[fhormfsize].text(4)));
  if (model == FlatTrim) flatTrimPieces(text);
  if (model == BoxAndHold) itemWithComment(text, text.say(kBoxAndHold));
  if (model == BoxAndShip) itemWithComment(text, text.say(kBoxAndShip));

  if (text.is(Wording::Document) || text.is(Wording::Summary)) quoteComment(text);
  if (text.is(Wording::Document) && model == AddMull) text.append(kMullGapNotice);
}

// Mends: a door that is a unit of a mulled line would be worded with that line's decor, lite and comments,
// and take the line's arrangement code for its hinge, losing the unit's own hinge side; each door reads its
// own row.
void describeHingedDoor(Description& text) {
  const Row& door = text.unit;
  if (!hasNoPaintCodes(door)) {
    doorColour(text, outsidePaintOf(door), "VTW", "Exterior");
    doorColour(text, insidePaintOf(door), "V", "Interior");
  }
  doorLite(text);
  text.add(text.say(kDoorHinges, door[forientn]), kEndsLine);
  text.add(text.say(kDoorSwings, std::to_string(door[foperate])), kEndsLine);
  text.add(text.say(kDoorJambs, text.line[fbayjamb].text(2)), kEndsLine);

  const Phrase* brickMold = phraseOf(kDoorBrickMolds, door[fbrickclr]);
  text.add(brickMold ? text.say(*brickMold) : "Standard Brick Mold", kEndsLine);
  text.add(trim(door[fcomment]), kEndsLine);
  quoteComment(text);
}

void describeScreenPart(Description& text) {
  const Row& screen = text.unit;
  if (trim(screen[fpartno]) != "SCRN") return;
  text.add("Screen Type " + trim(screen[fscreentyp]));
  text.add("Color " + trim(screen[fscreenclr]));
  text.add(screen[fscreensiz] == "F" ? "Fit Full" : "Fit Half");
  text.add("Bar " + trim(screen[fscreenbar]));
  if (!isBlank(screen[fscreenhnd])) text.add("Handing " + text.say(kScreenHandings, screen[fscreenhnd]));
  if (screen[fuscrnroll]) text.add("Upgraded Rollers");
  text.add("Mesh " + trim(screen[fmeshtype]));
}

void describeCharge(Description& text) {
  const Row& charge = text.unit;
  std::vector<std::string> pieces = {chargeOf(text, upper(trim(charge[fpartno])))};
  if (pieces.front().empty()) return;
  if (!isBlank(charge[fdescript])) pieces.push_back(trim(charge[fdescript]));
  pieces.emplace_back(charge[ftaxable] == -1 ? "Taxable" : "Non-Taxable");

  if (text.is(Wording::Sentence)) return text.add(join(pieces, " - "));
  for (const std::string& piece : pieces) text.add(piece);
}

}  // namespace rvde::option_text
