#pragma once

#include <stdexcept>
#include <tuple>

#include "price_books/pricing_calculator.h"
#include "pricing/series.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "schema/price_book.h"
#include "schema/price_tables.h"
#include "support/workstation.h"

namespace rvde {

/// A quote whose window lines list at what a test gives them, for a dealer whose 3000 series pays 50
/// percent of list, with one book cell that a wholesale pricing brings to a list of 100.00.
class CalculatorDesk : public Workstation {
 public:
  explicit CalculatorDesk(OrderKind kind = OrderKind::Quote, sample::Kind where = sample::Kind::Dealer);

  /// A 3121 stored at `list` less `discount`: of 48 by 36, whose wholesale list is 100.00, or from a list
  /// of 500.00 up, of 72 by 48, whose wholesale list is 500.00.
  Row window(Decimal list = 100, Decimal discount = 40, int quantity = 1);

  /// The working row of a line.
  Row rowOf(const PricingCalculator& calculator, const Row& line) const;

  OpenOrder& order;
};

// Inline, so that only the tests that use it need the pricing floors.
inline CalculatorDesk::CalculatorDesk(OrderKind kind, sample::Kind where)
    : Workstation(where), order(newOrder(kind)) {
  for (const Series& series : allSeries()) order.header().set(series.discount, 40);
  order.header().set(fnopresv, true);

  // The wholesale pricing adds the increase of May 2021, 2.00 net, which at 50 percent lists at 4.00.
  Table& book = emptyTable(pricebook::kxmprmcn);
  for (const auto& [width, height, price] : {std::tuple{48, 36, 96}, {72, 48, 496}}) {
    Row cell = book.append();
    cell.set(pricebook::fmodelno, "3121");
    cell.set(pricebook::fwidth, width);
    cell.set(pricebook::fheight, height);
    cell.set(pricebook::fprwh, price);
  }
  emptyTable(rvglassred::table);
  emptyTable(rvglassadj::table);
  emptyTable(rvcstscrpt::table);
  for (Row& dealer : session.table(kxdlr::table).rows()) {
    for (const Series& series : allSeries()) dealer.set(series.wholesale, 50);
  }
}

inline Row CalculatorDesk::window(Decimal list, Decimal discount, int quantity) {
  // The larger size lists at 500.00 at wholesale.
  const bool large = list >= 500;
  Row line = addLine(order, {"3121", large ? 72 : 48, large ? 48 : 36, quantity});
  line.set(flowe, "270");
  line.set(fscreen, "N");
  line.set(flckclr, "CO");
  line.set(fretail, list);
  line.set(fdiscount, discount);
  return line;
}

inline Row CalculatorDesk::rowOf(const PricingCalculator& calculator, const Row& line) const {
  for (const Row& row : calculator.rows()) {
    if (row[calculator::fserialno] == line[fserialno]) return row;
  }
  throw std::runtime_error("no working row for " + line[fserialno]);
}

}  // namespace rvde
