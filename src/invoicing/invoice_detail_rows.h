#pragma once

// What each printed row of an invoice says: a window or door, a door's screen and astragal, each unit of a
// mulled line, an accessory, and the charges. The amounts come from `invoiceAmountsOf`.

#include "invoicing/invoice_amounts.h"
#include "invoicing/invoice_print_records.h"

namespace rvde {

class Session;

/// Appends the invoice's rows in the order that it reads: a credit memo's one row, else its lines with their
/// units and door screens, its accessories, then the deferred-screen, slide-lock and delivery charges.
void writeInvoiceRows(const Session& session, InvoicePrintRecords& records, const InvoiceRows& rows,
                      const InvoiceAmounts& amounts);

/// A door's screen as the invoice names it: "Stock Patio Door Screen" with its part, or "Special Order Patio
/// Door Screen" with its size and colour.
struct DoorScreenText {
  std::string partNumber;
  std::string text;
};
DoorScreenText doorScreenText(const Session& session, const Row& door);

}  // namespace rvde
