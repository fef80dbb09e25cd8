#include "pricing/price_floor.h"

#include <fmt/core.h>

#include "pricing/net_price.h"
#include "pricing/series.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/open_order.h"
#include "session/settings.h"

namespace rvde {
namespace {

constexpr AccountList kPriceFloorDealers{"gpricefloordealers", "RAREV"};

/// The dealer's quote discount. Here the 6800 doors count as 6000.
Decimal bookDiscount(const OpenOrder& order, const Row& line) {
  const std::optional<Row> dealer = order.dealer();
  return dealer ? (*dealer)[seriesOf(line[fline], {}).discount] : Decimal();
}

void raiseToFloor(CurrentLine& current, Row& line, Decimal systemDiscount) {
  if (line[fupchgamt] < 0) line.set(fupchgamt, 0);
  if (line[fnetaddon] < 0) line.set(fnetaddon, 0);
  line.set(fdiscount, systemDiscount);
  line.set(fdiscadj, systemDiscount != kFloorDiscount ? kFloorDiscount : Decimal());

  current.gupchgamt = line[fupchgamt];
  current.gnetaddon = line[fnetaddon];
  current.gfinaldiscount = kFloorDiscount;
  // Mends: left as it was, the manual discount just refused would stand behind a cleared `fdiscadj` in the
  // panel's order of discounts, and price the line below the floor after the message said it was raised.
  current.gdiscountmanualoverride = line[fdiscadj];
}

std::string explanation(Decimal lowest, Decimal book) {
  return fmt::format(
      "Adjustments made to the List Add On, Discount, or Net Add On cannot result in a net price that is "
      "less "
      "than the List Price times .33\r\r"
      "In this case, the lowest net price cannot be less than {0}\r\r"
      "The \"book\" net price for this line item is {1}\r\r"
      "This item will be adjusted to the lowest net price of {0}\r",
      lowest.text(2), book.text(2));
}

}  // namespace

bool hasPriceFloor(const OpenOrder& order, const Row& line) {
  return order.isQuote() && !isAccessoryLine(line) &&
         order.session().settings().occursInList(kPriceFloorDealers, order.dealerNumber());
}

bool lowpricecheck(const OpenOrder& order, Row line) {
  CurrentLine& current = order.currentLine();
  const Decimal list = line[fretail];
  // The pricing panel has just stored what its add-on boxes hold on the line, so the line's add-ons are the
  // ones in force.
  const Decimal net =
      roundToCents(discounted(list + line[fupchgamt], current.gfinaldiscount) + line[fnetaddon]);
  const Decimal lowest = roundToCents(discounted(list, kFloorDiscount));
  if (net >= lowest) return true;

  const Decimal discount = bookDiscount(order, line);
  raiseToFloor(current, line, discount);
  const Decimal book = roundToCents(list * roundToCents((100 - discount) / 100));
  order.session().prompts().tell("Invalid Price", explanation(lowest, book), Icon::Stop);
  return false;
}

}  // namespace rvde
