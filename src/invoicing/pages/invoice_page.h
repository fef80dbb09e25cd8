#pragma once

// The printed invoice: who it bills and where it went, what it bills, and its taxes and total.

#include "invoicing/invoice_amounts.h"
#include "platform/reports/report.h"

namespace rvde {

/// `invoice` is the row of the invoice table, which carries copies of the dealer and the order.
reports::Contents invoiceContents(const Row& invoice, const InvoiceAmounts& amounts, bool showEdtDiscount);

}  // namespace rvde
