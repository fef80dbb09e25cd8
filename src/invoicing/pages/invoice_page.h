#pragma once

// The printed invoice: who it bills and where it went, what it bills, and its taxes and total.

#include <vector>

#include "invoicing/invoice_amounts.h"
#include "platform/reports/report.h"

namespace rvde {

/// `invoice` is the row of the invoice table, which carries copies of the dealer and the order; `detailRows`
/// are its printed rows, in the order that they were written.
reports::Contents invoiceContents(const Row& invoice, const InvoiceAmounts& amounts,
                                  const std::vector<Row>& detailRows, bool showEdtDiscount);

}  // namespace rvde
