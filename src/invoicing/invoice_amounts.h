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

/// What a billed entry is, which decides the printed row it gets.
enum class Billed {
  Line,
  Accessory,
  /// Labour that is not taxed is billed beside the invoice total, and its row says nothing.
  UntaxedLabour,
  /// Labour marked neither taxed nor untaxed bills nothing.
  OtherLabour,
  DeferredScreens,
  SlideLock,
  /// These two have no row of their own; the page lists them with the charges.
  Brickmold,
  Boxes,
  Delivery,
  UntaxedDelivery,
};

/// One billed entry: a line, an accessory or a charge, in billing order.
struct InvoiceLine {
  std::string serial;
  std::string item;
  std::string description;
  int quantity = 0;
  Decimal unit;
  Decimal extended;
  Billed kind = Billed::Line;

  /// The order's line or accessory row.
  std::optional<Row> source;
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
  bool outsideSales = false;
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
