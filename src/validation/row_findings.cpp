/*
 * Examines a line or a unit and notes what the user must be told. The rules either add to the
 * `OrderFindings` that the rows of an order share, which `qa_check` shows afterwards, or, for
 * ventilators and sound glass, show a message at once. They leave the row as it is, except that
 * `soundGlassOfLine` can clear a lite's override and set the line's glass strength.
 */
#include <fmt/core.h>

#include "geometry/lites.h"
#include "platform/base/number_text.h"
#include "platform/base/prompts.h"
#include "schema/finish_codes.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/session.h"
#include "validation/row_rules.h"

namespace rvde {
namespace {

/// The series that can be mulled to one another, by the first two characters of their models.
constexpr std::string_view kMullFamilies[] = {
    "10,11,12,13,OM", "20,21,22,23,PM", "30,31,32,33,NM", "34,35,RM",
    "40,41,42,43,CM", "44,45,AM",       "46,47,DM",       "28,38,48,58,68,SM",
};

/// Sound glass is not made in a strength above this.
constexpr int kStrongestSoundPane = 39;

// 1121 and 1010 are both in the first family and pass; 1121 and 3010 are not and give true. A
// first model that is in none of the families gives false, whatever the second is.
bool areOfOtherFamilies(const Row& first, const Row& second) {
  for (const std::string_view family : kMullFamilies) {
    if (codeIn(left(first[fmodelno], 2), family) && !codeIn(left(second[fmodelno], 2), family)) return true;
  }
  return false;
}

std::string strengthOfPane(std::string_view spec) {
  // The strength is two characters long. It is read from the third position when the text starts
  // with "T", and otherwise from the first.
  return charsAt(spec, beginsWith(spec, "T") ? 3 : 1, 2);
}

bool hasSoundGlass(const Row& row, Lite lite) {
  // The value of `lite` doubles as the least number of lites that the row must have, so a row with
  // fewer never counts as having sound glass there.
  return row[fglass] >= static_cast<int>(lite) && row[fieldsOf(lite).override] == "TS";
}

/// The lites whose panes cannot be sound glass, as the message names them.
std::vector<std::string> unfitSoundGlass(const Row& row,
                                         bool (*isWrongInnerPane)(const std::string& strength)) {
  std::vector<std::string> parts;
  for (const Lite lite : {Lite::Fixed, Lite::Vent}) {
    if (!hasSoundGlass(row, lite)) continue;
    // The limit of 39 is for the outer pane. The inner pane goes by the caller's test, which
    // differs between lines and units.
    if (val(strengthOfPane(row[fieldsOf(lite).outerPane])) > kStrongestSoundPane ||
        isWrongInnerPane(strengthOfPane(row[fieldsOf(lite).innerPane]))) {
      parts.push_back(lite == Lite::Fixed ? " Fixed Glass" : " Vent Glass");
    }
  }
  return parts;
}

void tellOfSoundGlass(const CheckedRow& checked, const std::vector<std::string>& parts) {
  checked.order.session().prompts().tell(
      "Sound Glass",
      fmt::format("Line {}{}     Model {}\r\rSound Glass was selected, however because of the glass size it "
                  "cannot be applied in this application.\r\rThe added price for sound glass has also been "
                  "adjusted and the required minimum glass strength has been used for the {}.",
                  checked.item(),
                  checked.isSubUnit() ? fmt::format("     Unit {}", checked.row[funitno]) : "",
                  checked.model(), join(parts, " and ")));
}

}  // namespace

std::string CheckedRow::model() const {
  return trim(row[fmodelno]);
}

std::string CheckedRow::item() const {
  return std::to_string(line[fitemno]);
}

/// The lock colour "CO" is that of the frame.
void finding::lockColour(const CheckedRow& checked) {
  const std::string frame = trim(checked.row[fcolor]);
  const std::string lock = checked.row[flckclr];
  if (isBlank(lock)) return;
  // "CO" fits either kind of frame. A "BW" frame with an "AD" lock is a mismatch, and with a "WH"
  // lock it is not.
  const bool missesWhite = occursIn(frame, "bW,BW,mW") && !codeIn(lock, "CO,WH");
  const bool missesAdobe = occursIn(frame, "bA,BA,mA") && !codeIn(lock, "CO,AD");
  checked.findings.lockColourMismatch |= missesWhite || missesAdobe;
}

void finding::dualGlaze(const CheckedRow& checked) {
  if (beginsWithOneOf(checked.model(), {"60", "61", "62", "63"}) && checked.row[fig_lites] != 3) {
    checked.findings.dualGlazed.push_back(checked.item());
  }
}

void finding::ventilatorOnTbarLine(const CheckedRow& checked) {
  if (!checked.row[ftbar] || !checked.row[fvntl]) return;
  const Session& session = checked.order.session();
  const std::string model = "\"" + checked.model() + "\".\r\r";
  session.prompts().tell(
      "Fresh Air Vents",
      session.database().gplantdatabase
          ? "Fresh Air Vent has been selected on the parent model " + model +
                "Please contact the customer and verify which child model should get the Fresh Air Vent, and "
                "then adjust this item accordingly."
          : "You have selected Fresh Air Vents on the Parent Model " + model +
                "Please select one of the sub-models to receive the Fresh Air Vent.");
}

void finding::addMullReferences(const CheckedRow& checked) {
  const Row& mull = checked.row;
  if (!containsAnyCase(mull[fmodelno], "ADDMULL")) return;

  // Mends: a serial looked up among every order's lines would let a mull that names the lines of another
  // order (the one this was copied from) pass as joining two of this order's; only this order's lines count.
  const auto lineNamedBy = [&](const TextField& serial) {
    // A serial that is not in this order gives an empty row, so the comparisons below need no
    // separate case for it.
    return checked.order.line(trim(mull[serial])).value_or(Row(mull.layout()));
  };
  const auto record = [&](std::string_view fault) {
    checked.findings.addMullFaults += fmt::format("Item # {}: {}\r", checked.item(), fault);
  };
  const Row first = lineNamedBy(fglselecb1);
  const Row second = lineNamedBy(fglselecb2);
  if (areOfOtherFamilies(first, second)) {
    record(
        "Two incompatable models have been selected to be mulled together, or an invalid Line Item # has "
        "been selected.");
  }
  // The checks do not exclude one another: one mull can add up to three faults to the text.
  if (first[fitemno] <= 0 || second[fitemno] <= 0) {
    record("One or more ADDMULL referenced Line Item Numbers appear to be invalid.");
  }
  // With "O" the two lines must agree in `fhormfsize`, and with "S" in `fvermfsize`; 36 against
  // 36.5 is a fault. The test below skips other orientations.
  const NumberField& sharedSide = mull[forient] == "O" ? fhormfsize : fvermfsize;
  if (sameAsOneOf(mull[forient], {"O", "S"}) && first[sharedSide] != second[sharedSide]) {
    record("The selected models to be mulled do not have common net sizes.");
  }
}

void finding::zeroAmount(const CheckedRow& checked) {
  const Row& line = checked.line;
  // The three are added before the test, so an item with no retail price but an upcharge of 25
  // counts as priced.
  if (line[fretail] + line[fupchgamt] + line[fnetaddon] <= 0)
    checked.findings.unpriced.push_back(checked.item());
}

void finding::missingR4Package(const CheckedRow& checked) {
  if (checked.order.dealerNumber() == "DRASKEL" && !codeIn(checked.line[fpackname], "R4")) {
    checked.findings.withoutR4.push_back(checked.item());
  }
}

void finding::missingPaintDate(const CheckedRow& checked) {
  const Session& session = checked.order.session();
  const Row& header = checked.order.header();
  if (!session.database().gplantdatabase || session.login().gauthority != "SUPER") return;
  // One of the two dates is enough, and it holds for every line, since both are on the header.
  if (!header[fpaintdate].isBlank() || !header[flpntdate].isBlank()) return;

  const FinishCodes finish = FinishCodes::of(checked.line);
  for (const std::string& side : {finish.outside, finish.inside}) {
    // The text runs together the entries that mean no paint. A side that occurs anywhere in it,
    // such as "NONE" or "--", is unpainted, and one painted side is enough to set the flag.
    checked.findings.paintedWithoutDate |= !occursInAnyCase(side, "  NNNENONE--");
  }
}

void finding::unfinishedGrid(const CheckedRow& checked) {
  const Row& row = checked.row;
  if (sameAsOneOf(row[fgrid], {"", "N"})) return;
  const int bars = row[fhorgrid1] + row[fvergrid1] + row[fhorgrid2] + row[fvergrid2];
  if (isBlank(row[fgridpattn]) || bars == 0 || isBlank(row[fsashgrid])) {
    checked.findings.withUnfinishedGrids.insert(checked.line[fitemno]);
  }
}

void finding::soundGlassOfLine(const CheckedRow& checked) {
  Row& line = checked.line;
  // Worked out before the loop below, because clearing an override makes `hasSoundGlass` false and
  // the message would then leave that lite out.
  const std::vector<std::string> parts =
      unfitSoundGlass(line, [](const std::string& inner) { return !codeIn(inner, "30,31"); });
  if (parts.empty()) return;

  for (const Lite lite : {Lite::Fixed, Lite::Vent}) {
    // A lite whose strength is 39 or less keeps its override, even when it is named in `parts`.
    if (!hasSoundGlass(line, lite) || val(line[fieldsOf(lite).strength]) <= kStrongestSoundPane) continue;
    line.set(fieldsOf(lite).override, "");
    if (lite == Lite::Fixed) line.set(fglstr, "22");
  }
  tellOfSoundGlass(checked, parts);
}

void finding::soundGlassOfUnit(const CheckedRow& checked) {
  const std::vector<std::string> parts =
      unfitSoundGlass(checked.row, [](const std::string& inner) { return val(inner) > 30; });
  if (!parts.empty()) tellOfSoundGlass(checked, parts);
}

}  // namespace rvde
