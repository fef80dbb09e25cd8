#include "orders/invoice_refresh.h"

#include "plant/order_standing.h"
#include "schema/kxdlr.h"
#include "schema/kxinv.h"
#include "schema/order_fields.h"
#include "session/commit.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr FieldName kFromHeader[] = {fshipper, fsaddr1, fsaddr2,  fscity,    fsstate,  fszip,
                                     fwartype, fpono,   fjobname, fjobaddr1, fjobcity, fjobstate,
                                     fjobzip,  fterms,  fterr,    fsalesman};
constexpr FieldName kFromDealer[] = {kxdlr::fdealerno, kxdlr::fcompany, kxdlr::faddr1, kxdlr::faddr2,
                                     kxdlr::fcity,     kxdlr::fstate,   kxdlr::fzip};
constexpr FieldName kDeliveryCharge[] = {fdelchg, fdelchgamt, fdelchgtax, fdeltaxamt};

struct Tax {
  NumberField rate;
  NumberField amount;
};
constexpr Tax kTaxes[] = {
    {ftaxrate1, kxinv::ftaxamt1}, {ftaxrate2, kxinv::ftaxamt2}, {ftaxrate3, kxinv::ftaxamt3}};

void takeChangedRates(Row& invoice, const Row& header) {
  for (const Tax& tax : kTaxes) {
    const Decimal rate = header[tax.rate];
    if (rate == invoice[tax.rate]) continue;
    invoice.set(tax.rate, rate);
    invoice.set(tax.amount, roundToCents(invoice[kxinv::finvamttx] * round(rate / 100, 3)));
  }
}

}  // namespace

void comcheckinvoicetaxamounts(const OpenOrder& order) {
  if (!isPlantWorkOrder(order)) return;
  const Row& header = order.header();
  const std::optional<Row> dealer = order.dealer();
  Table invoices = order.session().open(kxinv::table, {.buffered = true});
  // Mends: invoices picked by an order number that only begins with this one would let order 1000 rewrite
  // the addresses and taxes of order 10001's invoices.
  for (Row& invoice : invoices.rowsWith(kxinv::FWKORDERNO, order.number())) {
    for (const FieldName field : kFromHeader) invoice.copyField(field, header);
    invoice.set(kxinv::fscompany, header[fcompany]);
    if (dealer) {
      for (const FieldName field : kFromDealer) invoice.copyField(field, *dealer);
    }
    if (!dealer || !(*dealer)[kxdlr::ftaxexempt]) takeChangedRates(invoice, header);
  }
  // Mends: one unchecked attempt would let the save end as though the invoices carried the new tax while
  // they still bill the old; tried again, asked about and logged, a failure is never passed over in silence.
  static_cast<void>(postbuffereddata(order.session(), invoices));
}

void updatekxinvdeliverycharge(const OpenOrder& order) {
  const Row& header = order.header();
  if (!isPlantWorkOrder(order) || header[fdelchginv].empty()) return;
  Table invoices = order.session().open(kxinv::table, {.buffered = true});
  std::optional<Row> invoice = invoices.find(kxinv::FINVNO, header[fdelchginv]);
  if (!invoice) return;
  for (const FieldName field : kDeliveryCharge) invoice->copyField(field, header);
  static_cast<void>(postbuffereddata(order.session(), invoices, *invoice));
}

}  // namespace rvde
