#include "invoicing/pages/invoice_page.h"

#include "documents/pages/page_style.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/kxinv.h"

namespace rvde {
namespace {

using namespace pages;

constexpr Span kItem{0, 70};
constexpr Span kDescription{76, 280};
constexpr Span kQuantity{360, 40};
constexpr Span kUnit{404, 66};
constexpr Span kExtended{474, kPageWidth - 474};
constexpr Span kLeftHalf{0, kPageWidth / 2 - 10};
constexpr Span kRightHalf{kPageWidth / 2, kPageWidth / 2};
constexpr Span kTotalCaption{300, 170};

constexpr TableColumn kColumns[] = {{"Item", kItem},
                                    {"Description", kDescription},
                                    {"Qty", kQuantity, Align::Right},
                                    {"Unit", kUnit, Align::Right},
                                    {"Extended", kExtended, Align::Right}};

std::string money(Decimal amount) {
  return groupedNumber(amount, 2);
}

std::string addressOf(const Row& invoice, std::string_view caption, const TextField& name,
                      const TextField& line1, const TextField& line2, const TextField& city,
                      const TextField& state, const TextField& zip) {
  const std::string place =
      joinFilled({trim(invoice[city]), trim(invoice[state]) + " " + trim(invoice[zip])}, ", ");
  return joinFilled(
      {std::string(caption), trim(invoice[name]), trim(invoice[line1]), trim(invoice[line2]), place}, "\n");
}

Block opening(const Row& invoice) {
  Block block;
  const double bill = block.write(kLeftHalf, 0,
                                  addressOf(invoice, "Bill To:", kxinv::fcompany, kxinv::faddr1,
                                            kxinv::faddr2, kxinv::fcity, kxinv::fstate, kxinv::fzip));
  const double ship = block.write(kRightHalf, 0,
                                  addressOf(invoice, "Ship To:", kxinv::fscompany, kxinv::fsaddr1,
                                            kxinv::fsaddr2, kxinv::fscity, kxinv::fsstate, kxinv::fszip));
  double top = std::max(bill, ship) + 8;
  top = block.write(kLeftHalf, top, "Job: " + trim(invoice[kxinv::fjobname]));
  top = block.write(
      kLeftHalf, top,
      "Work Order: " + trim(invoice[kxinv::fwkorderno]) + "    P.O.: " + trim(invoice[kxinv::fpono]));
  block.write(kLeftHalf, top, "Terms: " + trim(invoice[kxinv::fterms]));
  block.addSpace(8);
  return block;
}

Block lineRow(const InvoiceLine& line) {
  Block row;
  row.writeLine(kItem, 2, line.item);
  row.write(kDescription, 2, line.description);
  row.writeLine(kQuantity, 2, std::to_string(line.quantity), kFigure);
  row.writeLine(kUnit, 2, money(line.unit), kFigure);
  row.writeLine(kExtended, 2, money(line.extended), kFigure);
  row.addSpace(2);
  return row;
}

Block totalRow(std::string_view caption, Decimal amount, Type type = kPlain) {
  Block row;
  row.writeLine(kTotalCaption, 2, caption, type.aligned(Align::Right));
  row.writeLine(kExtended, 2, money(amount), type.aligned(Align::Right));
  return row;
}

}  // namespace

reports::Contents invoiceContents(const Row& invoice, const InvoiceAmounts& amounts, bool showEdtDiscount) {
  const std::string number = trim(invoice[kxinv::finvno]);
  const std::string title = amounts.creditMemo ? "Credit Memo" : "Invoice";
  reports::Contents contents;
  contents.title = title + " " + number;
  contents.heading = [=](std::string_view pageNumber) {
    Block head = letterhead({.name = "Quellmont Window Company",
                             .title = title,
                             .number = number,
                             .date = invoice[kxinv::finvdate].text()},
                            pageNumber);
    head.addSpace(6);
    return head;
  };
  contents.opening = opening(invoice);
  contents.columnHeadings = columnHeadings(kColumns);
  for (const InvoiceLine& line : amounts.lines) contents.body.push_back(lineRow(line));
  if (amounts.creditMemo)
    contents.body.push_back(
        lineRow({"", "", "Credit Memo", 1, amounts.invoiceAmount, amounts.invoiceAmount}));
  contents.closing.push_back(
      totalRow("Subtotal:", amounts.creditMemo ? amounts.invoiceAmount : amounts.invoiceTotal));
  if (amounts.netEdtDiscountInForce && showEdtDiscount) {
    contents.closing.push_back(totalRow("EDT Discount:", -amounts.edtDiscountBase));
  }
  contents.closing.push_back(totalRow("Tax 1:", amounts.tax1));
  contents.closing.push_back(totalRow("Tax 2:", amounts.tax2));
  contents.closing.push_back(totalRow("Tax 3:", amounts.tax3));
  for (const InvoiceLine& charge : amounts.nonTaxable) {
    contents.closing.push_back(totalRow("Non-Taxaable: " + charge.description, charge.extended));
  }
  const Decimal total = amounts.totalInvoiceAmount() + amounts.taxTotal();
  contents.closing.push_back(totalRow("Total:", total, kStrong));
  return contents;
}

}  // namespace rvde
