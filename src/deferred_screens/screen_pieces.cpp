/*
 * Writes the rows of `kxwds`, one for each screen piece of a line or unit, and keeps them in step
 * with the order. The rows wanted are the line's quantity times the pieces per window, and a row's
 * place in that run tells which window and sash it stands for. addkxwdsrecord appends rows from a
 * given place on; verifykxwdsrecord refreshes the existing ones by position, then has the missing
 * tail appended or removes the surplus one. New rows are filled from the source as it is, while
 * checked rows mostly keep what they hold where the source is blank. Nothing here commits the
 * rows; that is left to the callers.
 */
#include "deferred_screens/screen_pieces.h"

#include <fmt/core.h>

#include <vector>

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/session.h"

namespace rvde {
namespace {

namespace w = kxwds;

/// Which piece of which window a row stands for; both count from 1.
struct PieceNumber {
  int window = 1;
  int piece = 1;
  // Pieces in one window, not in the whole line.
  int count = 1;
};

// With 2 pieces per window, index 5 is piece 1 of window 3: (5 - 1) / 2 + 1 = 3 and (5 - 1) % 2 +
// 1 = 1. `count` must be above zero; both callers make sure of it before they get here.
PieceNumber pieceNumber(int index, int count) {
  return {.window = (index - 1) / count + 1, .piece = (index - 1) % count + 1, .count = count};
}

/// One character each, so 10 or more shows as "*".
std::string digitOrStar(int number) {
  return number >= 10 ? "*" : std::to_string(number);
}

std::string displayModel(const ScreenSource& source) {
  return source.line[ftbar] ? source.line[fmodelno] : source.unit[fmodelno];
}

// 0 stands for a single window; pieceItemNumber and modelUnitText then leave the unit out.
int unitNumber(const ScreenSource& source) {
  return source.isUnit ? source.unit[funitno] : 0;
}

std::string modelUnitText(std::string_view model, int unit, const PieceNumber& piece) {
  std::string text = trim(model);
  if (unit > 0) text += "(" + digitOrStar(unit) + ")";
  if (piece.count > 1) text += " (" + digitOrStar(piece.piece) + "of" + digitOrStar(piece.count) + ")";
  return text;
}

std::string productType(std::string_view model) {
  return isDoorModel(model) ? "DOOR" : "WIND";
}

/// A sliding door of two panels has its screens handed by panel, whatever the unit says.
std::string pieceHanding(const Row& unit, const PieceNumber& piece) {
  const std::string model = unit[fmodelno];
  if (isDoorModel(model) && charsAt(model, 3, 2) == "42" && piece.count == 2) {
    return piece.piece == 1 ? "L" : "R";
  }
  // Empty means no handing by panel; the callers then use the unit's own fventopn.
  return "";
}

// The screens' own zip comes first, then the order's ship-to zip, then the dealer's.
std::string deliveryZip(const ScreenSource& source) {
  if (!trim(source.header[fsczip]).empty()) return trim(source.header[fsczip]);
  if (!trim(source.header[fszip]).empty()) return trim(source.header[fszip]);
  return source.dealerZip;
}

Decimal itemNumberOf(const ScreenSource& source) {
  return pieceItemNumber(source.line[fitemno], unitNumber(source));
}

// The handling code decides the source of the dates. "D" takes the screens' own dates; "B" and "N"
// take the window's and repeat two of them in the screen fields; with any other code the window's
// dates are used and those screen fields and the route stay blank.
void copyDatesOnCreation(Row& piece, const ScreenSource& source) {
  const Row& header = source.header;
  const std::string handling = trim(header[fspecscrn]);
  const bool deferred = handling == "D";
  const bool withWindows = handling == "B" || handling == "N";
  piece.set(w::fpaintdate, deferred ? header[fscpaint] : header[fpaintdate]);
  piece.set(w::fcompldate, deferred ? header[fsccompl] : header[fcompldate]);
  piece.set(w::fsceshp, deferred ? header[fsceshp] : header[feshpdate]);
  piece.set(w::fsccompl, withWindows ? header[fcompldate] : Date{});
  piece.set(w::fscpaint, withWindows ? header[fpaintdate] : Date{});
  std::string route;
  // A deferred piece falls back to the window's route, whereas a piece with "B" or "N" takes the
  // screen route even when it is blank.
  if (deferred) route = !trim(header[fscdistrib]).empty() ? header[fscdistrib] : header[fdistrib];
  if (withWindows) route = header[fscdistrib];
  piece.set(w::fscdistrib, route);
  piece.set(w::fscaddr, deferred ? header[fscaddr] : "");
  piece.set(w::fsccity, deferred ? header[fsccity] : "");
  piece.set(w::fscstate, deferred ? header[fscstate] : "");
  piece.set(w::fscpocnote, deferred ? header[fscpocnote] : "");
  piece.set(w::fsccustreq, header[fsccustreq]);
  piece.set(w::fsczip, deliveryZip(source));
}

void classifyPiece(Row& piece, const ScreenSource& source, PieceMode mode) {
  const std::string model = source.unit[fmodelno];
  const std::string screen = source.unit[fscreen];
  piece.set(w::fscreentyp, screenTypeOf(source.session, source.line, source.unit, mode));
  piece.set(w::fscreenbar, screenBarOf(model, screen, mode));
  piece.set(w::fmeshtype, meshTypeOf(model, screen, mode));
}

void writeNewPiece(Row& piece, const ScreenSource& source, const PieceNumber& number) {
  const Row& unit = source.unit;
  const std::string model = unit[fmodelno];
  const Decimal item = itemNumberOf(source);
  piece.set(w::fcheckbox, false);
  piece.set(w::fprodtype, productType(model));
  piece.set(w::fdealerno, trim(source.header[fdealerno]));
  piece.set(w::fwkorderno, trim(unit[fwkorderno]));
  piece.set(w::funitno, unitNumber(source));
  piece.set(w::fitemno, item);
  piece.set(w::fwkoitm, pieceKey(unit[fwkorderno], item, source.header[fspecscrn], PieceMode::Create));
  piece.set(w::fmodelno, model);
  piece.set(w::fmodelunit, modelUnitText(displayModel(source), unitNumber(source), number));
  piece.set(w::fhormfsize, unit[fhormfsize]);
  piece.set(w::fvermfsize, unit[fvermfsize]);
  piece.set(w::fserialno, unit[fserialno]);
  piece.set(w::fserialno2, source.line[fserialno]);
  piece.set(w::fscreen, unit[fscreen]);
  piece.set(w::fscreensiz, unit[fscreensiz]);
  piece.set(w::fhorscrn, unit[fhorscrn]);
  piece.set(w::fverscrn, unit[fverscrn]);
  const std::string handing = pieceHanding(unit, number);
  piece.set(w::fventopn, !handing.empty() ? handing : unit[fventopn]);
  // A row is one physical piece; the line's quantity shows in the number of rows.
  piece.set(w::fqty, 1);
  piece.set(w::fscreencnt, 1);
  piece.set(w::fspecscrn, source.header[fspecscrn]);
  copyDatesOnCreation(piece, source);
  piece.set(w::fscreenclr, comdeterminescreencolor(unit));
  classifyPiece(piece, source, PieceMode::Create);
  piece.set(w::fuscrnroll, isDoorModel(model) && unit[fuscrnroll]);
  piece.set(w::fscreendim, screenDimension(unit[fhorscrn], unit[fverscrn]));
  // Built from the piece itself, so it must come after the colour, frame, mesh, rollers and
  // handing have been set.
  piece.set(w::fscrndesc, screenDescription(piece));
  // The other production, purchase and shipping fields stay blank; these three are written as 0 and false.
  piece.set(w::fedireord, 0);
  piece.set(w::fshipincl, false);
  piece.set(w::fshiplist, false);
}

/// Texts that are replaced only by a value, and then only when it differs.
void replace(Row& piece, const TextField& field, std::string_view value, bool upperCase = false) {
  const std::string wanted = upperCase ? upper(trim(value)) : trim(value);
  if (wanted.empty()) return;
  const std::string stored = trim(piece[field]);
  const bool same = upperCase ? sameTextAnyCase(stored, wanted) : sameText(stored, wanted);
  // The second test fills an empty field whatever the comparison answers.
  if (!same || stored.empty()) piece.set(field, wanted);
}

// Zero counts as no value, so a size once stored is not cleared when the source loses its own.
void replaceSize(Row& piece, const NumberField& field, Decimal value) {
  if (value > 0 && piece[field] != value) piece.set(field, value);
}

void verifyIdentity(Row& piece, const ScreenSource& source, const PieceNumber& number) {
  const Row& unit = source.unit;
  const Decimal item = itemNumberOf(source);
  replace(piece, w::fprodtype, productType(unit[fmodelno]));
  replace(piece, w::fdealerno, source.header[fdealerno]);
  // Corrects a number that is already there; a piece without one stays without.
  if (piece[w::fitemno] > 0 && piece[w::fitemno] != item) piece.set(w::fitemno, item);
  // The Verify form is shorter than the one written on creation, so the first check of a new piece
  // can change its key although nothing in the order has changed.
  replace(piece, w::fwkoitm,
          pieceKey(piece[w::fwkorderno], item, source.header[fspecscrn], PieceMode::Verify));
  replace(piece, w::fmodelno, displayModel(source), true);
  if (piece[w::funitno] != unitNumber(source)) piece.set(w::funitno, unitNumber(source));
  replace(piece, w::fmodelunit, modelUnitText(upper(unit[fmodelno]), unitNumber(source), number), true);
  piece.set(w::fqty, 1);
  piece.set(w::fscreencnt, 1);
  replace(piece, w::fserialno, unit[fserialno]);
  replace(piece, w::fserialno2, source.line[fserialno]);
}

void verifyScreen(Row& piece, const ScreenSource& source, const PieceNumber& number) {
  const Row& unit = source.unit;
  const std::string model = unit[fmodelno];
  replaceSize(piece, w::fhormfsize, unit[fhormfsize]);
  replaceSize(piece, w::fvermfsize, unit[fvermfsize]);
  replaceSize(piece, w::fhorscrn, unit[fhorscrn]);
  replaceSize(piece, w::fverscrn, unit[fverscrn]);
  const std::string handing = pieceHanding(unit, number);
  replace(piece, w::fventopn, !handing.empty() ? handing : unit[fventopn]);
  replace(piece, w::fscreen, unit[fscreen], true);
  replace(piece, w::fscreensiz, unit[fscreensiz], true);
  replace(piece, w::fscreenclr, comdeterminescreencolor(unit), true);
  // Set outright, so the type can become empty on a check. Frame and mesh go through replace,
  // where an empty answer leaves the old value.
  piece.set(w::fscreentyp, screenTypeOf(source.session, source.line, unit, PieceMode::Verify));
  replace(piece, w::fscreenbar, screenBarOf(model, unit[fscreen], PieceMode::Verify));
  replace(piece, w::fmeshtype, meshTypeOf(model, unit[fscreen], PieceMode::Verify));
  const bool rollers = isDoorModel(model) && unit[fuscrnroll];
  if (piece[w::fuscrnroll] != rollers) piece.set(w::fuscrnroll, rollers);

  // Read back from the piece after the update above: when the unit's screen code is blank, the
  // code stored earlier decides whether size text and description are rebuilt.
  const std::string screen = trim(piece[w::fscreen]);
  if (screen != "N" && piece[w::fhorscrn] > 0 && piece[w::fverscrn] > 0)
    piece.set(w::fscreendim, screenDimension(piece[w::fhorscrn], piece[w::fverscrn]));
  if (!screen.empty() && screen != "N") piece.set(w::fscrndesc, screenDescription(piece));
}

void verifyDelivery(Row& piece, const ScreenSource& source) {
  const Row& header = source.header;
  const std::string handling = trim(header[fspecscrn]);
  replace(piece, w::fspecscrn, handling, true);
  // Acts only when the header has no screen route: deferred pieces then take the window's route,
  // and "B" or "N" pieces lose theirs.
  if (trim(header[fscdistrib]).empty()) {
    if (handling == "D") piece.set(w::fscdistrib, header[fdistrib]);
    if (handling == "B" || handling == "N") piece.set(w::fscdistrib, "");
  }
  // Compared directly and not through replace, so a date blanked on the header is blanked on the
  // piece as well.
  if (piece[w::fsccustreq] != header[fsccustreq]) piece.set(w::fsccustreq, header[fsccustreq]);
  replace(piece, w::fscaddr, header[fscaddr], true);
  replace(piece, w::fsccity, header[fsccity], true);
  replace(piece, w::fscstate, header[fscstate], true);
  replace(piece, w::fsczip, header[fsczip], true);
  replace(piece, w::fscpocnote, header[fscpocnote], true);
}

bool hasLeftThePlant(const Row& piece) {
  return !piece[w::fshipdate].isBlank() || !trim(piece[w::finvno]).empty();
}

// Three windows with two operating sashes give 6. A quantity below zero gives a negative result,
// which verifykxwdsrecord has to allow for.
int expectedPieces(const ScreenSource& source) {
  return source.line[fqty] * piecesPerWindow(source.unit);
}

}  // namespace

int piecesPerWindow(const Row& unit) {
  // Characters 2 to 4 of the model decide; these models get one screen however many sashes
  // operate.
  if (sameAsOneOf(charsAt(unit[fmodelno], 2, 3), {"622", "722"})) return 1;
  return std::max(unit[foperate], 0);
}

Decimal pieceItemNumber(int lineItem, int unitNumber) {
  if (unitNumber <= 0) return lineItem;
  return val(fmt::format("{}.{}", lineItem, unitNumber));
}

// For order "12345", item 3.1 and handling "D", a new piece gets "12345.3.10-DS" and a checked one
// "12345.3.1-DS".
std::string pieceKey(std::string_view orderNumber, Decimal itemNumber, std::string_view handling,
                     PieceMode mode) {
  const int width = mode == PieceMode::Create ? 6 : 3;
  const int decimals = mode == PieceMode::Create ? 2 : 1;
  // Mends: written as asterisks, every item too long for its places would carry the same key, so the pieces
  // of different lines of the order would show and route as one item.
  const std::string item = fittedNumber(itemNumber, width, decimals).value_or(trimmedStr(itemNumber, 10, 0));
  const std::string code = trim(handling);
  // Any code other than "B" or "D", a blank one included, ends in "-NO".
  const std::string suffix = code == "B" ? "-BX" : code == "D" ? "-DS" : "-NO";
  return trim(orderNumber) + "." + trim(item) + suffix;
}

void addkxwdsrecord(Table& screens, const ScreenSource& source, int from) {
  const int count = piecesPerWindow(source.unit);
  // Also keeps pieceNumber from dividing by zero.
  if (count <= 0) return;
  // With 3 windows of 2 pieces and `from` at 5, rows 5 and 6 are added, both for window 3. A
  // `from` past the last piece adds nothing.
  for (int index = from; index <= expectedPieces(source); ++index) {
    Row piece = screens.append();
    writeNewPiece(piece, source, pieceNumber(index, count));
  }
}

// Rows are matched to pieces by their position in `found`, not by anything they hold, so the order
// in which the caller finds them decides which window and panel each becomes.
void verifykxwdsrecord(Table& screens, const ScreenSource& source, const Rows& found) {
  const int count = piecesPerWindow(source.unit);
  const int expected = expectedPieces(source);
  std::vector<Row> rows = found.toVector();
  int index = 0;
  for (Row& piece : rows) {
    // Surplus rows are not refreshed; the last loop decides whether they go. With no pieces per
    // window this also stops before pieceNumber is called.
    if (++index > expected) break;
    const PieceNumber number = pieceNumber(index, count);
    verifyIdentity(piece, source, number);
    verifyScreen(piece, source, number);
    verifyDelivery(piece, source);
  }
  const int present = static_cast<int>(rows.size());
  if (present < expected) addkxwdsrecord(screens, source, present + 1);
  // With 6 rows and 4 expected, the sixth and then the fifth are removed. The lower bound of 0
  // keeps a negative expectation from running past the start of the list.
  for (int last = present - 1; last >= std::max(expected, 0); --last) {
    // Stops at the first piece that has shipped or been invoiced, so surplus rows before it stay
    // too, and the numbering keeps no gap.
    if (hasLeftThePlant(rows[last])) break;
    rows[last].remove();
  }
}

}  // namespace rvde
