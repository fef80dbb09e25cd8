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

NonTaxableCharge NonTaxableCharge::single(int itemNumber, std::string text, Decimal amount) {
  return {trimmedStr(itemNumber, 3), "1", std::move(text), amount, amount};
}

namespace {

std::vector<std::string> entriesOf(const std::string& entries) {
  return entries.empty() ? std::vector<std::string>{} : split(entries, '\r');
}

}  // namespace

void NonTaxableLabour::add(const std::string& chargeText, const std::string& description, Decimal quantity,
                           Decimal itemNumber, Decimal amount) {
  std::array<std::string, 3>& row =
      glaborcostsnontaxable.size() > 1 || !isBlank(glaborcostsnontaxable.front()[0])
          ? glaborcostsnontaxable.emplace_back()
          : glaborcostsnontaxable.front();
  row = {chargeText, description, "Non-Taxable:"};
  const bool first = glaborcostsnontaxablestring.empty();
  const auto append = [first](std::string& entries, const std::string& entry) {
    if (!first) entries += '\r';
    entries += entry;
  };
  append(glaborcostsnontaxableqty, trimmedStr(quantity, 3));
  append(glaborcostsnontaxableitem, trimmedStr(itemNumber, 3));
  append(glaborcostsnontaxablestring,
         chargeText + " - " + (description.empty() ? "" : description + " - ") + "Non-Taxable:");
  const Decimal extended = roundToCents(amount * quantity);
  glaborcostsnontaxabletotal += extended;
  append(glaborcostsnontaxableamount, trimmedStr(amount, 8, 2));
  append(glaborcostsnontaxableextended, trimmedStr(extended, 8, 2));
}

Decimal NonTaxableLabour::firstAmount() const {
  return val(textBefore(glaborcostsnontaxableamount + "\r", "\r"));
}

std::vector<NonTaxableCharge> NonTaxableLabour::charges() const {
  const std::vector<std::string> texts = entriesOf(glaborcostsnontaxablestring);
  const std::vector<std::string> quantities = entriesOf(glaborcostsnontaxableqty);
  const std::vector<std::string> items = entriesOf(glaborcostsnontaxableitem);
  const std::vector<std::string> amounts = entriesOf(glaborcostsnontaxableamount);
  const std::vector<std::string> extended = entriesOf(glaborcostsnontaxableextended);
  std::vector<NonTaxableCharge> charges;
  for (size_t i = 0; i < texts.size(); ++i) {
    charges.push_back({items.at(i), quantities.at(i), texts[i], val(amounts.at(i)), val(extended.at(i))});
  }
  return charges;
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
  for (const NonTaxableCharge& charge : basis.nonTaxable) totals.total += charge.extended;
  return totals;
}

}  // namespace rvde
