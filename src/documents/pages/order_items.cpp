/*
 * Turns the written rows of an order into the blocks of a printed table. The constructor settles
 * the span of the description, and headings and rows both use it, so that they line up. For the
 * rows, the list is first filtered and sorted, then each row is laid out as a charge or as an
 * item, and units and door parts are appended to the block before them. Within a block, each piece
 * of text starts from the bottom that the last one reported.
 */
#include "documents/pages/order_items.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "schema/prtorder.h"
#include "session/installation.h"
#include "session/open_order.h"

namespace rvde::pages {
namespace {

// Left edge and width of each column: the item number runs from 6 to 28, the quantity from 32 to
// 56 and the picture from 66 to 156.
constexpr Span kItem{kInset, 22};
constexpr Span kQuantity{32, 24};
constexpr Span kPicture{66, 90};
constexpr Span kUnitPrice{412, 56};
constexpr Span kAmount{kPageWidth - kInset - 62, 62};

constexpr double kGap = 10;
constexpr double kPadding = 7;
constexpr double kIndent = 12;
constexpr double kUnitPictureSide = 64;

bool isCharge(const PrintRow& row) {
  return row.kind == PrintRowKind::Charge || row.kind == PrintRowKind::Markup;
}

/// A sub-unit, or the screen of a door, whose price is in that of its line.
bool isPartOfLine(const PrintRow& row) {
  return row.fields[funitno] > 0 || row.kind == PrintRowKind::DoorPart;
}

std::string headline(const Row& row) {
  const std::string unit = row[funitno] > 0 ? fmt::format("Unit {}:", row[funitno]) : "";
  // A part number, where the row has one, takes the place of the model number.
  const std::string model = row[fpartno].empty() ? row[fmodelno] : row[fpartno];
  return joinFilled({unit, model, row[fcolor], row[fdescript]}, "   ");
}

std::string labelled(std::string_view label, const std::string& text) {
  // A blank value takes its label with it, so that the whole paragraph is skipped later.
  return isBlank(text) ? "" : fmt::format("{} {}", label, trim(text));
}

std::string sizes(const PrintRow& row) {
  const Row& fields = row.fields;
  const std::string entered = joinFilled({fields[prtorder::fhorsize], fields[prtorder::fversize]}, " x ");
  const std::string made = joinFilled({fields[prtorder::fhormfsize], fields[prtorder::fvermfsize]}, " x ");
  // Sizes of zero count as not entered. Widths and heights of 36 and 60 give "36 x 60", which is
  // kept.
  const auto unlessZero = [](const std::string& size) { return size == "0 x 0" ? "" : size; };
  if (row.kind != PrintRowKind::Window) return labelled("Size:", unlessZero(made));
  return joinFilled({labelled("Size:", unlessZero(entered)), labelled("Frame:", unlessZero(made))}, "      ");
}

std::string ratings(const Row& row) {
  // The U-value alone decides: when it is zero, the other two ratings are left out as well.
  if (row[prtorder::fuvalres] == 0) return {};
  return fmt::format("U-Value {}      SHGC {}      VT {}", row[prtorder::fuvalres].text(2),
                     row[prtorder::fshgres].text(2), row[prtorder::fvlres].text(2));
}

}  // namespace

ItemTable::ItemTable(const DocumentRun& run) : run_(run) {
  // With pictures the text starts at 156 + 10 = 166, without them at 70. With prices it ends at
  // 408, so its width is 242 or 338; without prices it runs on to the right edge of the amounts.
  description_.left = run.gprintpictures ? kPicture.right() + kGap : kPicture.left + 4;
  description_.width = (run.showsPrices() ? kUnitPrice.left - 4 : kAmount.right()) - description_.left;
}

Block ItemTable::headings() const {
  std::vector<TableColumn> columns{
      {"Item", kItem}, {"Qty", kQuantity, Align::Right}, {"Description", description_}};
  if (run_.showsPrices()) {
    columns.push_back({"Unit Price", kUnitPrice, Align::Right});
    columns.push_back({"Amount", kAmount, Align::Right});
  }
  return columnHeadings(columns);
}

std::vector<Block> ItemTable::rows() const {
  const std::vector<PrintRow> shown = shownRows();
  std::vector<Block> blocks;
  for (size_t place = 0; place < shown.size(); ++place) {
    const PrintRow& row = shown[place];
    Block block = isCharge(row) ? charge(row) : item(row);
    // The rule closes a whole group. For a line with two units, only the second unit gets it,
    // since the row after each of the others still belongs to the line.
    const bool lineGoesOn = place + 1 < shown.size() && isPartOfLine(shown[place + 1]);
    if (!lineGoesOn) block.rule(kWholeWidth, block.height() + kPadding);
    // A line's units and screen go to a page with it, so that none stands apart from the line it belongs to.
    if (isPartOfLine(row) && !blocks.empty()) {
      blocks.back().append(block);
    } else {
      // A part that comes before any block has nothing to join and starts its own.
      blocks.push_back(std::move(block));
    }
  }
  return blocks;
}

/// Serial numbers sort as text, so "1000" would put a unit before its line "999". An item's rows therefore
/// come as they were written.
std::vector<PrintRow> ItemTable::shownRows() const {
  std::vector<PrintRow> shown = run_.rows.all();
  std::erase_if(shown, [this](const PrintRow& row) {
    return row.kind == PrintRowKind::HeaderOnly || DocumentRun::isUntaxedDelivery(row) ||
           (row.fields[funitno] > 0 && !run_.gprintsubunits);
  });
  // This sort is not stable by itself. The sequence differs from row to row, so it settles the
  // order within an item.
  std::ranges::sort(shown, {},
                    [](const PrintRow& row) { return std::pair(row.fields[fitemno], row.sequence); });
  return shown;
}

Block ItemTable::item(const PrintRow& row) const {
  const Row& fields = row.fields;
  Block block;
  writePicture(block, fields);
  // A sub-unit shows no quantity of its own; a door part does, as its unit number is not above
  // zero.
  if (fields[funitno] <= 0) block.writeLine(kQuantity, kPadding, std::to_string(fields[fqty]), kFigure);

  if (isPartOfLine(row)) {
    writeDescription(block, {description_.left + kIndent, description_.width - kIndent}, row);
    // The grey bar beside an indented part runs down to the bottom of the block, so it can be
    // drawn only once the text and picture have given the block its height.
    block.fill({description_.left + 1, 1.5}, kPadding, block.height() - kPadding, reports::kRuleGrey);
    return block;
  }
  block.writeLine(kItem, kPadding, std::to_string(fields[fitemno]), kStrong);
  writeDescription(block, description_, row);
  if (run_.showsPrices()) {
    block.writeLine(kUnitPrice, kPadding, groupedNumber(row.price().net()), kFigure);
    block.writeLine(kAmount, kPadding, groupedNumber(row.amount()), kStrong.aligned(Align::Right));
  }
  return block;
}

// Charges have no item number, quantity or unit price, only a bold description and the amount.
Block ItemTable::charge(const PrintRow& row) const {
  Block block;
  block.write(description_, kPadding,
              joinFilled({row.fields[fdescript], row.fields[prtorder::foptions]}, " "), kStrong);
  if (run_.showsPrices()) {
    block.writeLine(kAmount, kPadding, groupedNumber(row.amount()), kStrong.aligned(Align::Right));
  }
  return block;
}

void ItemTable::writePicture(Block& block, const Row& row) const {
  const std::string image = row[fcaddraw2];
  if (isBlank(image)) return;
  // A sub-unit's picture keeps the column's width but is 64 high instead of 90.
  block.picture(kPicture, kPadding - 2, row[funitno] > 0 ? kUnitPictureSide : kPicture.width,
                run_.order.session().installation().paths().resolve(image));
}

void ItemTable::writeDescription(Block& block, Span span, const PrintRow& row) const {
  const Row& fields = row.fields;
  double top = kPadding;
  // Blank texts leave `top` where it was, so a missing location or size makes no gap.
  const auto paragraph = [&](const std::string& text, const Type& type) {
    if (!isBlank(text)) top = block.write(span, top, text, type) + 2;
  };
  paragraph(headline(fields), kStrong);
  if (!isPartOfLine(row)) paragraph(labelled("Location:", fields[flocation]), kPlain);
  paragraph(sizes(row), kPlain);

  // Units that are not shown have their options in their line's, where each gets a paragraph.
  paragraph(replaceAll(fields[prtorder::foptions], "  UNIT #", "\rUNIT #"), kPlain);
  if (run_.showsRatings()) paragraph(ratings(fields), kQuiet);
}

}  // namespace rvde::pages
