#include "documents/document_amounts.h"

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "pricing/net_price.h"

namespace rvde {
namespace {

Decimal taxOn(Decimal amount, Decimal rate) {
  return roundToCents(amount * rate / 100);
}

}  // namespace

Decimal UnitPrice::net() const {
  return roundToCents(discounted(list + upcharge, discount)) + netAddOn;
}

std::string NonTaxableCharge::quantityText() const {
  return trimmedStr(quantity, 3);
}

EdtDiscount EdtDiscount::parse(std::string_view code) {
  const std::string kind = left(trimmedView(code), 4);
  const Decimal number = val(restFrom(trimmedView(code), 5));
  if (kind == "LPER") return {Kind::ListShare, number / 100};
  if (kind == "NPER") return {Kind::NetShare, number / 100};
  if (kind == "LFIX") return {Kind::ListFixed, number};
  if (kind == "NFIX") return {Kind::NetFixed, number};
  return {};
}

Totals totalsOf(const TotalsBasis& basis) {
  const Decimal base = basis.subtotal - basis.edtDiscount;
  Totals totals{.stateTax = taxOn(base, basis.rates.state),
                .cityTax = taxOn(base, basis.rates.city),
                .otherTax = taxOn(base, basis.rates.other)};
  if (totals.stateTax == 0 && totals.cityTax == 0 && totals.otherTax == 0) {
    totals.deliveryTax = taxOn(basis.delivery, basis.rates.delivery);
  }
  totals.total = base + totals.stateTax + totals.cityTax + totals.otherTax + totals.deliveryTax;
  for (const NonTaxableCharge& charge : basis.nonTaxable) totals.total += charge.extended();
  return totals;
}

}  // namespace rvde
