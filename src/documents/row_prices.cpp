#include "documents/row_writers.h"
#include "platform/base/text.h"
#include "pricing/markup_amount.h"
#include "pricing/markup_formulas.h"
#include "pricing/net_price.h"
#include "pricing/restrictions.h"
#include "schema/order_fields.h"
#include "session/open_order.h"
#include "session/order_state.h"
#include "session/preferences.h"

namespace rvde {
namespace {

bool earnsEdtDiscount(const Row& line) {
  const std::string productLine = trim(line[fline]);
  return occursInAnyCase(productLine, "IGU") ||
         (occursInAnyCase(productLine, "TEVR2 QARN1 QARN3 QARN5 QARN6 TEVR4") &&
          !occursInAnyCase(trim(line[fpackname]), "SS1 P1N XV4"));
}

/// What the document says was saved counts one window of each line, whatever its quantity.
void takeOffListDiscount(DocumentRun& run, UnitPrice& price) {
  const EdtDiscount& edt = run.edtDiscount;
  const bool isShare = edt.kind == EdtDiscount::Kind::ListShare;
  const Decimal offList = isShare ? roundToCents(price.list * edt.value) : edt.value;
  const Decimal offUpcharge = isShare ? roundToCents(price.upcharge * edt.value) : 0;
  run.gedtdiscountbase += offList + offUpcharge;
  if (run.gedtdiscountdate.isBlank()) return;
  price.list -= offList;
  price.upcharge -= offUpcharge;
}

void countForNetDiscount(DocumentRun& run, Decimal netPrice, int quantity) {
  const bool isShare = run.edtDiscount.kind == EdtDiscount::Kind::NetShare;
  const Decimal qualifying = isShare ? netPrice * quantity : quantity;
  run.gedtdiscountqual += qualifying;
  // So many dollars a window is not rounded, as on the invoice; a share of the net is.
  run.gedtdiscountbase +=
      isShare ? roundToCents(qualifying * run.edtDiscount.value) : qualifying * run.edtDiscount.value;
}

/// The net markup is figured on the price as it was before the list markup.
void addMarkups(const OpenOrder& order, const Row& line, Decimal listBase, UnitPrice& price) {
  Decimal netBase = discounted(price.list + price.upcharge, price.discount);
  if (order.session().preferences().gincludenetaddoninmarkup) netBase += price.netAddOn;
  price.upcharge += roundToCents(comapplymarkup(order, line, listBase, 0));
  price.netAddOn += roundToCents(comapplymarkup(order, line, 0, netBase));
}

bool hasLineFormulas(const OpenOrder& order) {
  const std::vector<MarkupFormula>& formulas = order.group<Markups>().glinemu;
  return !formulas.empty() && !isBlank(formulas.front().formula);
}

/// Here a list markup leaves the upcharge out, which a quote's takes in.
void priceAsWorkOrder(DocumentRun& run, const Row& line, UnitPrice& price) {
  const bool earns = earnsEdtDiscount(line);
  if (earns && run.edtDiscount.isOnList()) takeOffListDiscount(run, price);
  if (hasLineFormulas(run.order) && compassesrestrictions(run.order.session(), "@MARKFORM")) {
    addMarkups(run.order, line, price.list, price);
  }
  if (earns && run.edtDiscount.isOnNet()) countForNetDiscount(run, price.net(), line[fqty]);
}

bool paysSlideAndLock(const OpenOrder& order, const Row& line) {
  const bool inPackage =
      codeIn(order.dealerNumber(), "ASHMEDOW, ASHMEDOW2") && occursInAnyCase(trim(line[fpackname]), "R4");
  return order.header()[fslidelock] > 0 && !inPackage &&
         occursInAnyCase(trim(line[fline]), "QARN1,QARN3,QARN5,QARN6, TEVR2,TEVR4");
}

}  // namespace

UnitPrice storedPrice(const Row& item) {
  return {.list = item[listPriceField(item)],
          .upcharge = item[fupchgamt],
          .discount = item[fdiscadj] != 0 ? item[fdiscadj] : item[fdiscount],
          .netAddOn = item[fnetaddon]};
}

UnitPrice priceForDocument(DocumentRun& run, const Row& line) {
  const OpenOrder& order = run.order;
  UnitPrice price = storedPrice(line);
  if (hasLineFormulas(order) && (order.isQuote() || order.state().goutsidesalesorder)) {
    addMarkups(order, line, price.list + price.upcharge, price);
  } else {
    priceAsWorkOrder(run, line, price);
  }
  run.lquotewindowtotal += price.list * line[fqty];
  return price;
}

/// A fixed EDT discount in fractions of a cent leaves the row's list price rounded to the cent, and the
/// charge is figured on that.
void addToSlideAndLockBase(DocumentRun& run, const Row& line, const Row& printed) {
  if (paysSlideAndLock(run.order, line)) run.gtotalorderamount += printedPrice(printed).net() * line[fqty];
}

}  // namespace rvde
