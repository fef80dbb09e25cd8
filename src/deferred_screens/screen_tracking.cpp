#include "deferred_screens/screen_tracking.h"

#include "deferred_screens/screen_pieces.h"
#include "platform/base/text.h"
#include "platform/tables/transaction.h"
#include "schema/kxdlr.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "session/commit.h"
#include "session/database.h"
#include "session/session.h"

namespace rvde {
namespace {

/// The pieces of a line or of one of its units, by the tag of its serial, within the order.
// Mends: a received order is held with the serials it was sent with, which a copy of it sent again shares;
// looked up by serial alone, checking one copy would rewrite or delete the other copy's pieces, and never
// give its own screens pieces of their own.
Rows piecesOf(const Table& screens, const Tag& serialTag, const ScreenSource& source) {
  const std::string order = trim(source.header[fwkorderno]);
  return screens.rowsWith(serialTag, source.unit[fserialno]).where([order](const Row& piece) {
    return trim(piece[kxwds::fwkorderno]) == order;
  });
}

void deletekxwdsrecord(const Table& screens, const ScreenSource& source) {
  for (Row& piece : piecesOf(screens, kxwds::FSERIALNO, source)) piece.remove();
}

bool hasScreen(const Row& unit) {
  const std::string screen = trim(unit[fscreen]);
  return unit[fhorscrn] > 0 && unit[fverscrn] > 0 && !screen.empty() && screen != "N";
}

/// A line that another plant makes has its screens followed there, unless they are deferred, when this plant
/// makes them all. A line without a plant counts as made elsewhere.
bool isMadeElsewhere(const Session& session, const Row& header, const Row& line) {
  const std::string plant = upper(trim(line[fmfgplant]));
  return (plant.empty() || plant != session.database().gplantcode) && trim(header[fspecscrn]) != "D";
}

void checkUnit(Table& screens, const ScreenSource& source) {
  if (isMadeElsewhere(source.session, source.header, source.line)) return deletekxwdsrecord(screens, source);
  if (hasScreen(source.unit)) {
    const Rows found = piecesOf(screens, source.isUnit ? kxwds::FSERIALNO : kxwds::FSERIALNO2, source);
    if (found.empty()) {
      addkxwdsrecord(screens, source);
    } else {
      verifykxwdsrecord(screens, source, found);
    }
    return;
  }
  // An empty screen code keeps its rows; only "N" or a unit that does not open loses them.
  if (trim(source.unit[fscreen]) == "N" || source.unit[foperate] <= 0) deletekxwdsrecord(screens, source);
}

std::string dealerZipOf(const Session& session, const Row& header) {
  const std::optional<Row> dealer = session.table(kxdlr::table).find(kxdlr::FDEALERNO, header[fdealerno]);
  return dealer ? trim((*dealer)[kxdlr::fzip]) : "";
}

void checkOrder(const OrderTables& tables, const Row& header) {
  const Session& session = tables.session();
  Table& screens = tables.screens();
  const std::string dealerZip = dealerZipOf(session, header);
  for (const Row& line : tables.linesAsStoredOf(header)) {
    if (line[fnumunits] <= 0) {
      checkUnit(screens, {session, header, line, line, false, dealerZip});
      continue;
    }
    for (const Row& unit : tables.unitsOf(line))
      checkUnit(screens, {session, header, line, unit, true, dealerZip});
  }
}

bool listsNoOrder(const std::vector<std::string>& orderNumbers) {
  return orderNumbers.empty() || (orderNumbers.size() == 1 && trim(orderNumbers.front()).empty());
}

}  // namespace

Rows screenRowsOf(const OrderTables& tables, std::string_view orderNumber) {
  return tables.screens().rowsWith(kxwds::FWKORDERNO, orderNumber);
}

void deletekxwdsrougerecords(const OrderTables& tables, std::string_view orderNumber) {
  // Mends: looked up among all lines, a line taken off one copy of an order sent twice would keep its pieces,
  // since the other copy still has a line of that serial.
  for (Row& screen : screenRowsOf(tables, orderNumber)) {
    if (!tables.line(orderNumber, screen[kxwds::fserialno2])) screen.remove();
  }
}

void checkScreenPieces(const OrderTables& tables, const std::vector<std::string>& orderNumbers) {
  if (!tables.session().database().gplantdatabase || tables.isQuotes() || listsNoOrder(orderNumbers)) return;
  for (const std::string& number : orderNumbers) {
    if (const std::optional<Row> header = tables.header(trim(number))) checkOrder(tables, *header);
  }
}

bool validatekxwds(const OrderTables& tables, const std::vector<std::string>& orderNumbers) {
  if (!tables.session().database().gplantdatabase || tables.isQuotes() || listsNoOrder(orderNumbers))
    return true;
  checkScreenPieces(tables, orderNumbers);
  return postbuffereddata(tables.session(), tables.screens());
}

bool updatedskxwds(const OrderTables& tables, Row& header) {
  for (Row& piece : screenRowsOf(tables, trim(header[fwkorderno]))) {
    piece.set(kxwds::fscdistrib, header[fscdistrib]);
    piece.set(kxwds::fspecscrn, header[fspecscrn]);
    piece.set(kxwds::fsccompl, header[fsccompl]);
    piece.set(kxwds::fsceshp, header[fsceshp]);
    piece.set(kxwds::fscpaint, header[fscpaint]);
    piece.set(kxwds::fetadate, header[fetadate]);
    piece.set(kxwds::fscpocnote, header[fscpocnote]);
    piece.set(kxwds::fscaddr, header[fscaddr]);
    piece.set(kxwds::fsccity, header[fsccity]);
    piece.set(kxwds::fscstate, header[fscstate]);
    piece.set(kxwds::fsczip, header[fsczip]);
    piece.set(kxwds::fdsorderno, header[fdsorderno]);
    piece.set(kxwds::fshipfname, header[fscshipnam]);
  }
  const Session& session = tables.session();
  return committransaction(session, [&](Transaction& transaction) {
    return stagebuffereddata(session, transaction, tables.headers()) &&
           stagebuffereddata(session, transaction, tables.screens());
  });
}

}  // namespace rvde
