/*
 * Copies an order out to a transfer set and back in as a new document. The export first clears an
 * earlier copy, then appends the header, lines, sub-units and accessories under temporary serials.
 * The import works on a `TransferredOrder`, gathered beforehand from the tables or from one file's
 * rows, and draws a new order number and serials. In both directions a sub-unit hangs on its line
 * by `fserialno2`, which has to follow the line's serial whenever that changes. At a plant the
 * header receives its terms before the lines, because line discounts are worked out from the
 * header.
 */
#include "edt/transfer_copy.h"

#include <fmt/core.h>

#include <optional>

#include "edt/dealer_pairs.h"
#include "geometry/glass_sizes.h"
#include "geometry/sash_sizes.h"
#include "geometry/screen_sizes.h"
#include "orders/order_access.h"
#include "orders/transfer_stamp.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/tables/table.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "session/database.h"
#include "session/file_utilities.h"
#include "session/login.h"
#include "session/order_tables.h"
#include "session/session.h"
#include "session/transaction_log.h"

namespace rvde {
namespace {

// Only the beginning counts, whatever its case: "Quote" and " QUOTES" are both quotes, and any
// other source is worded as a work order.
bool isQuote(std::string_view source) {
  return beginsWith(upper(trim(source)), "QUOTE");
}

// Blanks at the end are ignored on both sides, so "512" finds "512   "; blanks in front still
// count.
bool ofOrder(const Row& row, std::string_view number) {
  return trimRight(row[fwkorderno]) == trimRight(number);
}

std::vector<Row> rowsOf(const Table& table, std::string_view number) {
  std::vector<Row> rows;
  for (const Row& row : table.rows()) {
    if (ofOrder(row, number)) rows.push_back(row);
  }
  return rows;
}

std::vector<Row> rowsOf(const std::vector<Row>& rows, std::string_view number) {
  std::vector<Row> of;
  for (const Row& row : rows) {
    // Rows held in a vector may be marked deleted, so they are sifted out here.
    if (!row.isDeleted() && ofOrder(row, number)) of.push_back(row);
  }
  return of;
}

// Export.

void removeEarlierCopy(const TransferTables& into, std::string_view number) {
  for (Table* table : {&into.headers, &into.lines, &into.units, &into.accessories}) {
    // `rowsOf` has gathered the matches before the first is removed, so the scan does not run over
    // a table that is changing.
    for (Row row : rowsOf(*table, number)) row.remove();
  }
}

std::string exportedText(std::string_view source, std::string_view number) {
  return fmt::format("{}{} exported to the Transfer Database.", isQuote(source) ? "Quote # " : "W/O # ",
                     trim(number));
}

/// Lines go with their sub-units, each under a temporary serial that the import replaces.
void copyDetailsOut(const Session& session, const OrderTables& orders, const Row& header,
                    const TransferTables& into) {
  const std::string number = header[fwkorderno];
  for (const Row& line : orders.linesOf(header)) {
    Row copy = into.lines.append(line);
    copy.set(fwkorderno, number);
    copy.set(fserialno, uniqueName(session));
    for (const Row& unit : orders.unitsOf(line)) {
      Row unitCopy = into.units.append(unit);
      unitCopy.set(fwkorderno, number);
      unitCopy.set(fserialno, uniqueName(session));
      // The sub-unit must point at the serial just given to the copied line. With the old one the
      // import could not tell which line it belongs to.
      unitCopy.set(fserialno2, copy[fserialno]);
    }
  }
  for (const Row& accessory : orders.accessoriesOf(header)) {
    Row copy = into.accessories.append(accessory);
    copy.set(fwkorderno, number);
    copy.set(fserialno, uniqueName(session));
  }
}

// Import.

bool isOutsideSales(const Row& header, const TransferIn& how) {
  // From a transfer database the caller's mark decides and the salesman is not looked at; from
  // text files it is the other way round.
  if (how.point == TransferPoint::Database) return how.outsideSales;
  return containsAnyCase(header[fsalesman], "OSALES");
}

/// Outside sales keep the discounts they were sold at; the dealer's own terms replace the others. A dealer
/// that is not among the active ones leaves the header as it came.
void applyPlantTerms(const Session& session, Row& header, const TransferIn& how) {
  const std::optional<Row> dealer = activeDealer(session, header[fdealerno]);
  if (dealer && !isOutsideSales(header, how)) {
    DealerPairs::ofDealer(*dealer).setInto(header);
  }
  if (how.point == TransferPoint::Database) {
    // An order whose dealer is not among the active ones gets an empty route rather than the one
    // it came with.
    header.set(fdistrib, dealer ? (*dealer)[kxdlr::fdistrib] : "");
    for (const DateField& date : {fcompldate, fpaintdate, flpntdate, feshpdate}) header.set(date, Date());
    header.set(fclaimno, "");
  }
  // One reading of the clock serves both the stamp and the log line, so the two agree.
  const DateTime now = session.clock().now();
  header.set(fedtstatus, "AUDITED/POSTED");
  header.set(fedtstamp, transferStamp(now));
  // The log reference is taken from the header, so `transferIn` has to set the new number before
  // it comes here.
  postwomtranlog(header,
                 {now, session.login().gusername, logReference(header), "Imported from Portable Device."});
}

void resize(Session& session, const LineUnit& rows) {
  comsashsizes(session, rows);
  comglassizes(session, rows);
  comcalcscreen(session, rows);
}

// Reads the sender's number from `fdlorderno`, so that field must be filled first. With "512"
// there, a quote source and the new number 9031, the text ends "Assigned new Quote # 9031."
std::string importedText(const Row& header, std::string_view source, std::string_view number) {
  const bool quote = isQuote(source);
  return fmt::format("{} {} imported into the {} Order Entry System. Assigned new {}{}.",
                     properCase(trim(header[frefno])), trim(header[fdlorderno]), quote ? "Quote" : "W/O",
                     quote ? "Quote # " : "W/O # ", trim(number));
}

}  // namespace

TransferredOrder transferredOrder(const TransferTables& from, const Row& header) {
  const std::string number = header[fwkorderno];
  return {header, rowsOf(from.lines, number), rowsOf(from.units, number), rowsOf(from.accessories, number)};
}

TransferredOrder transferredOrder(const ImportedRows& file, const Row& header) {
  const std::string number = header[fwkorderno];
  return {header, rowsOf(file.lines, number), rowsOf(file.units, number), rowsOf(file.accessories, number)};
}

std::string transferOut(const OrderTables& orders, const TransferTables& into, std::string_view source,
                        std::string_view number, std::string_view pono, std::string_view jobname) {
  const Session& session = orders.session();
  // The order is looked up before anything is removed, so an unknown number leaves an earlier copy
  // in the transfer set alone.
  const std::optional<Row> found = orders.header(number);
  if (!found) {
    session.prompts().tell("KTR Database",
                           fmt::format("Cannot locate {} in the KTR Database.", trim(number)));
    return {};
  }
  removeEarlierCopy(into, (*found)[fwkorderno]);
  Row copy = into.headers.append(*found);
  copy.set(fprinted, false);
  // The source is kept in the header's `frefno`, from which `importedText` later names the
  // document.
  copy.set(frefno, upper(source));
  copy.set(fpono, pono);
  copy.set(fjobname, jobname);
  copyDetailsOut(session, orders, *found, into);
  return exportedText(source, (*found)[fwkorderno]);
}

std::string transferIn(const OrderTables& orders, const TransferredOrder& order, const TransferIn& how) {
  Session& session = orders.session();
  const std::string number = orders.comwono();
  Row header = orders.headers().append(order.header);
  header.set(fprinted, false);
  // The number the order came with stays on record as the dealer's own, taken from the untouched
  // `order.header` since `header` is about to get the new one.
  header.set(fdlorderno, trim(order.header[fwkorderno]));
  header.set(fwkorderno, number);
  header.set(fpono, how.pono);
  header.set(fjobname, how.jobname);
  const std::string result = importedText(header, how.source, number);

  const bool takesTerms = session.database().gplantdatabase;
  if (takesTerms) applyPlantTerms(session, header, how);
  // Line discounts stay as sent away from a plant, where no terms are applied, and for outside
  // sales, whose header keeps its discounts too.
  const bool keepsDiscounts = !takesTerms || isOutsideSales(header, how);

  for (const Row& original : order.lines) {
    Row line = orders.lines().append(original);
    line.set(fwkorderno, number);
    line.set(fserialno, orders.comnewserialno());
    // The pairs come from the header as `applyPlantTerms` left it, so this cannot run earlier. If
    // no discount is found for the product line and model, the line keeps the one it was sent
    // with.
    const std::optional<Decimal> discount =
        keepsDiscounts ? std::nullopt
                       : productLineDiscount(DealerPairs::ofHeader(header), line[fline], line[fmodelno],
                                             ProductLineMatch::Beginning);
    if (discount) line.set(fdiscount, *discount);
    resize(session, LineUnit(line));
    for (const Row& originalUnit : order.units) {
      // Matching uses the original line's serial, as `line` already carries its new one. Say a
      // line came as "A1" and is now "700": its sub-units are those whose `fserialno2` is "A1",
      // and they are stored with "700" there. A sub-unit that names none of the order's lines is
      // not imported.
      if (originalUnit[fserialno2] != original[fserialno]) continue;
      Row unit = orders.units().append(originalUnit);
      unit.set(fwkorderno, number);
      unit.set(fserialno, orders.comnewserialno());
      unit.set(fserialno2, line[fserialno]);
      // A sub-unit is sized together with its line, which has had its own sizes worked out by
      // then.
      resize(session, LineUnit(line, unit));
    }
  }
  // Accessories belong to the order by number alone, so they need no line serial, and they are not
  // resized.
  for (const Row& original : order.accessories) {
    Row accessory = orders.accessories().append(original);
    accessory.set(fwkorderno, number);
    accessory.set(fserialno, orders.comnewserialno());
  }
  return result;
}

}  // namespace rvde
