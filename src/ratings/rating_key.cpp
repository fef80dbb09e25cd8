/*
 * Turns the glazing of one lite into the text under which the rating table lists it. The
 * constructor settles the model, pane specs, glass type, strength and coating, with later steps
 * overriding earlier ones. Each call for a key then sorts the panes into thickness classes and
 * joins the parts in a fixed order. Since the table is searched by the beginning of the key, the
 * width and position of every part matter.
 */
#include "ratings/rating_key.h"

#include <fmt/core.h>

#include "geometry/frame_stiffener.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "ratings/stock_substitute.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/session.h"

namespace rvde {
namespace {

/// Glass with a coating on the room side, and the two tints.
constexpr std::string_view kRoomSideCoated = "81,84,85,87";
constexpr std::string_view kTints = "SG,SC";

struct PackageCoating {
  std::string_view glassType;

  /// Of lite 1 and lite 2, under "P1N" and under "SS1".
  std::string_view p1n[2];
  std::string_view ss1[2];
};

// For glass 84 under "SS1", lite 1 gets "340 81" and lite 2 "180 81".
constexpr PackageCoating kPackageCoatings[] = {
    {"81", {"366 180 81", "366 180 81"}, {"180 81", "180 81"}},
    {"84", {"366 180 81", "340 180 81"}, {"340 81", "180 81"}},
    {"85", {"452 180 81", "452 180 81"}, {"452 81", "452 81"}},
    {"87", {"366 180 81", "366 180 81"}, {"270 81", "180 81"}},
};

// Sought by the first three characters of the line's own coating code.
constexpr std::pair<std::string_view, std::string_view> kTripleCoatings[] = {
    {"1CC", "180 CL CL"},  {"2CC", "270 CL CL"},  {"2C1", "270 CL 180"}, {"2C2", "270 CL 270"},
    {"BC1", "340 CL 180"}, {"1CP", "180 CL CL"},  {"3CC", "366 CL CL"},  {"3C1", "366 CL 180"},
    {"31I", "366 180 81"}, {"32C", "366 270 CL"}, {"3C2", "366 CL 270"}, {"2CP", "270 CL CL"},
    {"DCC", "452 CL CL"},  {"DC1", "452 CL 180"}, {"D1I", "452 180 81"}, {"D2C", "452 270 CL"},
    {"DC2", "452 CL 270"}, {"2CL", "270 CL LM"},
};

/// Codes with blanks between them, as three slots of five characters.
std::string slots(std::string_view codes) {
  // "340 81" becomes "340", two blanks, "81" and eight blanks, 15 characters in all.
  std::string filled;
  for (const std::string& code : words(codes)) filled += padRight(code, 5);
  return padRight(filled, 15);
}

// Brings the variants of a coating under one class, 240 under 340 too. An empty result, as for
// "SS1", means that no class applies, and coatings() then mostly puts the glass type in that slot.
std::string lowEClass(std::string_view lowE) {
  if (codeIn(lowE, "366 366N")) return "366";
  if (codeIn(lowE, "270 270N")) return "270";
  if (codeIn(lowE, "340 340N 240 240N")) return "340";
  if (codeIn(lowE, "452 452N")) return "452";
  return codeIn(lowE, "180") ? "180" : "";
}

// The strength replaces the thickness at the front of the spec, behind the "T-" where there is
// one; the rest of the spec is kept.
std::string withStrength(std::string_view spec, std::string_view strength) {
  if (beginsWith(spec, "T")) return fmt::format("T-{}{}", strength, restFrom(spec, 5));
  return fmt::format("{}{}", strength, restFrom(spec, 3));
}

/// Shapes, stock variants and doors of more panels are rated as their plain model.
std::string ratingModel(const Session& session, const std::string& number) {
  std::string model = number;
  if (const std::optional<Row> found = session.reference(kxwin::table).find(kxwin::FMODELNO, number)) {
    const std::string bare = trim(number);
    // Settles: the lookup's rule says the class "is" SPECIAL but the model numbers "exactly" 2121E and 3310T,
    // and the documents' start-up setting governs a text test that is not exact: it compares only as far as
    // "SPECIAL" reaches, so "SPECIALRT" is special too.
    if (beginsWith((*found)[kxwin::fclass], "SPECIAL") || sameAsOneOf(bare, {"2121E", "3310T"})) {
      // "2121E" is rated as "2121".
      model = left(bare, 4);
    } else if (bare == "3410FS") {
      model = "3411";
    }
  }
  // Padded before the replacement below, which needs the characters to be there, and because the
  // model fills the first 15 places of the key. A model "6832" becomes "6821".
  model = padRight(model, 15);
  if (occursIn(charsAt(model, 2, 3), "831 832 842 843")) model.replace(1, 3, "821");
  return model;
}

char gridLetter(std::string_view grid) {
  if (sameAsOneOf(grid, {"S", "P"})) return 'S';
  return sameAsOneOf(grid, {"F", "C"}) ? 'Y' : 'N';
}

}  // namespace

RatedLite::RatedLite(const Session& session, const Row& unit, Lite lite)
    : unit_(unit), lite_(lite), model_(ratingModel(session, unit[fmodelno])), lineLowE_(unit[flowe]) {
  const LiteFields& fields = fieldsOf(lite);
  specs_ = {unit[fields.outerPane], unit[fields.middlePane], unit[fields.innerPane]};
  glassType_ = unit[fields.glassType];
  strength_ = unit[fields.strength];
  // The line's coating wins over the lite's own. lineLowE_ is kept apart because the triple codes
  // are read from it alone.
  lowE_ = isBlank(lineLowE_) ? unit[fields.lowE] : lineLowE_;
  upgradeInnerPane();

  // Only the 6000 series has ratings of its own for 452.
  if (!beginsWith(unit[fmodelno], "6") && codeIn(lineLowE_, "452N")) {
    // This stands after upgradeInnerPane(), so the fixed specs here replace whatever inner pane
    // that call had set.
    lowE_ = lineLowE_ = "340";
    specs_ = {"39-340", "", "39-CL"};
  }
  // Last, so that glass type, strength and coating of a stock unit override all of the above. The
  // pane specs and lineLowE_ stay as they are.
  takeStockGlass(session);
}

// The panes must be classed first, since the test for clear glass compares their classes, and the
// glass type must be settled before coatings() reads it. A plain fixed lite of model 2121 with
// "CL" glass, 22 panes and foam "F" ends in "F", "F", "N" and the tail "22  N".
std::string RatedLite::key(std::string_view foam) {
  classifyPanes();
  if (isRatedAsClear()) glassType_ = "CL";
  return fmt::format("{}{}{}{}{}{}{}", model_, padRight(classes_.outer, 2), coatings(), trim(foam),
                     gasLetter(), gridLetter(unit_[fgrid]), paneTail());
}

/// A room-side coating and the sound upgrade both take a thicker inner pane. Lite 1 decides for both lites.
void RatedLite::upgradeInnerPane() {
  const auto upgrade = [this](std::string_view strength) {
    if (lite_ == Lite::Fixed || unit_[fglass] > 1) specs_.inner = withStrength(specs_.inner, strength);
  };
  const bool coated = codeIn(unit_[fglassty1], kRoomSideCoated);
  const bool sound = unit_[fglovride1] == "TS";

  if (unit_[fglstr] == "22" && (coated || containsAnyCase(unit_[fgldesc1], "VALTIS"))) {
    upgrade("31");
    // Without a strength, classifyPanes() classes a middle pane by its own spec, unless the stock
    // glass sets a strength again.
    strength_.clear();
  }
  if (unit_[fglstr] == "39" && sound && coated) {
    upgrade("39");
    strength_.clear();
  }
  // Lite 1 decides whether to upgrade, but the strength put on the pane is this lite's own.
  if (val(unit_[fglstr1]) > 39 && sound) upgrade(trim(unit_[fieldsOf(lite_).strength]));
}

void RatedLite::takeStockGlass(const Session& session) {
  const StockGlazing stock = comcheckigusub(session, unit_, lite_);
  if (!isBlank(stock.glassType)) glassType_ = stock.glassType;
  if (!isBlank(stock.strength)) strength_ = stock.strength;
  if (!isBlank(stock.lowE)) lowE_ = stock.lowE;
}

// The outer class comes first because the inner pane of tinted glass copies it. Where there is a
// middle spec and fig_lites is not 3, a strength that is not blank serves as the middle class
// itself.
void RatedLite::classifyPanes() {
  const bool tinted = codeIn(glassType_, kTints);
  classes_.outer = paneClass(specs_.outer);
  if (!tinted) classes_.middle = paneClass(specs_.middle, /*isMiddle=*/true);
  if (!isBlank(specs_.middle) && !isBlank(strength_) && unit_[fig_lites] != 3) {
    classes_.middle = trim(strength_);
  }
  classes_.inner = tinted ? classes_.outer : paneClass(specs_.inner);
}

// The pieces are sought anywhere in the spec and the first group that occurs wins, so the order of
// the tests counts: "39-340" passes the first two groups and gives "39". A spec that fits none
// gives an empty class.
std::string RatedLite::paneClass(std::string_view spec, bool isMiddle) const {
  const auto has = [spec](auto... pieces) { return (containsAnyCase(spec, pieces) || ...); };
  if (has("22", "28")) {
    const bool doorLite = !isMiddle && charsAt(model_, 2, 3) == "810";
    return codeIn(lowE_, "180") || doorLite ? "30" : "22";
  }
  if (has("DS", "1/8", "5/32", "30", "31")) return "30";
  if (contains(spec, "TS") || has("3/16", "39")) return "39";
  if (has("47")) return "47";
  return has("57") ? "57" : "";
}

// The tints SG and SC count for the fixed lite only. Their inner class equals the outer by
// construction, so only a coating of SS1 or P1N or a differing middle pane keeps them from being
// clear.
bool RatedLite::isRatedAsClear() const {
  const std::string_view types =
      lite_ == Lite::Fixed ? "42,CR,DF,GC,P5,RD,RN,SE,SR,SG,SC" : "42,CR,DF,GC,P5,RD,RN,SE,SR";
  return codeIn(glassType_, types) && !codeIn(lowE_, "SS1 P1N") && classes_.outer == classes_.inner &&
         (classes_.middle.empty() || classes_.middle == classes_.outer);
}

std::string RatedLite::coatings() const {
  const bool triple = unit_[fig_lites] == 3;
  const std::string coating = lowEClass(lowE_);
  if (codeIn(glassType_, kRoomSideCoated) && !triple) return padRight(padRight(coating, 5) + "81", 15);
  // Must come before the triple test: the glass types in kPackageCoatings get this far only when
  // fig_lites is 3.
  if (codeIn(lowE_, "P1N SS1")) return packageCoatings();
  if (triple) return tripleCoatings();

  // A two-letter code and three blanks fill one slot of five.
  const std::string glass = trim(glassType_) + "   ";
  const std::string emptySlot(5, ' ');
  if (codeIn(glassType_, kTints)) {
    return glass + (coating.empty() || coating == "452" ? glass : padRight(coating, 5)) + emptySlot;
  }
  if (codeIn(lowE_, "31N")) return slots("366 180");
  // For the fixed lite 452 counts as no coating, for the vent it stays. With "CL" glass, 340 gives
  // "340  CL" and no coating "CL   CL", each padded to 15.
  const bool uncoated = coating.empty() || (coating == "452" && lite_ == Lite::Fixed);
  return (uncoated ? glass : padRight(coating, 5)) + glass + emptySlot;
}

std::string RatedLite::packageCoatings() const {
  const int lite = lite_ == Lite::Fixed ? 0 : 1;
  for (const PackageCoating& entry : kPackageCoatings) {
    if (sameText(entry.glassType, glassType_)) {
      // The caller lets only P1N and SS1 through, so whatever is not P1N is SS1.
      return slots(beginsWith(lowE_, "P1N") ? entry.p1n[lite] : entry.ss1[lite]);
    }
  }
  return {};
}

std::string RatedLite::tripleCoatings() const {
  for (const auto& [code, panes] : kTripleCoatings) {
    if (firstChars(lineLowE_, 3) == code) return slots(panes);
  }
  return {};
}

// fargon is tested first and wins if both flags are set.
char RatedLite::gasLetter() const {
  if (unit_[fargon]) return 'T';
  if (unit_[fkargon]) return 'K';
  return lite_ == Lite::Vent && seriesIn("38") ? 'N' : 'F';
}

/// The middle and inner panes, and the stiffener.
std::string RatedLite::paneTail() const {
  // Each branch aims at five characters: two panes of two, or one and two blanks, then one for the
  // stiffener. The series tests come first, so they hold with or without a middle pane.
  const bool hasMiddle = !classes_.middle.empty();
  const std::string panes = hasMiddle ? classes_.middle + classes_.inner : classes_.inner + "  ";
  const std::string stiffener = trim(unit_[fmfstiff]);

  if (seriesIn("10,30,33,60,63")) return panes + "N";
  if (seriesIn("11,12,31,32,61,62")) return panes + stiffenerBySize();
  if (seriesIn("46,47")) return panes + (stiffener.empty() ? "G" : stiffener);
  if (hasMiddle) return panes + (stiffener.empty() ? "N" : stiffener);
  if (seriesIn("34,35") && lite_ == Lite::Vent) return std::string(5, ' ');
  // The unit's stiffener is not looked at here; an inner class of 22 gives "22  N".
  return padRight(classes_.inner, 4) + "N";
}

/// "F" is an older code for none, from when a tall slider or a wide hung window got its steel unasked.
std::string RatedLite::stiffenerBySize() const {
  const std::string stiffener = trim(unit_[fmfstiff]);
  if (stiffener != "F") return stiffener.empty() ? "N" : stiffener;
  const std::string model = unit_[fmodelno];
  // A size exactly at the limit still gives "N".
  const bool tallSlider =
      beginsWithOneOf(model, {"11", "31", "61"}) && unit_[fvermfsize] > kTallestSliderWithoutStiffener;
  const bool wideHung =
      beginsWithOneOf(model, {"12", "32", "62"}) && unit_[fhormfsize] > kWidestHungWithoutStiffener;
  return tallSlider || wideHung ? "S" : "N";
}

// The commas keep neighbouring codes apart: 10 and 30 run together would also match "03".
bool RatedLite::seriesIn(std::string_view list) const {
  return occursIn(firstChars(model_, 2), list);
}

}  // namespace rvde
