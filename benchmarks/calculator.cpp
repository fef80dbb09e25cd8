#include <stdexcept>

#include "harness/figure.h"
#include "price_books/pricing_calculator.h"
#include "pricing/line_price.h"
#include "schema/order_fields.h"
#include "session/preferences.h"
#include "support/workstation.h"

namespace rvde {
namespace {

constexpr int kLines = 200;

/// A quote of 200 priced sliders, whose dealer marks up each on its net price and on its list price.
OpenOrder& formulaQuote(Workstation& desk) {
  OpenOrder& quote = desk.newOrder();
  quote.header().set(flinemu, "qar,net,$*1.25,,\rqar,list,$*1.02,,3121\r");
  for (int line = 0; line < kLines; ++line) {
    Row slider = desk.addLine(quote, {"3121", 47.5 + line % 4 * 12, 35.5});
    if (comcalcprice(quote, slider) == 0) throw std::runtime_error("The sample cannot price a slider.");
  }
  return quote;
}

// Opening the calculator loads and prices a working row for every line.
const bench::Figure kOpen("calculator.open_ms", 500, [] {
  Workstation desk;
  OpenOrder& quote = formulaQuote(desk);
  return bench::timeRuns(5,
                         [&] {
                           PricingCalculator calculator(quote);
                           calculator.createCursor();
                           bench::keep(calculator.totals().gTotalOrder);
                         })
      .median();
});

// A new order total solves every row, asking the formulas again at each pass while the net add-on belongs to
// their base.
const bench::Figure kSpread("calculator.spread_ms", 1000, [] {
  Workstation desk;
  OpenOrder& quote = formulaQuote(desk);
  desk.session.preferences().gincludenetaddoninmarkup = true;
  PricingCalculator calculator(quote);
  calculator.createCursor();
  const Decimal total = calculator.totals().gTotalOrder;
  int run = 0;
  return bench::timeRuns(5,
                         [&] {
                           const Decimal shown = calculator.totals().gTotalOrder;
                           calculator.basedOnTotalOrder(total * (++run % 2 == 0 ? 1.1 : 0.9), shown);
                           bench::keep(calculator.totals().gTotalOrder);
                         })
      .median();
});

}  // namespace
}  // namespace rvde
