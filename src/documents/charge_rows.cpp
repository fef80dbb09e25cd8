#include "documents/row_writers.h"
#include "platform/base/prompts.h"
#include "pricing/markup_formulas.h"
#include "schema/order_fields.h"
#include "schema/prtorder.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/order_state.h"

namespace rvde {
namespace {

// These sort the charges after the order's own items.
constexpr int kChargeItem = 999;
constexpr int kDeliveryItem = 9999;
constexpr std::string_view kChargeSerial = "999999";

/// The total with the whole-order formula applied. It is 0 for a total of 0, and after a formula that fails.
Decimal comapplywomarkup(const OpenOrder& order, Decimal total) {
  if (total == 0) return 0;
  const std::optional<Decimal> markedUp = markedUpTotal(total, order.group<Markups>().gwomu);
  if (!markedUp) {
    order.session().prompts().tell(" Sorry!",
                                   "Mark up formula was not successful.\r\r"
                                   "Please review your formula, or contact\r"
                                   "The Quellmont Window Company\r"
                                   "if the problem persists.\r\r",
                                   Icon::Warning);
  }
  return markedUp.value_or(0);
}

Row addCharge(DocumentRun& run, std::string_view text, Decimal amount) {
  PrintRow& printed = run.rows.add(PrintRowKind::Charge);
  printed.setPrice({.netAddOn = amount});
  Row row = printed.fields;
  row.set(fserialno, kChargeSerial);
  row.set(fserialno2, kChargeSerial);
  row.set(fqty, 1);
  row.set(prtorder::foptions, text);
  return row;
}

/// On a quote without amounts such a charge comes before the items.
Row addServiceCharge(DocumentRun& run, std::string_view marker, std::string_view text, Decimal amount) {
  const bool isQuote = run.order.isQuote();
  const bool leads = isQuote && run.answers.ldonotprintamounts;
  Row row = addCharge(run, text, amount);
  row.set(fitemno, leads ? 0 : kChargeItem);
  row.set(fmodelno, leads ? "0000" : isQuote ? "999" : marker);
  return row;
}

void writeDeliveryCharge(DocumentRun& run) {
  const Row& header = run.order.header();
  if (!header[fdelchg] || header[fdelchgamt] == 0 || header[fordercat] == "D") return;

  const Decimal amount = header[fdelchgamt] + header[fdelchgmup];
  if (!header[fdelchgtax]) {
    // Dealers know the line by this wording, misspelling included.
    run.gdeliverychargenontaxable =
        NonTaxableCharge::single(kDeliveryItem, "DELCHG - Local Delivery Charge - Non-Taxaable:", amount);
    return;
  }
  Row row = addCharge(run, "Local Delivery Charge", amount);
  row.set(fitemno, kDeliveryItem);
  row.set(fmodelno, "DELCHG");
  for (const FieldName field :
       std::initializer_list<FieldName>{fdelchg, fdelchgamt, fdelchgtax, fdeltaxamt}) {
    row.copyField(field, header);
  }
}

bool hasNonTaxableAmount(const DocumentRun& run) {
  return run.labour.firstAmount() > 0 ||
         (run.gdeliverychargenontaxable && run.gdeliverychargenontaxable->amount > 0);
}

}  // namespace

void writeWholeOrderMarkup(DocumentRun& run) {
  const OpenOrder& order = run.order;
  const Markups& markups = order.group<Markups>();
  if (isBlank(markups.gwomu) || !order.session().login().isDealerSide()) return;
  if (!order.isQuote() && !order.state().goutsidesalesorder) return;
  const Decimal markedUp = comapplywomarkup(order, run.lquotewindowtotal);
  if (markedUp == 0) return;

  PrintRow& row = run.rows.add(PrintRowKind::Markup);
  row.setPrice({.list = roundToCents(markedUp - run.lquotewindowtotal)});
  row.fields.set(fitemno, run.litemnocounter + 1);
  row.fields.set(fqty, 1);
  row.fields.set(fdescript, markups.gwomudesc);
}

void writeCharges(DocumentRun& run) {
  if (run.defscramt > 0 && !run.defscrnot) {
    addServiceCharge(run, "Defer Screen", "Defer Screen Delivery", run.defscramt)
        .set(fserialno2, run.lserialno2);
  }
  writeDeliveryCharge(run);
  if (run.gtotalorderamount > 0) {
    addServiceCharge(run, "SlideLock", "Slide and Lock Charge",
                     roundToCents(run.gtotalorderamount * run.order.header()[fslidelock] / 100));
  }
  if (run.isEmpty() && hasNonTaxableAmount(run)) run.rows.add(PrintRowKind::HeaderOnly);
}

}  // namespace rvde
