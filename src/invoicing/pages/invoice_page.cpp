/*
 * Turns one invoice row, its finished amounts and its printed rows into the contents of a report:
 * a page heading, an opening with the addresses and order details, the item rows and the totals.
 * The pieces are built as blocks, where a write takes a span and a top position and gives back
 * where the next text may start. The printed rows serve twice: the first of them supplies the
 * order details of the opening, and the sequence of them is grouped by item number for the body.
 * The column spans are shared by headings and rows, so moving one moves both. Nothing is stored
 * here.
 */
#include "invoicing/pages/invoice_page.h"

#include <algorithm>

#include "documents/pages/page_style.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/invoice_print_records.h"
#include "schema/kxinv.h"

namespace rvde {
namespace {

using namespace pages;

// The columns of the invoice's rows, as the display's lower list has them.
constexpr Span kItem{0, 24};
// A span is a left edge and a width, not two edges: the model column starts at 28 and ends at 88,
// two short of the colour column at 90.
constexpr Span kModel{28, 60};
constexpr Span kColour{90, 18};
constexpr Span kOrdered{110, 22};
constexpr Span kShipped{134, 22};
constexpr Span kBackOrdered{158, 20};
constexpr Span kSize{190, 70};
constexpr Span kDescription{264, 128};
constexpr Span kEach{394, 48};
constexpr Span kExtended{444, 50};
constexpr Span kTaxRate{500, kPageWidth - 500};
// The options have no column of their own. They run beneath the row from the model's left edge,
// 28, to the end of the description, 392.
constexpr Span kOptions{kModel.left, kDescription.right() - kModel.left};
constexpr Span kLeftHalf{0, kPageWidth / 2 - 10};
constexpr Span kRightHalf{kPageWidth / 2, kPageWidth / 2};
// The captions of the totals end at 442, with the Each column. Their figures start at 444, with
// Extended, but may use the width up to the page's edge.
constexpr Span kTotalCaption{200, kEach.right() - 200};
constexpr Span kTotal{kExtended.left, kPageWidth - kExtended.left};

constexpr Type kRowType{.size = 8};
constexpr Type kRowFigure{.size = 8, .align = Align::Right};
constexpr Type kOptionsType{.size = 7.5, .colour = reports::kQuietText};

constexpr TableColumn kColumns[] = {{"Item", kItem, Align::Right},
                                    {"Model", kModel},
                                    {"Clr", kColour},
                                    {"Ord", kOrdered, Align::Right},
                                    {"Shp", kShipped, Align::Right},
                                    {"BO", kBackOrdered, Align::Right},
                                    {"Manuf. Size", kSize},
                                    {"Description", kDescription},
                                    {"Each", kEach, Align::Right},
                                    {"Extended", kExtended, Align::Right},
                                    {"Tax Rate", kTaxRate, Align::Right}};

std::string money(Decimal amount) {
  return groupedNumber(amount, 2);
}

// Each part is trimmed before it is joined, so a field that holds only blanks arrives as an empty
// string. The city, state and zip share the last line, as in "Dover, DE 19901".
std::string addressOf(const Row& invoice, std::string_view caption, const TextField& name,
                      const TextField& line1, const TextField& line2, const TextField& city,
                      const TextField& state, const TextField& zip) {
  const std::string place =
      joinFilled({trim(invoice[city]), trim(invoice[state]) + " " + trim(invoice[zip])}, ", ");
  return joinFilled(
      {std::string(caption), trim(invoice[name]), trim(invoice[line1]), trim(invoice[line2]), place}, "\n");
}

/// The order's job and purchase order and the dealer's terms, as the invoice's rows carry them; the invoice's
/// own copy where they carry none.
std::string orderValue(const Row& invoice, const TextField& own, const std::vector<Row>& detailRows,
                       const TextField& carriedField) {
  // Only the first printed row is asked, so a different value in a later row has no effect. A
  // blank in that row counts as not carried.
  const std::string carried = detailRows.empty() ? std::string() : trim(detailRows.front()[carriedField]);
  return carried.empty() ? trim(invoice[own]) : carried;
}

Block opening(const Row& invoice, const std::vector<Row>& detailRows) {
  Block block;
  const double bill = block.write(kLeftHalf, 0,
                                  addressOf(invoice, "Bill To:", kxinv::fcompany, kxinv::faddr1,
                                            kxinv::faddr2, kxinv::fcity, kxinv::fstate, kxinv::fzip));
  const double ship = block.write(kRightHalf, 0,
                                  addressOf(invoice, "Ship To:", kxinv::fscompany, kxinv::fsaddr1,
                                            kxinv::fsaddr2, kxinv::fscity, kxinv::fsstate, kxinv::fszip));
  // The two addresses stand side by side and can differ in height, so the job line starts 8 below
  // the longer one: ends at 60 and 48 put it at 68.
  double top = std::max(bill, ship) + 8;
  top = block.write(kLeftHalf, top,
                    "Job: " + orderValue(invoice, kxinv::fjobname, detailRows, invoiceprint::fjobname));
  top = block.write(kLeftHalf, top,
                    "Work Order: " + trim(invoice[kxinv::fwkorderno]) +
                        "    P.O.: " + orderValue(invoice, kxinv::fpono, detailRows, invoiceprint::fpono));
  block.write(kLeftHalf, top,
              "Terms: " + orderValue(invoice, kxinv::fterms, detailRows, invoiceprint::fterms));
  block.addSpace(8);
  return block;
}

std::string count(int number) {
  return number == 0 ? std::string() : std::to_string(number);
}

std::string amountOrNothing(Decimal amount) {
  return amount == 0 ? std::string() : money(amount);
}

/// A row of what every row holds, and nothing of its own: labour and a delivery billed beside the total, a
/// credit memo, a door without a screen. The page leaves it out.
bool isEmptyRow(const Row& row) {
  namespace print = invoiceprint;
  // All five must be empty for the row to go. Quantities, colour, size, description and unit price
  // are not asked, so a row with nothing but those is left out, while an item number alone keeps a
  // row.
  return row[print::fitemno] == 0 && trim(row[print::fmodelno]).empty() &&
         trim(row[print::fpartno]).empty() && row[print::fextended] == 0 &&
         trim(row[print::fwinopts]).empty();
}

/// What the row is: its model's words, else the part's, with the screen or charge text beneath.
Block detailRow(const Row& row) {
  namespace print = invoiceprint;
  Block block;
  block.writeLine(kItem, 2, count(row[print::fitemno]), kRowFigure);
  const std::string model = trim(row[print::fmodelno]);
  block.writeLine(kModel, 2, model.empty() ? trim(row[print::fpartno]) : model, kRowType);
  block.writeLine(kColour, 2, trim(row[print::fcolor]), kRowType);
  block.writeLine(kOrdered, 2, count(row[print::fqty]), kRowFigure);
  block.writeLine(kShipped, 2, count(row[print::finvqty]), kRowFigure);
  block.writeLine(kBackOrdered, 2, count(row[print::fbowoqty]), kRowFigure);
  const std::string size = trim(row[print::fmansize]);
  const std::string unitSize =
      joinFilled({trim(row[print::fhormfsize]), trim(row[print::fvermfsize])}, "  x  ");
  // A stored size wins. Only a numbered unit without one falls back on its two dimensions, so "36"
  // and "60" print as "36  x  60"; with unit number 0 the cell stays blank.
  block.writeLine(kSize, 2, size.empty() && row[print::funitno] > 0 ? unitSize : size, kRowType);
  double bottom = block.write(kDescription, 2, trim(row[print::fdescript]), kRowType);
  block.writeLine(kEach, 2, amountOrNothing(row[print::fretail]), kRowFigure);
  block.writeLine(kExtended, 2, amountOrNothing(row[print::fextended]), kRowFigure);
  block.writeLine(kTaxRate, 2, row[print::ftaxrate] == 0 ? "" : row[print::ftaxrate].text(3), kRowFigure);
  std::string options = row[print::fwinopts];
  std::replace(options.begin(), options.end(), '\r', '\n');
  // The options start below the description or below the row's first line, whichever is lower, so
  // a short or empty description cannot pull them up over the model and the figures.
  if (!trim(options).empty())
    bottom = block.write(kOptions, std::max(bottom, 2 + kRowType.lineHeight()), options, kOptionsType);
  static_cast<void>(bottom);
  block.addSpace(3);
  return block;
}

/// One block for each item, so that a mulled line's units and a door's screen go to a page with their line.
std::vector<Block> itemBlocks(const std::vector<Row>& detailRows) {
  std::vector<Block> blocks;
  int lastItem = 0;
  for (const Row& row : detailRows) {
    if (isEmptyRow(row)) continue;
    const int item = row[invoiceprint::fitemno];
    // Only neighbouring rows join: items 1, 1, 2, 1 give three blocks. Rows with item 0 each stand
    // alone, even side by side. A skipped empty row does not touch lastItem, so the rows of one
    // item still join across it.
    if (item != 0 && item == lastItem && !blocks.empty()) {
      blocks.back().append(detailRow(row));
    } else {
      blocks.push_back(detailRow(row));
    }
    lastItem = item;
  }
  return blocks;
}

/// Labour that is not taxed says what it is; the delivery keeps the word as the accounts know it.
Block nonTaxableRow(const InvoiceLine& charge) {
  std::string caption;
  if (charge.kind == Billed::UntaxedDelivery) {
    caption = "DELCHG - Local Delivery Charge - Non-Taxaable:";
  } else if (charge.kind == Billed::UntaxedLabour) {
    caption = charge.description;
  } else {
    caption = charge.description + " - Non-Taxable:";
  }
  Block row;
  // This caption starts at the page's left edge and not at 200 like the other totals, which leaves
  // a free description 442 wide instead of 242.
  row.write(Span{0, kTotalCaption.right()}, 2, caption, kPlain.aligned(Align::Right));
  row.writeLine(kTotal, 2, money(charge.extended), kFigure);
  return row;
}

// The alignment of the given type is replaced and the rest of it kept, so kStrong changes the look
// of the total and not its place.
Block totalRow(std::string_view caption, Decimal amount, Type type = kPlain) {
  Block row;
  row.writeLine(kTotalCaption, 2, caption, type.aligned(Align::Right));
  row.writeLine(kTotal, 2, money(amount), type.aligned(Align::Right));
  return row;
}

/// The charges, taxes and total as one block, so that a page break never parts the total from its
/// subtotal.
Block totals(const InvoiceAmounts& amounts, bool showEdtDiscount) {
  Block block;
  // Only brickmold and box charges get a row of their own above the subtotal; a line of any other
  // kind is passed over here.
  for (const InvoiceLine& charge : amounts.lines) {
    if (charge.kind == Billed::Brickmold || charge.kind == Billed::Boxes)
      block.append(totalRow(charge.description + ":", charge.extended));
  }
  block.append(totalRow(amounts.creditMemo ? "Credit Memo:" : "Subtotal:",
                        amounts.creditMemo ? amounts.invoiceAmount : amounts.invoiceTotal));
  // The discount is shown with its sign turned. The row is for reading only: leaving it out does
  // not change the total below.
  if (amounts.netEdtDiscountInForce && showEdtDiscount) {
    block.append(totalRow("EDT Discount:", -amounts.edtDiscountBase));
  }
  block.append(totalRow("Tax 1:", amounts.tax1));
  block.append(totalRow("Tax 2:", amounts.tax2));
  block.append(totalRow("Tax 3:", amounts.tax3));
  for (const InvoiceLine& charge : amounts.nonTaxable) block.append(nonTaxableRow(charge));
  // The total comes from the amounts and is not added up from the rows above, so adding or
  // dropping a row in this block leaves it as it was.
  const Decimal total = amounts.totalInvoiceAmount() + amounts.taxTotal();
  block.append(totalRow("Total:", total, kStrong));
  return block;
}

}  // namespace

reports::Contents invoiceContents(const Row& invoice, const InvoiceAmounts& amounts,
                                  const std::vector<Row>& detailRows, bool showEdtDiscount) {
  const std::string number = trim(invoice[kxinv::finvno]);
  const std::string title = amounts.creditMemo ? "Credit Memo" : "Invoice";
  reports::Contents contents;
  contents.title = title + " " + number;
  // The heading is a function that is given the page number when it is called, which can be after
  // this function has returned. It therefore captures by value and holds its own copy of the
  // invoice row; captured references would then point at dead objects.
  contents.heading = [=](std::string_view pageNumber) {
    Block head = letterhead({.name = "Quellmont Window Company",
                             .title = title,
                             .number = number,
                             .date = invoice[kxinv::finvdate].text()},
                            pageNumber);
    head.addSpace(6);
    return head;
  };
  contents.opening = opening(invoice, detailRows);
  contents.columnHeadings = columnHeadings(kColumns);
  // Without printed rows the body has no blocks, but the opening still falls back on the invoice's
  // own fields and the totals are still added.
  contents.body = itemBlocks(detailRows);
  contents.closing.push_back(totals(amounts, showEdtDiscount));
  return contents;
}

}  // namespace rvde
