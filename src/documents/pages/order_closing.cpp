/*
 * Builds the blocks that end an order's document: notes and averages beside the totals, then the
 * advisory paragraphs, with signature lines on a packing slip. Each part decides from the run's
 * answers and its price and total switches what it may show, and writes nothing for what is blank
 * or hidden. closingOf gathers the parts last and drops the blocks that stayed empty.
 */
#include "documents/pages/order_closing.h"

#include <fmt/core.h>

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/open_order.h"
#include "session/order_state.h"

namespace rvde::pages {
namespace {

// The second number of a Span is its width. The notes end at kInset + 262, which has to stay left
// of 290, where the totals begin, because the two columns share the same height on the page. The
// amounts end kInset short of the page's right edge.
constexpr Span kNotes{kInset, 262};
constexpr Span kTotals{290, kPageWidth - 290};
constexpr Span kTotalText{kTotals.left + kInset, 172};
constexpr Span kTotalAmount{kPageWidth - kInset - 62, 62};

void writeSection(Block& block, std::string_view caption, const std::string& text) {
  if (isBlank(text)) return;
  // The inner write runs first and answers where the caption ends, and the text starts 1 below
  // that. Blank text returns before this, leaving neither a caption nor a gap.
  block.write(kNotes, block.write(kNotes, block.height(), caption, kCaption) + 1, text);
  block.addSpace(8);
}

Block notesAndAverages(const DocumentRun& run) {
  Block block;
  if (!run.answers.ldonotprintworkordernotes) writeSection(block, "Notes", run.order.header()[fwomnotes]);
  if (run.ltotalsf > 0) writeSection(block, "Total Square Feet", groupedNumber(run.ltotalsf));

  const OrderState& state = run.order.state();
  // The U-value average stands for all three: when it is 0, the SHGC and VT averages are not shown
  // either.
  if (run.showsAverages() && state.guvalweightedave != 0) {
    writeSection(block, "NFRC Weighted Average",
                 fmt::format("U-Value {}      SHGC {}      VT {}", state.guvalweightedave.text(3),
                             state.gshgweightedave.text(3), state.gvlweightedave.text(3)));
  }
  return block;
}

/// The column on the right. An amount of 0 gets no line.
class TotalsColumn {
 public:
  // The column keeps a reference to the run, which must outlive it. Lines stack in the order of
  // the calls.
  explicit TotalsColumn(const DocumentRun& run) : run_(run) {}

  /// A charge is named even where its amount is not shown.
  void charge(const std::string& text, Decimal amount) {
    if (amount != 0) line(text, run_.showsPrices() ? groupedNumber(amount) : "");
  }

  void sum(const std::string& text, Decimal amount) {
    // Without prices the line is dropped altogether, where a direct call to charge would leave its
    // caption standing without a figure.
    if (run_.showsPrices()) charge(text, amount);
  }

  void tax(std::string_view name, Decimal rate, Decimal amount) {
    // Taxes follow the switch for the total, not the one for prices, so they appear together with
    // the total that includes them.
    if (amount != 0 && run_.showsTotal())
      line(fmt::format("{} ({}%)", name, rate.text()), groupedNumber(amount));
  }

  void total(Decimal amount) {
    // Unlike the lines above it, a total of 0 is still drawn.
    if (!run_.showsTotal()) return;
    constexpr Type kTotal{.size = 11, .bold = true};
    const double top = block_.fill(kTotals, block_.height() + 2, 1, kBlack);
    block_.fill(kTotals, top, 23, reports::kBandGrey);
    block_.writeLine(kTotalText, top + 4.5, "Total", kTotal);
    // The larger type gets 120 of width instead of 62, measured back from the same right edge so
    // that the total lines up with the amounts above.
    block_.writeLine({kTotalAmount.right() - 120, 120}, top + 4.5, "$ " + groupedNumber(amount),
                     kTotal.aligned(Align::Right));
  }

  const Block& block() const { return block_; }

 private:
  void line(const std::string& text, const std::string& amount) {
    const double top = block_.height();
    // An empty amount lets the text run across the whole column. The top is taken before this
    // write makes the block taller, so the amount stands level with the start of its text.
    block_.write({kTotalText.left, amount.empty() ? kTotals.width - 2 * kInset : kTotalText.width}, top,
                 text);
    block_.writeLine(kTotalAmount, top, amount, kFigure);
    block_.addSpace(4);
  }

  const DocumentRun& run_;
  Block block_;
};

std::string describe(const NonTaxableCharge& charge, bool withPrice) {
  // For a quantity of 1 the text stands alone. Otherwise a quantity of 3 adds "(Qty 3)", with the
  // single amount after it when prices show; the extended amount goes in the figures column.
  if (charge.quantity == "1") return charge.text;
  const std::string price = withPrice ? " at " + groupedNumber(charge.amount) : "";
  return fmt::format("{} (Qty {}{})", charge.text, charge.quantity, price);
}

Block totalsColumn(const DocumentRun& run) {
  const TotalsBasis basis = run.totalsBasis();
  const Totals totals = totalsOf(basis);

  TotalsColumn column(run);
  column.charge(run.gpartspiecesstring, run.gpartspiecesprice);
  column.charge("Box Charge", run.gboxprice);
  if (run.order.header()[fsubtotal]) column.sum("Subtotal", basis.subtotal);
  // Negated so that it reads as a deduction; a discount of 0 gets no line.
  column.sum("EDT Discount", -basis.edtDiscount);
  column.tax("State Tax", basis.rates.state, totals.stateTax);
  column.tax("City Tax", basis.rates.city, totals.cityTax);
  column.tax("Other Tax", basis.rates.other, totals.otherTax);
  column.tax("Delivery Tax", basis.rates.delivery, totals.deliveryTax);
  for (const NonTaxableCharge& charge : basis.nonTaxable) {
    column.charge(describe(charge, run.showsPrices()), charge.extended);
  }
  column.total(totals.total);
  return column.block();
}

Block summary(const DocumentRun& run) {
  constexpr double kBelowItems = 12;
  Block block;
  // Both blocks are placed at the same height, so they stand side by side, kept apart by their
  // spans.
  block.place(notesAndAverages(run), kBelowItems);
  block.place(totalsColumn(run), kBelowItems);
  return block;
}

Block advisories(const DocumentRun& run) {
  Block block;
  const auto paragraph = [&block](const std::string& text, const Type& type) {
    // The gap of 10 comes with the paragraph, so blank texts leave the block without marks and
    // closingOf can drop it.
    if (!isBlank(text)) block.write(kWholeWidth, block.height() + 10, text, type.aligned(Align::Centre));
  };
  if (run.showsPrices()) paragraph(run.gedtdiscountstring, kPlain);
  if (run.gacknowledgement) {
    paragraph(run.ladvisorytext1, kQuiet);
    paragraph(run.ladvisorytext2, {.size = 8, .bold = true});
  }
  paragraph(run.ladvisorytext3, {.size = 8});
  return block;
}

Block signatureLines() {
  Block block;
  for (const auto& [caption, span] :
       {std::pair{"Received by", Span{kInset, 330}}, {"Date", Span{366, 168}}}) {
    // The rule lies 40 down, leaving room to sign above it, and the caption follows 3 below the
    // rule.
    block.write(span, block.fill(span, 40, 0.5, kBlack) + 3, caption, kCaption);
  }
  return block;
}

}  // namespace

std::vector<Block> closingOf(const DocumentRun& run) {
  std::vector<Block> blocks{summary(run), advisories(run)};
  // The lines join the advisories' block, which is last in the list, rather than forming one of
  // their own. This must come before the empty blocks are erased: with no advisories, the
  // signature lines are what keeps that block.
  if (run.answers.lprintpackingslip) blocks.back().append(signatureLines());
  std::erase_if(blocks, [](const Block& block) { return block.marks().empty(); });
  return blocks;
}

}  // namespace rvde::pages
