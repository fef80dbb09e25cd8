/*
 * Finds the row of a price book that prices a size, within the rows of one model. Rows of
 * different models follow each other in the book, so a search can run past its own model; holds is
 * the test for that, and ifHeld turns a foreign row into nothing. Some searches look up a key
 * built from model and size, others walk on from a starting row in the order of a chosen index.
 * The grid keeps a reference to the book, which must outlive it.
 */
#include "pricing/size_search.h"

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/price_book.h"

namespace rvde::pricing {
namespace {

/// Marks the row after a model's last breakpoint.
constexpr int kClosingBreakpoint = 999;

Decimal unitedInchesOf(const Row& row) {
  return row[pricebook::fwidth] + row[pricebook::fheight];
}

}  // namespace

PriceGrid::PriceGrid(const Table& book, std::string_view model) : book_(book), model_(trimRight(model)) {}

bool PriceGrid::holds(const BookPlace& place) const {
  return place && (*place)[pricebook::fmodelno] == model_;
}

bool PriceGrid::covers(const BookPlace& place, Size size) const {
  return holds(place) && (*place)[pricebook::fwidth] >= size.width &&
         (*place)[pricebook::fheight] >= size.height;
}

BookPlace PriceGrid::first() const {
  // The padded model keeps a short model number from matching a longer one that begins with it.
  return book_.findBeginning(pricebook::PRICING, pricebook::fmodelno.padded(model_));
}

BookPlace PriceGrid::exact(Size size) const {
  return book_.find(pricebook::PRICING, key(size));
}

BookPlace PriceGrid::nearest(Size size) const {
  // The lookup may land on the next model's first row, which counts as no row above. The row below
  // is then the model's last.
  const BookPlace above = ifHeld(book_.findNear(pricebook::PRICING, key(size)));
  const BookPlace below =
      ifHeld(above ? book_.rowsBefore(pricebook::PRICING, *above).last()
                   : book_.rowsBeginning(pricebook::PRICING, pricebook::fmodelno.padded(model_)).last());
  if (!above || !below) return above ? above : below;

  const Decimal low = unitedInchesOf(*below);
  const Decimal high = unitedInchesOf(*above);
  // With rows of 96 and 108 united inches the midpoint is 102: a size of 102 takes the lower row,
  // 103 the upper.
  return high > low && size.width + size.height > (low + high) / 2 ? above : below;
}

Row PriceGrid::byBreakpoint(const Row& start, Decimal unitedInches) const {
  if (!holds(start)) return start;
  Row reached = start;
  for (const Row& next : book_.rowsAfter(pricebook::PRICING, start)) {
    // The row already reached is tested before moving on. With breakpoints 60, 73 and 999, 65
    // united inches stop at 73, and 80 also stay at 73 because the closing row is never entered.
    if (unitedInches <= reached[pricebook::fbreak]) break;
    if (!holds(next) || next[pricebook::fbreak] == kClosingBreakpoint) break;
    reached = next;
  }
  return reached;
}

BookPlace PriceGrid::byHeightThenWidth(const Row& start, Size size) const {
  BookPlace place = walkWhile(pricebook::BAYPRICE, start,
                              [&](const Row& row) { return size.height > row[pricebook::fheight]; });
  if (!holds(place)) return {};

  const Decimal height = (*place)[pricebook::fheight];
  place = walkWhile(pricebook::BAYPRICE, place, [&](const Row& row) {
    return row[pricebook::fheight] == height && size.width > row[pricebook::fwidth];
  });
  // The second walk may have left the chosen height or the model, so the row is accepted only if
  // it still covers both dimensions.
  return covers(place, size) ? place : BookPlace();
}

PriceGrid::Stop PriceGrid::byWidthThenHeight(const BookPlace& start, Size size) const {
  const BookPlace top = walkWhile(pricebook::PRICING, start,
                                  [&](const Row& row) { return size.width > row[pricebook::fwidth]; });
  if (!top) return {};

  const Decimal column = (*top)[pricebook::fwidth];
  const auto tooLow = [&](const Row& row) {
    return row[pricebook::fwidth] == column && size.height > row[pricebook::fheight];
  };
  // The walk can end in a wider column or in the next model. The column's width goes back with the
  // place so that a caller can tell.
  return {walkWhile(pricebook::PRICING, top, tooLow), column};
}

BookPlace PriceGrid::byUnitedInches(Size size) const {
  const std::string sought = pricebook::fmodelno.padded(model_) + str(size.width + size.height, 4);
  return ifHeld(book_.findNear(pricebook::UNITEDINCH, sought));
}

BookPlace PriceGrid::byWidth(Decimal width) const {
  // Stays empty only when the model has no rows; addSpecialShape relies on that.
  BookPlace reached;
  for (const Row& row : book_.rowsBeginning(pricebook::PRICING, pricebook::fmodelno.padded(model_))) {
    reached = row;
    if (row[pricebook::fwidth] >= width) break;
  }
  return reached;
}

std::string PriceGrid::key(Size size) const {
  // Both sizes have a fixed width and four decimals, to line up with the index: 36.5 is written as
  // 36.5000 in eight characters.
  return pricebook::fmodelno.padded(model_) + str(size.width, 8, 4) + str(size.height, 8, 4);
}

BookPlace PriceGrid::ifHeld(BookPlace place) const {
  return holds(place) ? place : BookPlace();
}

BookPlace PriceGrid::walkWhile(const Tag& order, const BookPlace& start, const Rows::Filter& tooSmall) const {
  if (!holds(start) || !tooSmall(*start)) return start;
  for (const Row& row : book_.rowsAfter(order, *start)) {
    // The model is tested first, so the filter never judges a foreign row. Such a row is still
    // returned, and callers have to check it.
    if (!holds(row) || !tooSmall(row)) return row;
  }
  // Mends: standing on the book's last row when the rows run out would price a unit wider than every size of
  // the book's last model from that model's widest row, while the same unit of any other model finds the
  // next model's row and is not priced from the book at all.
  return {};
}

}  // namespace rvde::pricing
