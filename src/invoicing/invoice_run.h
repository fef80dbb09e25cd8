#pragma once

// One run of the plant's invoice printing: a batch of every unprinted invoice, or reprints of printed ones.
//
// A batch stores each invoice whole before it turns to the next: its import record is appended and on the
// disk, then its amounts and its print flag are committed together, and only then is the dealer's balance
// lowered. A batch that is killed leaves each invoice either billed, flagged and recorded, or untouched.
// An invoice that has no rows to print is stored and flagged at the end, and only when some other invoice of
// the batch had rows.
//
// The run sets nothing in the session, views each order without locking it, and closes none of the
// caller's tables.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "invoicing/import_file.h"
#include "invoicing/invoice_amounts.h"
#include "invoicing/invoice_print_records.h"
#include "platform/reports/report.h"
#include "platform/tables/table.h"
#include "session/open_order.h"

namespace rvde {

class Session;

/// Read from `configpro` when the run starts.
struct InvoiceSettings {
  /// Open each batch PDF once it is written.
  bool printPdfInvoices = false;
  bool doNotDisplayEdtDiscount = false;
};

InvoiceSettings invoiceSettingsOf(const Session& session);

class InvoiceRun {
 public:
  explicit InvoiceRun(Session& session);

  /// An interactive run makes its import file at once; without one it cannot batch.
  [[nodiscard]] bool createImportFile();

  /// Prints every invoice that is unprinted now, and tells the user how it went. When none of them has rows
  /// to print, none is flagged.
  void batch();

  enum class ReprintBy { Invoice, WorkOrder, Date };

  /// Prints again, `copies` times each, the printed invoices whose number or work order begins with
  /// `entry`, or those of the date it holds, after the user has agreed. Stores nothing but a mended accessory
  /// record. Answers how many invoices were laid out.
  int reprint(ReprintBy by, std::string_view entry, int copies, bool ask = true);

  /// Lays out, for the screen only, the invoices of the work order `entry` (or of the date it holds) with
  /// a header row each; stores nothing but a mended accessory record. Answers how many there were.
  int display(ReprintBy by, std::string_view entry);

  /// The work tables of the run.
  InvoicePrintRecords& records() { return records_; }

  /// Closes the import file, removing it when it stayed empty.
  void close();

  const std::optional<ImportFile>& importFile() const { return importFile_; }

  /// Document failures of the last action.
  int errors() const { return errors_; }

 private:
  /// Stored with its flag; waiting, without rows, for the flags at the end; or not flagged.
  enum class Outcome { Stored, Waiting, FlagFailed };
  /// Whether an invoice without rows waits for the flags at the end, or is stored and flagged now.
  enum class Rowless { Wait, Store };

  /// The amounts and the printed rows of one invoice.
  struct Laid {
    std::optional<OpenOrder> order;
    std::optional<Row> dealer;
    InvoiceAmounts amounts;
    bool hasRows = false;
  };
  void layOut(const Row& invoice, OrderTables& orders, Laid& laid, bool withHeader = false);

  /// Locks the invoice for this batch, unless it is printed or another station holds it.
  bool takeUnprinted(Table& invoices, Row& invoice);
  Outcome batchOne(Table& invoices, Row& invoice, Rowless rowless);
  /// Stores and flags the invoices of the batch that had no rows, once another one had.
  bool setbatchprintflag(Table& invoices, const std::vector<RowNumber>& rowless);
  /// Logs the invoice left unflagged; false, for the batch's tally.
  bool flagFailed(const Row& invoice);
  void printFlagError();
  InvoiceAmounts amountsOf(const Row& invoice, std::optional<OpenOrder>& order, OrderTables& orders,
                           std::optional<Row>& dealer);
  bool reprintOne(const Row& invoice, int copies);
  void nothingToPrint();
  /// The count of failures of the action, when there were any.
  void reportErrors();
  ImportRecord importRecordOf(const Row& invoice, const InvoiceAmounts& amounts, const OpenOrder* order,
                              const std::optional<Row>& dealer) const;
  void writePdf(const Row& invoice, const InvoiceAmounts& amounts);
  void writePageImages(reports::Report report, const std::filesystem::path& images) const;
  void convertToPdf(const Row& invoice, const std::filesystem::path& images,
                    const std::filesystem::path& pdf);
  void openPdf(const std::filesystem::path& pdf) const;
  reports::Report reportOf(const Row& invoice, const InvoiceAmounts& amounts) const;
  void logFailure(const Row& invoice, const std::string& what, std::string_view comment);

  Session& session_;
  InvoiceSettings settings_;
  std::optional<ImportFile> importFile_;
  InvoicePrintRecords records_;
  int errors_ = 0;
};

/// The folder of a batch's PDFs, beside the outermost installation folder of the data directory: the data
/// directories F:\KTR\DATA\ and F:\KTR\KTR\DATA\ both give F:\Invoices\. The batch does not make it.
std::filesystem::path invoicePdfFolder(const Session& session);

/// Where a batch leaves the invoice's PDF, named by the invoice and its work order's dealer:
/// "C101_SMITH-JONES.pdf" in the PDF folder.
std::filesystem::path invoicePdfOf(const Session& session, const Row& invoice);

}  // namespace rvde
