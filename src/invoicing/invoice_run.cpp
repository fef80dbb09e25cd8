#include "invoicing/invoice_run.h"

#include <algorithm>

#include "invoicing/invoice_detail_rows.h"
#include "invoicing/pages/invoice_page.h"
#include "orders/dealer_balance.h"
#include "platform/base/clock.h"
#include "platform/base/number_text.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/programs.h"
#include "platform/reports/page_images.h"
#include "platform/tables/table_error.h"
#include "platform/tables/transaction.h"
#include "schema/header_lookups.h"
#include "schema/invoice_records.h"
#include "schema/kxdlr.h"
#include "schema/kxinv.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/settings_tables.h"
#include "session/file_utilities.h"
#include "session/installation.h"
#include "session/open_order.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr std::string_view kNothingToPrint = "Could not locate any valid Invoice data to print.";
constexpr int kMostPdfPages = 50;
constexpr std::string_view kNotCreated = "File could not be created";
constexpr std::string_view kNotWithdrawn = "Its record could not be taken out again";
constexpr std::string_view kNotPrinted = "The printer did not take the invoice";
constexpr std::string_view kReprintQuestion =
    "This option will only print invoices that have already been printed using the \"Batch Print all "
    "unprinted "
    "Invoice\" option. So if the invoices you are seeking do not print, then it has not been processed "
    "and/or "
    "not been printed using \"Batch Print\".\n\nIf you suspect a missing or non-processed invoice, then "
    "contact the IT Department for assistance in researching the invoice status in KTR.\n\nClick [ OK ] to "
    "continue with invoice printing, or click [ Cancel ] to exit.";

bool isOn(const Session& session, std::string_view keyword) {
  if (!session.hasTable(configpro::table)) return false;
  const Table table = session.open(configpro::table);
  const std::optional<Row> row = table.find(configpro::KEYWORD, keyword);
  return row && trim((*row)[configpro::setting]) == "1";
}

void writeBack(Row& invoice, const InvoiceAmounts& amounts) {
  invoice.set(kxinv::finvamt, amounts.totalInvoiceAmount());
  invoice.set(kxinv::finvamttx, amounts.taxableAmount);
  invoice.set(kxinv::finvamtntx, amounts.nonTaxableAmount);
  invoice.set(kxinv::ftaxamt1, amounts.tax1);
  invoice.set(kxinv::ftaxamt2, amounts.tax2);
  invoice.set(kxinv::ftaxamt3, amounts.tax3);
  // Mends: flagged only once the whole batch has run, an invoice of a batch struck midway would stay
  // unprinted with its dealer's balance lowered and its import record written, and the next batch would lower
  // the balance and post it to the accounts a second time.
  invoice.set(kxinv::fprinted, true);
}

std::string descriptionOf(const Row& invoice, const OpenOrder* order) {
  const std::string number = trim(invoice[kxinv::fwkorderno]);
  const std::string po = order ? trim(order->header()[fpono]) : std::string();
  const std::string job = order ? trim(order->header()[fjobname]) : std::string();
  std::string description = "Not Identified";
  if (!po.empty()) {
    description = number + " - " + po;
  } else if (!job.empty()) {
    description = job;
  }
  return left(description, 20);
}

}  // namespace

InvoiceSettings invoiceSettingsOf(const Session& session) {
  return {.printPdfInvoices = isOn(session, "gPrintPdfInvoices"),
          .doNotDisplayEdtDiscount = isOn(session, "gDoNotDisplayEdtDiscount")};
}

std::filesystem::path invoicePdfFolder(const Session& session) {
  return session.installation().paths().beforeFirstBackslashKtr(session.gdatadir()) / "Invoices";
}

std::filesystem::path invoicePdfOf(const Session& session, const Row& invoice) {
  const std::string order = trim(invoice[kxinv::fwkorderno]);
  std::optional<Row> header;
  if (!order.empty()) header = session.open(kxwom::table).find(kxwom::FWKORDERNO, order);
  const std::string dealer = header ? trim((*header)[fdealerno]) : std::string();
  const std::string name = trim(invoice[kxinv::finvno]) + " " + dealer;
  return invoicePdfFolder(session) / (comvalidatename(name) + ".pdf");
}

InvoiceRun::InvoiceRun(Session& session)
    : session_(session), settings_(invoiceSettingsOf(session)), records_(session) {}

bool InvoiceRun::createImportFile() {
  importFile_ = ImportFile::create(session_);
  return importFile_.has_value();
}

void InvoiceRun::batch() {
  errors_ = 0;
  if (!importFile_) {
    session_.prompts().show(
        {.text =
             "Was not able to create the LQ Invoice File. Tried 9,999 times. Please report this error for "
             "resolution."});
    return;
  }
  session_.prompts().notice(" Searching for unprinted Invoices . . .");
  Table invoices = session_.open(kxinv::table, {.buffered = true});
  std::vector<RowNumber> unprinted;
  for (const Row& invoice : invoices.rows(kxinv::FINVNO)) {
    if (!invoice[kxinv::fprinted]) unprinted.push_back(invoice.number());
  }
  session_.prompts().notice(" Generating new Invoices . . .");
  bool anyRows = false;
  bool allFlagged = true;
  std::vector<RowNumber> rowless;
  for (const RowNumber number : unprinted) {
    Row invoice = invoices.row(number);
    if (!takeUnprinted(invoices, invoice)) continue;
    const Outcome outcome = batchOne(invoices, invoice, Rowless::Wait);
    invoices.unlock(invoice);
    if (outcome == Outcome::FlagFailed) allFlagged = flagFailed(invoice);
    if (outcome == Outcome::Waiting) rowless.push_back(number);
    anyRows = anyRows || outcome != Outcome::Waiting;
  }
  session_.prompts().clearNotice();
  if (!anyRows) {
    nothingToPrint();
    return;
  }
  allFlagged = setbatchprintflag(invoices, rowless) && allFlagged;
  session_.prompts().clearNotice();
  // Mends: the completion message after print flags that could not all be stored would report every flag
  // set; the error is told in its place, and the invoices that the log names wait for the next batch.
  if (!allFlagged) {
    printFlagError();
    return;
  }
  session_.prompts().show(
      {.title = "Invoice Printing",
       .text = "Invoice Batch Printing has completed and invoice print flags have been cleared.",
       .icon = Icon::Information});
  reportErrors();
}

// Mends: flagging every row that is unprinted at the end would flag an invoice that another station added
// during the batch as printed, though it was never printed nor recorded; only those the batch took are
// flagged.
bool InvoiceRun::setbatchprintflag(Table& invoices, const std::vector<RowNumber>& rowless) {
  session_.prompts().notice(" Clearing all print flags . . .");
  bool allFlagged = true;
  for (const RowNumber number : rowless) {
    Row invoice = invoices.row(number);
    if (!takeUnprinted(invoices, invoice)) continue;
    const Outcome outcome = batchOne(invoices, invoice, Rowless::Store);
    invoices.unlock(invoice);
    if (outcome == Outcome::FlagFailed) allFlagged = flagFailed(invoice);
  }
  return allFlagged;
}

bool InvoiceRun::flagFailed(const Row& invoice) {
  session_.prompts().log("The print flag of invoice " + trim(invoice[kxinv::finvno]) +
                         " could not be stored.");
  return false;
}

void InvoiceRun::printFlagError() {
  session_.prompts().show({.title = "Print Flag Error!",
                           .text = "An error occured setting the Print Flags.\rPlease verify all printed "
                                   "invoices before mailing.",
                           .icon = Icon::Information});
  // The documents that failed are reported after it.
  reportErrors();
}

bool InvoiceRun::takeUnprinted(Table& invoices, Row& invoice) {
  // Mends: two stations' batches would both take an invoice unprinted at their start, lower its dealer's
  // balance twice and put it into two import files; it is taken under its lock and as it is stored now.
  if (invoice[kxinv::fprinted] || !invoices.lock(invoice)) return false;
  if (!invoice[kxinv::fprinted]) return true;
  invoices.unlock(invoice);
  return false;
}

void InvoiceRun::reportErrors() {
  if (errors_ == 0) return;
  session_.prompts().show({.title = "Invoice Print Validation",
                           .text = std::to_string(errors_) +
                                   " errors occured during this print invoice session.\n\nPlease report this "
                                   "issue immediatly to the IT Department for resolution.",
                           .icon = Icon::Information});
}

InvoiceAmounts InvoiceRun::amountsOf(const Row& invoice, std::optional<OpenOrder>& order, OrderTables& orders,
                                     std::optional<Row>& dealer) {
  const std::optional<Row> header = orders.header(trim(invoice[kxinv::fwkorderno]));
  if (header) order.emplace(orders, *header);
  if (order) dealer = session_.open(kxdlr::table).find(kxdlr::FDEALERNO, order->dealerNumber());
  const Table shippedLines = session_.open(kxtrs::table);
  Table shippedAccessories = session_.open(kxiac::table);
  return invoiceAmountsOf({.invoice = invoice,
                           .order = order ? &*order : nullptr,
                           .dealer = dealer,
                           .shippedLines = &shippedLines,
                           .shippedAccessories = &shippedAccessories,
                           .doNotDisplayEdtDiscount = settings_.doNotDisplayEdtDiscount});
}

void InvoiceRun::layOut(const Row& invoice, OrderTables& orders, Laid& laid, bool withHeader) {
  laid.amounts = amountsOf(invoice, laid.order, orders, laid.dealer);
  const InvoiceRows rows{invoice, laid.order ? &*laid.order : nullptr, laid.dealer};
  records_.startInvoice(laid.order.has_value());
  if (withHeader) records_.postheaderinvdata(rows);
  writeInvoiceRows(session_, records_, rows, laid.amounts);
  laid.hasRows = records_.rowsWritten() > 0;
}

InvoiceRun::Outcome InvoiceRun::batchOne(Table& invoices, Row& invoice, Rowless rowless) {
  OrderTables orders = OrderTables::open(session_, OrderKind::WorkOrder);
  Laid laid;
  layOut(invoice, orders, laid);
  // Mends: an invoice without rows that lowered its dealer's balance at once would stay unflagged when no
  // invoice of the batch has rows, and the next batch would lower the balance again; it keeps its amounts and
  // its balance until the flags are set.
  if (!laid.hasRows && rowless == Rowless::Wait) {
    records_.clearDetails();
    return Outcome::Waiting;
  }
  const std::optional<OpenOrder>& order = laid.order;
  const std::optional<Row>& dealer = laid.dealer;
  const InvoiceAmounts& amounts = laid.amounts;
  const bool rows = laid.hasRows;
  std::optional<ImportRecord> record;
  if (rows) record = importRecordOf(invoice, amounts, order ? &*order : nullptr, dealer);
  // Mends: an invoice whose number and amount an earlier import file holds already (a struck batch recorded
  // it and could not flag it, or its print flag was cleared) would be posted twice in the accounts.
  const bool appends = record && !importFile_->recordedEarlier(*record);
  // Mends: recorded after its amounts and flag were stored, an invoice whose record could not be written
  // would stand printed and never reach the accounts; the record goes first and is taken back when the store
  // fails.
  if (appends && !importFile_->append(*record)) {
    records_.clearDetails();
    return Outcome::FlagFailed;
  }
  writeBack(invoice, amounts);
  // Mends: a batch struck between the balance and the flag would leave an unflagged invoice whose balance the
  // next batch lowers again; both go in one commit.
  Table dealers = session_.open(kxdlr::table, {.buffered = true});
  std::optional<Row> account;
  if (order && amounts.balanceDrop != 0) account = dealers.find(kxdlr::FDEALERNO, order->dealerNumber());
  // Mends: a balance written over without its lock would lose what another station moved it by meanwhile; a
  // dealer whose lock the user gave up on keeps the invoice unflagged for the next batch.
  const bool locked = !account || lockDealerPatiently(session_, dealers, *account);
  if (account && locked)
    account->set(kxdlr::fcurorder, (*account)[kxdlr::fcurorder] - roundToCents(amounts.balanceDrop));
  Transaction transaction;
  const bool staged =
      locked && transaction.add(invoices, invoice) && (!account || transaction.add(dealers, *account));
  if (!staged || !transaction.commit()) {
    // Its next batch records it again.
    if (appends && !importFile_->withdrawLast())
      logFailure(invoice, importFile_->file().string(), kNotWithdrawn);
    records_.clearDetails();
    return Outcome::FlagFailed;
  }
  if (rows) writePdf(invoice, amounts);
  records_.clearDetails();
  return Outcome::Stored;
}

ImportRecord InvoiceRun::importRecordOf(const Row& invoice, const InvoiceAmounts& amounts,
                                        const OpenOrder* order, const std::optional<Row>& dealer) const {
  const Row* header = order ? &order->header() : nullptr;
  const std::string dealerNumber = order ? order->dealerNumber() : std::string();
  std::string customer = dealerNumber;
  if (session_.hasTable(dealertran::table)) {
    const std::optional<Row> account = session_.open(dealertran::table).find(dealertran::FKTR, dealerNumber);
    if (account) customer = trim((*account)[dealertran::flq]);
  }
  const Decimal rate1 = invoice[kxinv::ftaxrate1];
  const Decimal rate2 = invoice[kxinv::ftaxrate2];
  const Decimal rate3 = invoice[kxinv::ftaxrate3];
  const Decimal deliveryRate = header ? (*header)[fdeltaxamt] : Decimal();
  std::string state = header ? trim((*header)[fsstate]) : std::string();
  if (state.empty() && dealer) state = trim((*dealer)[kxdlr::fstate]);
  ImportRecord record;
  record.customerId = customer;
  record.invoiceNumber = trim(invoice[kxinv::finvno]);
  record.invoiceDate = invoice[kxinv::finvdate];
  record.amount = amounts.totalInvoiceAmount();
  record.taxableAmount = amounts.taxableAmount;
  record.description = descriptionOf(invoice, order);
  record.salesAccount = header ? trimmedStr(truncate((*header)[fglacct]), 12) : std::string();
  record.taxId1 = rate1 > 0 ? "00" + state : std::string();
  record.taxRate1 = rate1 + rate2 + rate3 <= 0 && deliveryRate > 0 ? deliveryRate : rate1;
  record.taxAmount1 = amounts.tax1;
  record.taxId2 = rate2 > 0 && header ? trim((*header)[ftaxcode]) : std::string();
  record.taxRate2 = rate2;
  record.taxAmount2 = amounts.tax2;
  record.taxRate3 = rate3;
  record.taxAmount3 = amounts.tax3;
  return record;
}

reports::Report InvoiceRun::reportOf(const Row& invoice, const InvoiceAmounts& amounts) const {
  return reports::paginate(
      invoiceContents(invoice, amounts, records_.rowsOfInvoice(), !settings_.doNotDisplayEdtDiscount));
}

void InvoiceRun::writePdf(const Row& invoice, const InvoiceAmounts& amounts) {
  const std::filesystem::path file = invoicePdfOf(session_, invoice);
  const std::filesystem::path images =
      session_.installation().gtempdir / pathOfText(textOfPath(file.stem()) + ".tif");
  session_.prompts().notice("Creating Report File...");
  writePageImages(reportOf(invoice, amounts), images);
  if (fileExists(images)) {
    convertToPdf(invoice, images, file);
  } else {
    logFailure(invoice, images.string(), kNotCreated);
  }
  session_.prompts().clearNotice();
  if (settings_.printPdfInvoices && fileExists(file)) openPdf(file);
}

void InvoiceRun::writePageImages(reports::Report report, const std::filesystem::path& images) const {
  if (report.pages.size() > kMostPdfPages) report.pages.resize(kMostPdfPages);
  // Those of an earlier invoice of the same name must not pass for this one's.
  deletefile(images);
  try {
    reports::savePageImages(report, images);
  } catch (const FileError&) {
    // A document of no page, or a folder that cannot be written, leaves no page images to convert.
  }
}

void InvoiceRun::convertToPdf(const Row& invoice, const std::filesystem::path& images,
                              const std::filesystem::path& pdf) {
  try {
    reports::convertPageImagesToPdf(images, pdf);
  } catch (const FileError&) {
    logFailure(invoice, pdf.string(), kNotCreated);
  }
  static_cast<void>(waitForFile(session_, pdf, kPdfWaitSeconds));
  deletefile(images);
}

void InvoiceRun::openPdf(const std::filesystem::path& pdf) const {
  // The viewer is given time to take the file before the next one is written.
  const bool opened = static_cast<bool>(session_.programs().openDocument(pdf));
  session_.clock().pause(opened ? 2 : 5);
}

void InvoiceRun::logFailure(const Row& invoice, const std::string& what, std::string_view comment) {
  ++errors_;
  // The invoice is flagged by now: a log that cannot be written (a full disk, most often) must not stop the
  // batch before its other invoices and its count of errors.
  try {
    Table log = session_.open(invlog::table);
    Row entry = log.append();
    entry.set(invlog::ferrdate, session_.clock().now());
    entry.set(invlog::ferrstr, left(what, 254));
    entry.set(invlog::fcomment, comment);
  } catch (const TableError& fault) {
    session_.prompts().log(fault.what());
    session_.prompts().log(trim(invoice[kxinv::finvno]) + ": " + what + " - " + std::string(comment));
  }
}

void InvoiceRun::nothingToPrint() {
  session_.prompts().show(
      {.title = "Invoice Validation", .text = std::string(kNothingToPrint), .icon = Icon::Information});
}

int InvoiceRun::reprint(ReprintBy by, std::string_view entry, int copies, bool ask) {
  errors_ = 0;
  const std::string start = trim(entry);
  if (by == ReprintBy::Date && start.empty()) return 0;
  if (ask && session_.prompts().show({.title = "Invoice Printing",
                                      .text = std::string(kReprintQuestion),
                                      .icon = Icon::Information,
                                      .choices = Choices::OkCancel}) != Answer::Ok) {
    return 0;
  }
  const Table invoices = session_.open(kxinv::table);
  std::vector<Row> found;
  if (by == ReprintBy::Invoice) {
    if (std::optional<Row> invoice = invoices.findBeginning(kxinv::FINVNO, start)) found.push_back(*invoice);
  } else if (by == ReprintBy::WorkOrder) {
    for (const Row& invoice : invoices.rowsBeginning(kxinv::FWKORDERNO, start)) found.push_back(invoice);
  } else {
    for (const Row& invoice : invoices.rows(kxinv::FINVDATE)) {
      if (invoice[kxinv::finvdate].digits() == start) found.push_back(invoice);
    }
  }
  if (found.empty()) {
    nothingToPrint();
    return 0;
  }
  int laidOut = 0;
  for (const Row& invoice : found) {
    if (!invoice[kxinv::fprinted]) continue;
    if (reprintOne(invoice, copies)) {
      ++laidOut;
    } else if (by == ReprintBy::Invoice) {
      nothingToPrint();
    }
  }
  reportErrors();
  return laidOut;
}

bool InvoiceRun::reprintOne(const Row& invoice, int copies) {
  OrderTables orders = OrderTables::open(session_, OrderKind::WorkOrder);
  Laid laid;
  layOut(invoice, orders, laid);
  if (!laid.hasRows) return false;
  const reports::Report report = reportOf(invoice, laid.amounts);
  records_.clearDetails();
  for (int copy = 0; copy < std::max(copies, 1); ++copy) {
    // A cancelled choice skips that copy only.
    const std::optional<std::string> printer = session_.prompts().choosePrinter();
    // Mends: a copy that the printer refused would go untold, and the invoice would pass for printed; it is
    // counted and logged like a PDF that failed.
    if (printer && !reports::print(report, *printer)) logFailure(invoice, *printer, kNotPrinted);
  }
  return true;
}

int InvoiceRun::display(ReprintBy by, std::string_view entry) {
  errors_ = 0;
  records_.clearAll();
  const std::string key = trim(entry);
  if (key.empty()) return 0;
  const Table invoices = session_.open(kxinv::table);
  std::vector<Row> found;
  if (by == ReprintBy::Date) {
    for (const Row& invoice : invoices.rows(kxinv::FINVDATE)) {
      if (invoice[kxinv::finvdate].digits() == key) found.push_back(invoice);
    }
  } else {
    for (const Row& invoice : invoices.rowsBeginning(kxinv::FWKORDERNO, key)) {
      if (trim(invoice[kxinv::fwkorderno]) == key) found.push_back(invoice);
    }
  }
  OrderTables orders = OrderTables::open(session_, OrderKind::WorkOrder);
  for (const Row& invoice : found) {
    Laid laid;
    layOut(invoice, orders, laid, true);
  }
  return static_cast<int>(found.size());
}

void InvoiceRun::close() {
  if (importFile_) importFile_->close();
  importFile_.reset();
}

}  // namespace rvde
