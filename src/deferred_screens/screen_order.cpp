/*
 * Works out when deferred screens are due and turns a window order into a separate order for its
 * screens. The window's header is copied, given its own number and ship-to, and stored in a
 * transaction of its own, because everything that follows refers to that number. After that, the
 * window's link, one accessory line per chosen piece and the pieces' links back are staged
 * together in a second transaction. A refused header therefore ends the work before the window or
 * a piece has been changed.
 */
#include "deferred_screens/screen_order.h"

#include <vector>

#include "platform/base/text.h"
#include "platform/tables/transaction.h"
#include "schema/kxdlr.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "session/commit.h"
#include "session/database.h"
#include "session/open_order.h"
#include "session/plant_switches.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr std::string_view kTitle = "Sreens Processing";  // as the plant has always read it

// Looks at the weekday alone, so a public holiday on a Tuesday still counts as a working day.
bool isWorkingDay(Date date) {
  return date.weekday() != Weekday::Saturday && date.weekday() != Weekday::Sunday;
}

// The copy starts with all the window header's values, and a field not set here keeps them. A
// header field that must not carry over to screen orders has to be reset in this function.
void setScreenOrderFields(Row& copy, const Row& window, const std::string& number, ScreenOrderKind kind,
                          const Session& session) {
  const std::string plant = session.database().gplantcode;
  // The clock is read once so that the order's date and time belong to the same instant, even
  // around midnight.
  const DateTime now = session.clock().now();
  const bool deferred = kind == ScreenOrderKind::Deferred;
  copy.set(fwkorderno, number);
  // On the copy these name the window order. The window's own fdsorderno is later set to the new
  // number, so the two orders point at each other.
  for (const TextField* link : {&fdlorderno, &fdsorderno, &frefno}) copy.set(*link, window[fwkorderno]);
  copy.set(fedt, false);
  copy.set(fprinted, false);
  for (const TextField* blank : {&fedtstamp, &fedtstatus, &fclaimno, &fspecscrn, &fscshipnam})
    copy.set(*blank, "");
  copy.set(ftranlog, "");
  for (const TextField* code : {&fplantcode, &fpriplant, &fmfgplant, &finvplant}) copy.set(*code, plant);
  copy.set(forddate, now.date());
  copy.set(fordtime, now);
  copy.set(facktime, DateTime{});
  copy.set(fcontime, DateTime{});
  for (const DateField* date :
       {&fpaintdate, &flpntdate, &fcompldate, &fshipdate, &feshpdate, &fsccustreq, &fsccompl, &fscpaint}) {
    copy.set(*date, Date{});
  }
  copy.set(fsceshp, window[fsceshp]);
  copy.set(fdefscramt, 0);
  copy.set(fdsdcnotax, true);
  copy.set(fdspri, deferred ? 9 : 0);
  copy.set(fpriority, deferred ? 0 : 999);
  copy.set(fordercat, deferred ? "D" : "");
  // A blank screen route leaves the window's route, which came with the copied header.
  if (!trim(window[fscdistrib]).empty()) copy.set(fdistrib, window[fscdistrib]);
}

// There are three outcomes: the screens' own address, the dealer's address, or the ship-to copied
// from the window, left untouched. An address without a city fails the first test and returns at
// the second, so the window's ship-to stands.
void setShipTo(Row& copy, const Row& window, const std::optional<Row>& dealer) {
  const std::string contact = trim(window[fscpocnote]);
  const std::string address = trim(window[fscaddr]);
  const std::string city = trim(window[fsccity]);
  if ((!contact.empty() || !address.empty()) && !city.empty()) {
    copy.set(fshiptodlr, false);
    copy.set(fcompany, left(contact, fcompany.width));
    copy.set(fsaddr1, address);
    copy.set(fsaddr2, "");
    copy.set(fscity, city);
    copy.set(fsstate, window[fscstate]);
    copy.set(fszip, window[fsczip]);
    return;
  }
  // The dealer's address is used only when there is neither contact nor address for the screens
  // and the window order names no ship-to of its own.
  const bool noShipTo = isBlank(window[fsaddr1]) && isBlank(window[fsaddr2]) && isBlank(window[fscity]);
  if (!contact.empty() || !address.empty() || !noShipTo) return;
  copy.set(fshiptodlr, true);
  copy.set(fcompany, dealer ? (*dealer)[kxdlr::fcompany] : "");
  copy.set(fsaddr1, dealer ? (*dealer)[kxdlr::faddr1] : "");
  copy.set(fsaddr2, dealer ? (*dealer)[kxdlr::faddr2] : "");
  copy.set(fscity, dealer ? (*dealer)[kxdlr::fcity] : "");
  copy.set(fsstate, dealer ? (*dealer)[kxdlr::fstate] : "");
  copy.set(fszip, dealer ? (*dealer)[kxdlr::fzip] : "");
}

/// A sliding door's two panels are handed by the piece's place in the pair.
std::string screenHanding(const Row& piece) {
  const std::string model = piece[kxwds::fmodelno];
  // Positions count from 1: in "6842" the second character is "8", and the third and fourth are
  // "42".
  if (charAt(model, 2) != '8') return "";
  const std::string unitText = piece[kxwds::fmodelunit];
  // Depends on the "(1of2)" text that modelUnitText puts into the piece in screen_pieces.cpp; if
  // that format changes, both panels fall through to the unit's own handing.
  if (charsAt(model, 3, 2) == "42" && containsAnyCase(unitText, "(1of2)")) return "L";
  if (charsAt(model, 3, 2) == "42" && containsAnyCase(unitText, "(2of2)")) return "R";
  return piece[kxwds::fventopn];
}

void writeScreenLine(Row& line, const Row& piece, const Row& window, const std::string& number, int item,
                     const std::string& serial) {
  line.set(fwkorderno, number);
  line.set(fitemno, item);
  line.set(fserialno, serial);
  line.set(fpartno, "SCRN");
  line.set(fshipincl, true);
  line.set(fshiplist, true);
  for (const TextField* plant : {&fpriplant, &fmfgplant, &finvplant}) line.set(*plant, window[*plant]);
  line.set(fdescript, piece[kxwds::fscrndesc]);
  line.set(fqty, piece[kxwds::fqty]);
  // Cut to the width of the line's column, as is the model text below.
  line.set(fnotes, left(piece[kxwds::fnotes], fnotes.width));
  line.set(fwinmod, left(piece[kxwds::fmodelunit], fwinmod.width));
  line.set(fhorscrn, piece[kxwds::fhorscrn]);
  line.set(fverscrn, piece[kxwds::fverscrn]);
  line.set(fscreenclr, piece[kxwds::fscreenclr]);
  line.set(fscreentyp, piece[kxwds::fscreentyp]);
  // A window's screen has no rollers to upgrade; the field stays blank there.
  if (charAt(piece[kxwds::fmodelno], 2) == '8') line.set(fuscrnroll, piece[kxwds::fuscrnroll]);
  line.set(fscreenhnd, screenHanding(piece));
  line.set(fscreensiz, piece[kxwds::fscreensiz]);
  line.set(fscreenbar, piece[kxwds::fscreenbar]);
  line.set(fmeshtype, piece[kxwds::fmeshtype]);
  line.set(fbatchdate, piece[kxwds::fbatchdate]);
  line.set(fbatchno, piece[kxwds::fbatchno]);
  line.set(fbinnostr, piece[kxwds::fbinnostr]);
}

std::vector<Row> qualifyingPieces(const Table& pieces, const std::string& windowNumber,
                                  ScreenOrderKind kind) {
  // Gathered into a list because the caller walks the same pieces twice, first to write their
  // lines and then to stage them.
  std::vector<Row> chosen;
  for (const Row& piece : pieces.rowsWith(kxwds::FWKORDERNO, windowNumber)) {
    // The tick box matters only for a selected order; a deferred one takes the pieces whether
    // ticked or not.
    if (kind == ScreenOrderKind::Deferred || piece[kxwds::fcheckbox]) chosen.push_back(piece);
  }
  return chosen;
}

/// Stores the new header on its own, so that a refusal leaves nothing behind.
bool storeNewHeader(const Session& session, Table& headers, Row& header) {
  return committransaction(session, [&](Transaction& transaction) {
    return stagebuffereddata(session, transaction, headers, header);
  });
}

void tellCreated(const Session& session, ScreenOrderKind kind, const std::string& number, int made) {
  Prompts& prompts = session.prompts();
  if (kind == ScreenOrderKind::Selected && made == 0) {
    return prompts.tell(
        std::string(kTitle),
        "Please select at least one line item by clicking the check box in the first column.\r");
  }
  const std::string what =
      kind == ScreenOrderKind::Selected ? "The Selected Items Screen Order" : "The Deferred Screen Order";
  prompts.tell(std::string(kTitle),
               what + " has been created. It was assigned Work Order number:  " + trim(number));
}

}  // namespace

Date applydeferredscreenleadtime(const Session& session) {
  Date date = session.clock().today();
  // With a lead time of 3 on a Friday, Friday, Monday and Tuesday are counted and Tuesday is the
  // answer. 2.5 gives Tuesday too, since the half left after Monday still needs a day. With 0 the
  // loop is skipped and today is returned, even on a weekend.
  Decimal counter = session.plantSwitches().gdeferredscreenleadtime;
  while (counter > 0) {
    if (isWorkingDay(date)) counter = counter - 1;
    // The date moves on only while days are left to count, so the loop stops on the last working
    // day counted and not on the day after it.
    if (counter > 0) date = date + 1;
  }
  return date;
}

std::optional<std::string> createdeferredscreenorder(const OpenOrder& order, Table& pieces,
                                                     ScreenOrderKind kind, bool quiet) {
  const Session& session = order.session();
  const OrderTables& tables = order.tables();
  Row& window = order.header();
  const std::string windowNumber = trim(window[fwkorderno]);

  // This one number goes onto the new header, the window's link, each screen line and each chosen
  // piece.
  const std::string number = tables.comwono();
  Row copy = tables.headers().append(window);
  setScreenOrderFields(copy, window, number, kind, session);
  setShipTo(copy, window, order.dealer());
  if (!storeNewHeader(session, tables.headers(), copy)) {
    // Mends: going on past a header the user gave up storing would link the window order to a screen order
    // that does not exist, hang its screen lines on no order and say that it was created.
    tables.headers().revert(copy);
    session.prompts().tell(std::string(kTitle), "The Deferred Screen Order could not be created.");
    return std::nullopt;
  }

  window.set(fdsorderno, number);
  std::vector<Row> chosen = qualifyingPieces(pieces, windowNumber, kind);
  // Looks at all the window's pieces, not just the chosen ones: when there are pieces but none is
  // ticked, tellCreated still has to ask for a tick, while an order without pieces ends without a
  // message.
  const bool anyPiece = !pieces.rowsWith(kxwds::FWKORDERNO, windowNumber).empty();
  std::vector<Row> lines;
  for (Row piece : chosen) {
    Row line = tables.accessories().append();
    // The item number is taken before the line joins the list, so the items run 1, 2, 3 without
    // gaps.
    writeScreenLine(line, piece, window, number, static_cast<int>(lines.size()) + 1, tables.comnewserialno());
    lines.push_back(line);
    piece.set(kxwds::fdsorderno, number);
    piece.set(kxwds::fsceshp, window[feshpdate]);
  }
  // The first refusal ends the staging and fails the whole batch.
  const bool stored = committransaction(session, [&](Transaction& transaction) {
    if (!stagebuffereddata(session, transaction, tables.headers(), window)) return false;
    for (Row& line : lines) {
      if (!stagebuffereddata(session, transaction, tables.accessories(), line)) return false;
    }
    for (Row& piece : chosen) {
      if (!stagebuffereddata(session, transaction, pieces, piece)) return false;
    }
    return true;
  });
  if (!stored) {
    // Mends: going on silently, or answering the number on a quiet call, would report as made a screen order
    // whose link, lines and pieces were not stored; they are stored together or not at all, and the user
    // hears which.
    session.prompts().tell(std::string(kTitle),
                           "The Deferred Screen Order " + trim(number) + " could not be stored completely.");
    // The header was stored in the earlier transaction and is still there, so a caller with a user
    // at the screen gets its number, while a quiet one learns of the failure from the empty
    // answer.
    if (quiet) return std::nullopt;
    return number;
  }
  if (!quiet && anyPiece) tellCreated(session, kind, number, static_cast<int>(lines.size()));
  return number;
}

}  // namespace rvde
