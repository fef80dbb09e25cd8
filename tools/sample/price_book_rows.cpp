/*
 * Works out the cells of a price book from formulas, each a base plus a rate times a measure.
 * priceBookRows() gives every model of every grid row to one BookWriter, which gathers the cells
 * in that order. What a grid has for heights decides the kind of cell: widths by heights priced by
 * the square foot, squares that also carry a break, or widths alone priced by the foot.
 */
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "sample/catalogue_rows.h"
#include "sample/text_table.h"
#include "schema/price_book.h"

namespace rvde::sample {
namespace {

// The columns of price_grids.txt and price_adders.txt.
constexpr TextField kModels{"models", 60};
constexpr TextField kWidths{"widths", 60};
constexpr TextField kHeights{"heights", 60};
constexpr TextField kColumn{"column", 10};
constexpr NumberField kBase{"base", 8, 2};
constexpr NumberField kRate{"rate", 8, 2};

constexpr int kClosingBreak = 999;

struct ColourPrice {
  NumberField column;
  Decimal timesWhite;
};
// With a markup of 1.25, a white price of 200 gives 250 for fprwh and 275 for fprad.
constexpr ColourPrice kColourPrices[] = {{pricebook::fprwh, 1},
                                         {pricebook::fpral, 1},
                                         {pricebook::fprad, 1.1},
                                         {pricebook::fprbr, 1.1},
                                         {pricebook::fprbc, 1.25}};

Decimal priceOf(const Row& formula, Decimal measure) {
  return formula[kBase] + formula[kRate] * measure;
}

class BookWriter {
 public:
  explicit BookWriter(const BookTerms& terms) : terms_(terms) {}

  void addModel(const std::string& model, const Row& grid) {
    if (grid[kHeights] == "square") return addUnitedInchCells(model, grid);
    for (const std::string& width : words(grid[kWidths])) {
      // Without heights the measure is the width in feet: 36 inches costs the base plus 3 times
      // the rate, in a cell of height 0.
      if (grid[kHeights].empty()) addCell(model, val(width), 0, priceOf(grid, val(width) / 12));
      for (const std::string& height : words(grid[kHeights])) addUnit(model, grid, val(width), val(height));
    }
  }

  // Moves the cells out, so it can be called only on a writer that is being given up.
  std::vector<Row> rows() && { return std::move(rows_); }

 private:
  void addUnitedInchCells(const std::string& model, const Row& grid) {
    for (const std::string& side : words(grid[kWidths])) {
      // The break is width plus height: a side of 30 gives 60.
      addUnit(model, grid, val(side), val(side)).set(pricebook::fbreak, 2 * val(side));
    }
    addCell(model, kClosingBreak, kClosingBreak, 0).set(pricebook::fbreak, kClosingBreak);
  }

  Row addUnit(const std::string& model, const Row& grid, Decimal width, Decimal height) {
    // Inches to square feet: 36 by 48 is 1728 / 144 = 12.
    const Decimal squareFeet = width * height / 144;
    Row cell = addCell(model, width, height, priceOf(grid, squareFeet));
    // A cell exactly at the limit may still be triple glazed: with 30, 60 by 72 passes.
    cell.set(pricebook::fdualonly, squareFeet > terms_.largestTripleGlazed);
    // Option prices get neither the markup nor the rounding to whole numbers that addCell()
    // applies.
    for (const Row& adder : adders_) cell.setValue(adder[kColumn], priceOf(adder, squareFeet));
    return cell;
  }

  Row addCell(const std::string& model, Decimal width, Decimal height, Decimal white) {
    Row cell = rows_.emplace_back(layout_);
    cell.set(pricebook::fmodelno, model);
    cell.set(pricebook::fwidth, width);
    cell.set(pricebook::fheight, height);
    for (const ColourPrice& colour : kColourPrices) {
      cell.set(colour.column, round(white * terms_.markup * colour.timesWhite, 0));
    }
    return cell;
  }

  BookTerms terms_;
  Layout layout_ = pricebook::kxmprmcn.layout();
  std::vector<Row> adders_ = sampleRows("price_adders", {kColumn, kBase, kRate});
  std::vector<Row> rows_;
};

}  // namespace

std::vector<Row> priceBookRows(const BookTerms& terms) {
  BookWriter book(terms);
  for (const Row& grid : sampleRows("price_grids", {kModels, kWidths, kHeights, kBase, kRate})) {
    for (const std::string& model : words(grid[kModels])) book.addModel(model, grid);
  }
  return std::move(book).rows();
}

}  // namespace rvde::sample
