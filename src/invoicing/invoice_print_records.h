#pragma once

// The work tables of one run of the invoice form (`opentempfile`): the rows that each invoice prints, and in
// the display a row for each invoice, joined by the invoice's run key. Both are tables of the temporary
// folder, kept by the run alone.

#include <optional>
#include <string>

#include "platform/tables/table.h"

namespace rvde {

class OpenOrder;
class Session;

/// The three rows that an invoice's printed rows copy. `order` and `dealer` are missing when not found.
struct InvoiceRows {
  const Row& invoice;
  const OpenOrder* order = nullptr;
  const std::optional<Row>& dealer;
};

class InvoicePrintRecords {
 public:
  explicit InvoicePrintRecords(const Session& session);

  /// Starts the next invoice: its rows count from 1 again, and an invoice whose order was found gets a run
  /// key of its own. One without an order keeps the key of the invoice before it.
  void startInvoice(bool orderFound);
  const std::string& trackLink() const { return trackLink_; }

  /// The invoice's row for the display (`postheaderinvdata`): its own amounts and rates as stored.
  void postheaderinvdata(const InvoiceRows& rows);

  /// Appends a printed row of the invoice with the invoice's, the order's and the dealer's values
  /// (`postcommoninvdata`); the detail writers then fill in what it bills.
  Row postcommoninvdata(const InvoiceRows& rows);

  /// The rows of the invoice in hand, in writing order.
  std::vector<Row> rowsOfInvoice() const;
  std::vector<Row> rowsOf(const std::string& trackLink) const;
  int rowsWritten() const { return rowCount_; }

  Table& headers() { return headers_; }
  Table& details() { return details_; }
  const Table& headers() const { return headers_; }
  const Table& details() const { return details_; }

  /// Between invoices of a printing run only the printed rows go; the display empties both when it closes.
  void clearDetails();
  void clearAll();

 private:
  const Session& session_;
  Table headers_;
  Table details_;
  std::string trackLink_;
  int rowCount_ = 0;
};

}  // namespace rvde
