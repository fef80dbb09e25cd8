#include "invoicing/invoice_amounts.h"

#include "documents/document_amounts.h"
#include "option_text/brickmold_and_box.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "pricing/markup_amount.h"
#include "pricing/markup_formulas.h"
#include "schema/invoice_records.h"
#include "schema/kxdlr.h"
#include "schema/kxinv.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "session/commit.h"
#include "session/open_order.h"

namespace rvde {
namespace {

// The product lines that earn an EDT discount, as the plant's price list names them.
constexpr std::string_view kEdtLines = "TEVR2 TEVR4 QARN3 QARN1 QARN5 QARN6";
constexpr std::string_view kSlideLockLines = "QARN1,QARN3,QARN5,QARN6,TEVR2,TEVR4";
constexpr std::string_view kLabourParts = "LABOR INSTALL SURCHARGE DEFSCN";
constexpr std::string_view kSpecialScreens = "FRVY0129";

bool occursTrimmed(std::string_view value, std::string_view list) {
  return occursInAnyCase(trimmedView(value), list);
}

class AmountsRun {
 public:
  explicit AmountsRun(const InvoiceSource& source) : source_(source), invoice_(source.invoice) {
    amounts_.creditMemo = beginsWith(trim(invoice_[kxinv::finvno]), "C");
  }

  InvoiceAmounts run() {
    if (source_.order) setUp();
    if (source_.order && !amounts_.creditMemo) {
      billLines();
      billAccessories();
      billCharges();
    }
    taxes();
    closeAmounts();
    return amounts_;
  }

 private:
  const Row& header() const { return source_.order->header(); }
  std::string number() const { return trim(invoice_[kxinv::finvno]); }

  /// The invoice number and a line's serial, as the shop floor's records are sorted.
  std::string keyOf(const Row& line) const { return invoice_.padded(kxinv::finvno) + line.padded(fserialno); }

  void setUp() {
    amounts_.outsideSales = containsAnyCase(header()[fsalesman], "OSALES");
    if (amounts_.outsideSales) {
      comsetmarkups(*source_.order, MarkupSource::Order);
      const Markups& markups = source_.order->group<Markups>();
      marksUp_ = !markups.glinemu.empty() && !trim(markups.glinemu.front().formula).empty();
    }
    edt_ = EdtDiscount::parse(header()[fedtdisc]);
    if (header()[fedtdate].isBlank()) edt_ = {};
    // Mends: a credit memo that took the order's untaxed deferred screens would store its own amount raised
    // by them at every batch, crediting the dealer less than it was made for.
    if (amounts_.creditMemo) return;
    // Deferred screens repeat on every part invoice.
    if (source_.dealer && header()[fdefscramt] > 0 && screenHandling() == "D") {
      deferredScreens_ = header()[fdefscramt];
      if (header()[fdsdcnotax]) {
        amounts_.nonTaxable.push_back({"", "", "Defer Screen Delivery", 1, deferredScreens_, deferredScreens_,
                                       Billed::DeferredScreens});
        amounts_.nonTaxableAmount += deferredScreens_;
        deferredScreens_ = 0;
      }
    }
  }

  /// The order's screen handling counts only where an operating unit has one of the special screens.
  std::string screenHandling() const {
    for (const Row& line : source_.order->lines()) {
      if (hasSpecialScreen(line)) return trim(header()[fspecscrn]);
      for (const Row& unit : source_.order->unitsOf(line)) {
        if (hasSpecialScreen(unit)) return trim(header()[fspecscrn]);
      }
    }
    return {};
  }

  static bool hasSpecialScreen(const Row& unit) {
    return unit[foperate] > 0 && occursTrimmed(unit[fscreen], kSpecialScreens);
  }

  bool qualifies(const Row& line) const {
    const bool edtLine =
        (occursTrimmed(line[fline], kEdtLines) && !occursTrimmed(line[fpackname], "SS1 P1N")) ||
        occursTrimmed(line[fline], "IGU");
    return edtLine && edt_.kind != EdtDiscount::Kind::None;
  }

  void billLines() {
    for (const Row& line : source_.order->lines()) {
      const std::optional<Row> shipped = source_.shippedLines->find(kxtrs::FINVSERIAL, keyOf(line));
      if (!shipped) continue;
      billLine(line, (*shipped)[kxtrs::finvqty]);
    }
  }

  void billLine(const Row& line, int quantity) {
    Decimal list = line[fretail];
    Decimal upcharge = line[fupchgamt];
    Decimal addOn = line[fnetaddon];
    InvoiceLine billed{trim(line[fserialno]),
                       trim(line[fmodelno]),
                       "Line " + trim(line[fline]),
                       quantity,
                       {},
                       {},
                       Billed::Line,
                       line};
    if (quantity > 0 && list + upcharge + addOn > 0) {
      const bool edtLine = qualifies(line);
      if (edtLine) lowerByListDiscount(list, upcharge);
      const Decimal discount = line[fdiscadj] != 0 ? line[fdiscadj] : line[fdiscount];
      if (marksUp_) markUp(line, list, upcharge, addOn, discount);
      billed.unit = UnitPrice{list, upcharge, discount, addOn}.net();
      billed.extended = billed.unit * quantity;
      if (edtLine) takeNetDiscount(billed);
      if (takesSlideLock(line)) slideLockBase_ += billed.extended;
    }
    amounts_.invoiceTotal += billed.extended;
    amounts_.lines.push_back(billed);
  }

  /// An outside salesman's markups: the list formulas raise the upcharge and the net ones the add-on.
  void markUp(const Row& line, Decimal list, Decimal& upcharge, Decimal& addOn, Decimal discount) const {
    const Decimal listMarkup = comapplymarkup(*source_.order, line, list + upcharge, 0);
    if (listMarkup != 0) upcharge += roundToCents(listMarkup);
    const Decimal whole = list + upcharge;
    const Decimal netMarkup = comapplymarkup(*source_.order, line, 0, whole - whole * discount / 100);
    if (netMarkup != 0) addOn += roundToCents(netMarkup);
  }

  /// That dealer's R4 windows carry a price of their own a square foot, with the lock in it.
  bool takesSlideLock(const Row& line) const {
    if (!occursTrimmed(line[fline], kSlideLockLines)) return false;
    return !(occursTrimmed(source_.order->dealerNumber(), "ASHMEDOW") &&
             occursTrimmed(line[fpackname], "R4"));
  }

  void lowerByListDiscount(Decimal& list, Decimal& upcharge) {
    if (edt_.kind == EdtDiscount::Kind::ListShare) {
      const Decimal listOff = roundToCents(list * edt_.value);
      const Decimal upchargeOff = roundToCents(upcharge * edt_.value);
      list -= listOff;
      upcharge -= upchargeOff;
      amounts_.edtDiscountBase += listOff + upchargeOff;
    } else if (edt_.kind == EdtDiscount::Kind::ListFixed) {
      // Once a line, not once a window.
      list -= edt_.value;
      amounts_.edtDiscountBase += edt_.value;
    }
  }

  void takeNetDiscount(InvoiceLine& billed) {
    Decimal lineOff;
    if (edt_.kind == EdtDiscount::Kind::NetShare) {
      lineOff = roundToCents(billed.unit * edt_.value);
      amounts_.edtDiscountBase += roundToCents(billed.extended * edt_.value);
    } else if (edt_.kind == EdtDiscount::Kind::NetFixed) {
      lineOff = roundToCents(edt_.value);
      amounts_.edtDiscountBase += edt_.value * billed.quantity;
    } else {
      return;
    }
    if (!source_.doNotDisplayEdtDiscount) return;
    billed.unit -= lineOff;
    billed.extended -= roundToCents(lineOff * billed.quantity);
  }

  void billAccessories() {
    for (const Row& accessory : source_.order->accessories()) {
      const std::optional<int> quantity = accessoryQuantity(accessory);
      if (quantity) billAccessory(accessory, *quantity);
    }
  }

  // Mends: making the record for any invoice of the order would bill the accessory on each of them and add
  // another invoiced-accessory row at every print; it is made only for the accessory's own invoice.
  std::optional<int> accessoryQuantity(const Row& accessory) {
    Table& records = *source_.shippedAccessories;
    if (const std::optional<Row> record = records.find(kxiac::INVSERIAL, keyOf(accessory))) {
      return (*record)[kxiac::finvqty];
    }
    if (!sameText(trim(accessory[finvno]), number())) return std::nullopt;
    Row record = records.append();
    record.set(kxiac::fwkorderno, accessory[fwkorderno]);
    record.set(kxiac::fserialno, accessory[fserialno]);
    record.set(kxiac::finvno, accessory[finvno]);
    record.set(kxiac::finvqty, accessory[fqty]);
    record.set(kxiac::fpartno, accessory[fpartno]);
    record.set(kxiac::fdescript, accessory[fdescript]);
    record.set(kxiac::fqty, accessory[fqty]);
    record.set(kxiac::fcost, accessory[fcost]);
    record.set(kxiac::fprice, accessory[fprice]);
    record.set(kxiac::famount, accessory[famount]);
    record.set(kxiac::fdiscount, accessory[fdiscount]);
    // A record given up on stays pending; the accessory is billed all the same.
    static_cast<void>(
        postbuffereddata(source_.order->session(), records, OnFailure::GoOn, kMostCommitAttempts));
    return accessory[fqty];
  }

  void billAccessory(const Row& accessory, int quantity) {
    const Decimal price = accessory[fprice] + accessory[fupchgamt];
    const Decimal addOn = accessory[fnetaddon];
    const bool labour = occursTrimmed(accessory[fpartno], kLabourParts);
    const bool taxable = accessory[ftaxable] == -1;
    InvoiceLine billed{trim(accessory[fserialno]),
                       trim(accessory[fpartno]),
                       trim(accessory[fdescript]),
                       quantity,
                       {},
                       {},
                       Billed::Accessory,
                       accessory};
    if (labour && !taxable)
      billed.kind = accessory[ftaxable] == 0 ? Billed::UntaxedLabour : Billed::OtherLabour;
    if (billed.kind == Billed::UntaxedLabour) return billUntaxedLabour(accessory, billed);
    if (quantity <= 0 || price + addOn == 0 || billed.kind == Billed::OtherLabour)
      return amounts_.lines.push_back(billed);
    const Decimal discount = accessory[fdiscadj] != 0 ? accessory[fdiscadj] : accessory[fdiscount];
    billed.unit = UnitPrice{accessory[fprice], accessory[fupchgamt], discount, addOn}.net();
    billed.extended = billed.unit * quantity;
    amounts_.invoiceTotal += billed.extended;
    amounts_.lines.push_back(billed);
  }

  /// Labour that is not taxed ignores the manual discount, and bills the ordered quantity.
  void billUntaxedLabour(const Row& accessory, InvoiceLine billed) {
    const Decimal price = accessory[fprice] + accessory[fupchgamt];
    billed.unit = roundToCents(price * (100 - accessory[fdiscount]) / 100) + accessory[fnetaddon];
    billed.quantity = accessory[fqty];
    billed.extended = roundToCents(billed.unit * accessory[fqty]);
    amounts_.nonTaxableAmount += billed.extended;
    InvoiceLine listed = billed;
    listed.description = joinWords({labourKind(accessory[fpartno]), billed.description, "Non-Taxable:"});
    amounts_.nonTaxable.push_back(listed);
    // Its row stays empty, in its place among the accessories.
    amounts_.lines.push_back({billed.serial,
                              billed.item,
                              billed.description,
                              billed.quantity,
                              {},
                              {},
                              Billed::UntaxedLabour,
                              accessory});
  }

  static std::string labourKind(std::string_view part) {
    if (sameText(part, "INSTALL")) return "Install Charge";
    if (sameText(part, "SURCHARGE")) return "SurCharge";
    if (sameText(part, "DEFSCN")) return "Defer Screen Delivery";
    return "Labor Charge";
  }

  /// "Install Charge - Storm door - Non-Taxable:", without the middle part when there is no description.
  static std::string joinWords(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) {
      if (part.empty()) continue;
      if (!text.empty()) text += " - ";
      text += part;
    }
    return text;
  }

  void billCharges() {
    if (deferredScreens_ > 0) charge(Billed::DeferredScreens, "Defer Screen Delivery", deferredScreens_);
    const Decimal slideLock = header()[fslidelock];
    if (slideLockBase_ > 0 && slideLock > 0)
      charge(Billed::SlideLock, "Slide Lock Charge", roundToCents(slideLockBase_ * slideLock / 100));
    const Decimal brickmold = combuildvcbprice(*source_.order);
    if (brickmold != 0) charge(Billed::Brickmold, combuildvcbstring(*source_.order), brickmold);
    if (header()[fbox]) {
      const Decimal boxes = combuildboxprice(*source_.order);
      if (boxes != 0) charge(Billed::Boxes, "Boxing", boxes);
    }
    billDelivery();
  }

  void charge(Billed kind, std::string text, Decimal amount) {
    amounts_.invoiceTotal += amount;
    amounts_.lines.push_back({"999999", "999", std::move(text), 1, amount, amount, kind});
  }

  bool carriesDelivery() const {
    return source_.order && header()[fdelchg] && invoice_[kxinv::fdelchgamt] > 0 &&
           sameText(trim(header()[fdelchginv]), number());
  }

  /// Told by the order alone: the invoice it names for its delivery, a credit memo too, is taxed for it.
  bool carriesTaxableDelivery() const {
    return source_.order && sameText(trim(header()[fdelchginv]), number()) && header()[fdelchg] &&
           header()[fdelchgamt] > 0 && header()[fdelchgtax];
  }

  void billDelivery() {
    if (!carriesDelivery()) return;
    const Decimal delivery = header()[fdelchgamt];
    if (header()[fdelchgtax] && header()[fdeltaxamt] > 0) {
      taxedDelivery_ = delivery;
      return charge(Billed::Delivery, "Local Delivery Charge", delivery);
    }
    amounts_.untaxedDelivery = delivery;
    amounts_.nonTaxable.push_back(
        {"DELCHG", "9999", "Local Delivery Charge", 1, delivery, delivery, Billed::UntaxedDelivery});
    amounts_.lines.push_back({"999999", "999", "Local Delivery Charge", 1, {}, {}, Billed::UntaxedDelivery});
  }

  void taxes() {
    amounts_.netEdtDiscountInForce =
        !source_.doNotDisplayEdtDiscount && amounts_.edtDiscountBase != 0 && edt_.isOnNet();
    const bool exempt = source_.dealer && (*source_.dealer)[kxdlr::ftaxexempt];
    TotalsBasis basis;
    basis.subtotal = amounts_.invoiceTotal;
    basis.edtDiscount = amounts_.netEdtDiscountInForce ? amounts_.edtDiscountBase : Decimal();
    if (source_.order && !exempt)
      basis.rates = {header()[ftaxrate1], header()[ftaxrate2], header()[ftaxrate3], {}};
    // Mends: the delivery is in the taxed total, so adding its own tax under a net EDT discount as well would
    // tax it twice; its own rate falls on it only where no rate of the order does.
    if (carriesTaxableDelivery()) {
      basis.delivery = header()[fdelchgamt];
      basis.rates.delivery = header()[fdeltaxamt];
    }
    // The delivery of a credit memo is not in its total, but its tax is due all the same.
    if (amounts_.creditMemo && carriesTaxableDelivery()) basis.subtotal = 0;
    const Totals totals = totalsOf(basis);
    amounts_.tax1 = totals.stateTax + totals.deliveryTax;
    amounts_.tax2 = totals.cityTax;
    amounts_.tax3 = totals.otherTax;
    // The delivery's own tax, where no other rule takes it at once, waits for the taxable amount and is not
    // in the tax total that the balance falls by.
    const bool deliveryTaxWaits = !exempt && !amounts_.netEdtDiscountInForce;
    // Settles: a credit memo lowers the balance by its tax, which is the delivery's tax when it carries it.
    const Decimal waitingTax = deliveryTaxWaits && !amounts_.creditMemo ? totals.deliveryTax : Decimal();
    amounts_.balanceDrop = basis.subtotal - basis.edtDiscount + amounts_.taxTotal() - waitingTax;
    onlyDeliveryTaxed_ = totals.deliveryTax != 0;
  }

  void closeAmounts() {
    Decimal total = amounts_.invoiceTotal;
    if (amounts_.creditMemo) total = invoice_[kxinv::finvamt];
    amounts_.invoiceAmount = total;
    if (amounts_.netEdtDiscountInForce && total != 0)
      amounts_.invoiceAmount = total - amounts_.edtDiscountBase;
    if (amounts_.creditMemo) amounts_.nonTaxableAmount = 0;
    // Mends: the taxable amount decided by the order's delivery rate and amount would report an exempt
    // dealer's invoice taxable whole where only its delivery was taxed, a taxed invoice as 0.00 where the
    // order has a delivery rate and no delivery, and the delivery as taxable on an invoice that does not
    // carry it. What was taxed decides: the invoice where a rate of the order fell on it, else the delivery
    // alone, and nothing where no tax fell.
    if (amounts_.tax2 != 0 || amounts_.tax3 != 0 || (amounts_.tax1 != 0 && !onlyDeliveryTaxed_)) {
      amounts_.taxableAmount = amounts_.invoiceAmount;
    } else if (onlyDeliveryTaxed_) {
      amounts_.taxableAmount = header()[fdelchgamt];
    }
  }

  const InvoiceSource& source_;
  const Row& invoice_;
  InvoiceAmounts amounts_;
  EdtDiscount edt_;
  Decimal deferredScreens_;
  Decimal slideLockBase_;
  Decimal taxedDelivery_;
  bool onlyDeliveryTaxed_ = false;
  bool marksUp_ = false;
};

}  // namespace

InvoiceAmounts invoiceAmountsOf(const InvoiceSource& source) {
  return AmountsRun(source).run();
}

}  // namespace rvde
