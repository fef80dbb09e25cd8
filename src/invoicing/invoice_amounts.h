#pragma once

// The amounts of one invoice: what it bills of its work order's lines and accessories, the charges, the three
// taxes and what is written back to the invoice and taken off the dealer's open orders. It agrees with the
// order's own document to the cent.

#include <optional>
#include <string>
#include <vector>

#include "platform/base/decimal.h"
#include "platform/tables/table.h"

namespace rvde {

class OpenOrder;

/// One billed row of the invoice page.
struct InvoiceLine {
  std::string serial;
  std::string item;
  std::string description;
  int quantity = 0;
  Decimal unit;
  Decimal extended;
};

/// What an invoice has to work from. `order` is missing when its work order is gone.
struct InvoiceSource {
  Row invoice;
  const OpenOrder* order = nullptr;
  std::optional<Row> dealer;

  /// The invoiced quantities of lines and of accessories.
  const Table* shippedLines = nullptr;
  Table* shippedAccessories = nullptr;

  /// The net EDT discount comes off each line rather than off the total.
  bool doNotDisplayEdtDiscount = false;
};

struct InvoiceAmounts {
  bool creditMemo = false;
  std::vector<InvoiceLine> lines;
  std::vector<InvoiceLine> nonTaxable;

  /// The taxed goods and charges, before a net EDT discount.
  Decimal invoiceTotal;
  Decimal edtDiscountBase;
  bool netEdtDiscountInForce = false;

  Decimal tax1;
  Decimal tax2;
  Decimal tax3;
  Decimal taxTotal() const { return tax1 + tax2 + tax3; }

  /// After the EDT discount; a credit memo's is its stored amount.
  Decimal invoiceAmount;
  Decimal taxableAmount;
  Decimal nonTaxableAmount;
  Decimal untaxedDelivery;

  /// What `finvamt` takes.
  Decimal totalInvoiceAmount() const { return invoiceAmount + nonTaxableAmount + untaxedDelivery; }

  /// By how much the dealer's open orders fall: with tax, and the EDT discount taken off.
  Decimal balanceDrop;
};

/// Works out every amount. Mends a missing accessory record of this very invoice, and stores nothing else.
InvoiceAmounts invoiceAmountsOf(const InvoiceSource& source);

}  // namespace rvde
