/*
 * Fills two temporary tables, one with the rows an invoice prints and one with a row per invoice
 * for the display, and reads them back. For each invoice the caller runs `startInvoice` first,
 * then `postheaderinvdata` if it is to be displayed, then `postcommoninvdata` once per printed
 * row. `trackLink_` ties the rows of both tables together, and `rowCount_` both numbers the
 * printed rows and tells `rowsOfInvoice` how many of the last ones to return. Values are copied by
 * field name from the invoice, its order and its dealer, so a missing order or dealer leaves its
 * fields unfilled.
 */
#include "invoicing/invoice_print_records.h"

#include "schema/invoice_print_records.h"
#include "schema/kxdlr.h"
#include "schema/kxinv.h"
#include "schema/order_fields.h"
#include "session/file_utilities.h"
#include "session/installation.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde {
namespace {

namespace print = invoiceprint;

// The invoice's own values; all else of the common columns comes from its order.
constexpr FieldName kFromInvoice[] = {
    print::fwkoinvno, print::fwkorderno, print::finvno,   print::fvoid,     print::fprinted,  print::ftrans,
    print::fallowtrf, print::fwartype,   print::finvdate, print::fshipdate, print::freascode, print::fshipper,
    print::fcompany,  print::faddr1,     print::faddr2,   print::fcity,     print::fstate,    print::fzip,
    print::fscompany, print::fsaddr1,    print::fsaddr2,  print::fscity,    print::fsstate,   print::fszip,
    print::finvamt,   print::ftaxamt1,   print::ftaxamt2, print::ftaxamt3,  print::ffreight,  print::fboxing,
    print::fcomment};

constexpr FieldName kFromOrder[] = {
    print::fdlorderno, print::fdealerno,  print::fdealercod, print::forddate,  print::fpono,
    print::frefno,     print::fcompldate, print::feshpdate,  print::fackreq,   print::fbolevel,
    print::fbocompdt,  print::ffaxdoc,    print::ffaxcom,    print::ftransqte, print::fwar_claim,
    print::fpriority,  print::fclaimno,   print::fplantcode, print::fpriplant, print::fmfgplant,
    print::finvplant,  print::fterr,      print::fdistrib,   print::fdistseq,  print::fshiptodlr,
    print::fshiplist,  print::fowner,     print::fsalesman,  print::fedt,      print::fedtstamp,
    print::fedtstatus, print::fresaleno,  print::fjobname,   print::fjobaddr1, print::fjobcity,
    print::fjobstate,  print::fjobzip,    print::fprodrmks,  print::fwomnotes, print::f2000dis,
    print::ftevkondis, print::ftevko2dis, print::ftevko4dis, print::fsovradis, print::fbox,
    print::fsubtotal};

constexpr FieldName kFromDealer[] = {print::fterms, print::ftaxlimit1, print::ftaxlimit2, print::ftaxlimit3};

// A name that the source lacks is skipped, and the target keeps what it held.
void copyFrom(Row& row, const Row& source, std::span<const FieldName> names) {
  for (const FieldName name : names) {
    if (source.has(name)) row.copyField(name, source);
  }
}

// The three lists share no field, so the order of the copies decides no value.
void commonValues(Row& row, const InvoiceRows& rows) {
  if (rows.order) copyFrom(row, rows.order->header(), kFromOrder);
  copyFrom(row, rows.invoice, kFromInvoice);
  if (rows.dealer) copyFrom(row, *rows.dealer, kFromDealer);
  const Row& invoice = rows.invoice;
  // Summed from the invoice as it stands at this call; `InvoiceRun::batchOne` stores newly
  // worked-out amounts only after the rows are laid out.
  row.set(print::ftaxamt, invoice[kxinv::ftaxamt1] + invoice[kxinv::ftaxamt2] + invoice[kxinv::ftaxamt3]);
}

// The total is a plain sum: rates of 5, 1.5 and 0.5 give 7.
void ratesOf(Row& row, Decimal rate1, Decimal rate2, Decimal rate3) {
  row.set(print::ftaxrate1, rate1);
  row.set(print::ftaxrate2, rate2);
  row.set(print::ftaxrate3, rate3);
  row.set(print::ftaxrate, rate1 + rate2 + rate3);
}

/// A table of the temporary folder under a name of its own, for this run alone.
Table workTable(const Session& session, const TableDefinition& definition) {
  return Table::create(session.installation().gtempdir / uniqueName(session), definition.layout(),
                       definition.tags, {.exclusive = true});
}

}  // namespace

// The session is held by reference and used again for each new run key, so it must outlive this
// object.
InvoicePrintRecords::InvoicePrintRecords(const Session& session)
    : session_(session),
      headers_(workTable(session, print::headers)),
      details_(workTable(session, print::details)) {}

void InvoicePrintRecords::startInvoice(bool orderFound) {
  rowCount_ = 0;
  // When the key is kept, `rowsOf` returns the rows of both invoices under it; `rowsOfInvoice`
  // goes by count and still tells them apart.
  if (orderFound) trackLink_ = uniqueName(session_);
}

void InvoicePrintRecords::postheaderinvdata(const InvoiceRows& rows) {
  Row row = headers_.append();
  row.set(print::tracklink, trackLink_);
  row.set(print::frepseq, 1);
  commonValues(row, rows);
  const Row& invoice = rows.invoice;
  row.copyField(print::finvamttx, invoice);
  row.copyField(print::finvamtntx, invoice);
  ratesOf(row, invoice[kxinv::ftaxrate1], invoice[kxinv::ftaxrate2], invoice[kxinv::ftaxrate3]);
  // Without an order the delivery fields stay as the append left them.
  if (!rows.order) return;
  const Row& header = rows.order->header();
  row.set(print::fdelchg, header[fdelchg]);
  row.set(print::fdelchgamt, header[fdelchgamt]);
  row.set(print::fdelchgtax, header[fdelchgtax]);
  row.set(print::fdeltaxamt, header[fdeltaxamt]);
  row.set(print::fdelchginv, header[fdelchginv]);
}

Row InvoicePrintRecords::postcommoninvdata(const InvoiceRows& rows) {
  Row row = details_.append();
  row.set(print::tracklink, trackLink_);
  // Counted before it is stored, so the first row gets 1 and the count equals the last number
  // given.
  row.set(print::frepseq, ++rowCount_);
  commonValues(row, rows);
  if (rows.dealer) {
    const Row& dealer = *rows.dealer;
    // Printed rows take the dealer's rates, whereas the display row takes those stored on the
    // invoice.
    ratesOf(row, dealer[kxdlr::ftaxrate1], dealer[kxdlr::ftaxrate2], dealer[kxdlr::ftaxrate3]);
  }
  return row;
}

std::vector<Row> InvoicePrintRecords::rowsOfInvoice() const {
  // They are the last ones written: an invoice's rows follow one another.
  std::vector<Row> rows;
  for (const Row& row : details_.rows()) rows.push_back(row);
  // With 5 rows in the table and 2 written for this invoice, the first 3 go. The minimum keeps the
  // start of the kept part from falling before the first row.
  rows.erase(rows.begin(), rows.end() - std::min<ptrdiff_t>(rowCount_, std::ssize(rows)));
  return rows;
}

std::vector<Row> InvoicePrintRecords::rowsOf(const std::string& trackLink) const {
  std::vector<Row> rows;
  for (const Row& row : details_.rowsWith(print::TRACKLINK, trackLink)) rows.push_back(row);
  return rows;
}

// With the count at 0, `rowsOfInvoice` returns nothing, so a report must be built before this
// call. The run key and the display rows stay.
void InvoicePrintRecords::clearDetails() {
  for (Row row : details_.rows()) row.remove();
  rowCount_ = 0;
}

void InvoicePrintRecords::clearAll() {
  clearDetails();
  for (Row row : headers_.rows()) row.remove();
}

}  // namespace rvde
