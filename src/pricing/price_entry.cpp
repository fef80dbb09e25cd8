/*
 * Stores what the user types over a line's price, after the tests of batching, authority and line
 * type that the entry calls for. Values go into the Row, and some also into the order's current
 * line, because lowpricecheck reads from both and needs them stored first. A system discount that
 * has moved, or a newly entered zero-price reason, leads on to comcalcprice; the add-ons do not.
 */
#include "pricing/price_entry.h"

#include "platform/base/text.h"
#include "pricing/initial_discount.h"
#include "pricing/line_discount.h"
#include "pricing/line_price.h"
#include "pricing/net_price.h"
#include "pricing/price_floor.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/database.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/order_state.h"
#include "session/settings.h"

namespace rvde {
namespace {

constexpr AccountList kNegativeAddOnAccounts{"gnegativeaddonaccounts", "VESKS,VESKE"};

// A constant of its own because toggleZeroPrice stores this same text, which keeps it among the
// reasons on offer.
constexpr std::string_view kOrderEntryError = "Order Entry Error";
constexpr std::string_view kZeroPriceReasons[] = {
    "",
    "Distribution Error",
    "Production Error",
    "Field Service",
    "Vendor Error",
    kOrderEntryError,
    "Sales Error",
    "Samples",
    "Marketing",
    "Goodwill",
    "Stress Crack",
};

void setManualDiscount(const OpenOrder& order, Row& line, Decimal percent) {
  // A negative entry becomes 0, which stands for no manual discount. The current line then takes
  // the stored value, not the raw entry.
  line.set(fdiscadj, max(percent, 0));
  order.currentLine().gdiscountmanualoverride = line[fdiscadj];
}

void enterWindowDiscount(const OpenOrder& order, Row& line, Decimal percent) {
  // With a system discount of 55, an entry of 60 is manual and goes into fdiscadj, while 55 or 0
  // clears fdiscadj.
  const bool manual = percent != 0 && percent != line[fdiscount];
  if (!manual && line[fdiscadj] > 0) getinitialdiscount(order, line);
  setManualDiscount(order, line, manual ? percent : Decimal());

  // The line keeps the better of what it has and what its series gives.
  const Decimal before = line[fdiscount];
  comspecialoptiondiscount(order, line);
  if (line[fdiscount] < before) line.set(fdiscount, before);

  // lowpricecheck works out the net price with gfinaldiscount, so the entry must be there first.
  // The check may also reset fdiscount, which is why the test for repricing comes after it.
  order.currentLine().gfinaldiscount = percent;
  if (percent > kFloorDiscount && hasPriceFloor(order, line)) lowpricecheck(order, line);
  if (line[fdiscount] != before) comcalcprice(order, line);
}

bool mayLowerNetPrice(const Session& session) {
  const Login& login = session.login();
  return !session.database().gplantdatabase || !login.authorityIn("SUPER STAFF") ||
         session.settings().occursInList(kNegativeAddOnAccounts, login.gaccountname);
}

}  // namespace

bool refusesListAddOn(const OpenOrder& order, Decimal amount) {
  // False on a batched order does not mean that the entry is taken: enterListAddOn tests for
  // batching itself.
  return !order.state().gsomearebatched && amount < 0 && order.session().login().authorityIn("ADMIN DEALER");
}

bool refusesNetAddOn(const OpenOrder& order, Decimal amount) {
  // Unlike a list add-on, a net add-on of 0 is refused here too.
  return !order.state().gsomearebatched && amount <= 0 && !mayLowerNetPrice(order.session());
}

void enterListAddOn(const OpenOrder& order, Row line, Decimal amount) {
  if (order.state().gsomearebatched || refusesListAddOn(order, amount)) return;
  if (line[fupchgamt] != amount) line.set(fupchgamt, amount);
  // The check reads fupchgamt from the line, so it follows the store. A positive add-on is checked
  // as well, since the discount may still hold the net price under the floor.
  if (amount != 0 && hasPriceFloor(order, line)) lowpricecheck(order, line);
}

void enterDiscount(const OpenOrder& order, Row line, Decimal percent) {
  if (order.state().gsomearebatched) return;
  if (isAccessoryLine(line)) {
    setManualDiscount(order, line, percent != line[fdiscount] ? percent : Decimal());
  } else {
    enterWindowDiscount(order, line, percent);
  }
}

void enterNetAddOn(const OpenOrder& order, Row line, Decimal amount) {
  if (order.state().gsomearebatched || refusesNetAddOn(order, amount)) return;
  if (line[fnetaddon] != amount) line.set(fnetaddon, amount);
}

void enterListPrice(const OpenOrder& order, Row line, Decimal price) {
  if (!isAccessoryLine(line)) return;
  line.set(fprice, price);
  // The net price is rounded for one piece and then multiplied. At 10.33 less 33 percent, one
  // piece is 6.9211, rounded to 6.92, so ten come to 69.20 and not 69.21.
  line.set(famount, line[fqty] * roundToCents(discounted(price, line[fdiscount])));
  order.currentLine().gretail = price;
}

void enterSupplementalCost(const OpenOrder& order, Row line, Decimal cost) {
  // Settles: the accessory line record's own layout, which its upgrade steps and its EDT and hold copies
  // follow, holds no `fsupp_cost`; the record governs over the panel that would store into it, so an
  // accessory's box only shows.
  if (isAccessoryLine(line) || line[fsupp_cost] == cost) return;
  line.set(fsupp_cost, cost);
  order.currentLine().gsupp_cost = line[fsupp_cost];
}

std::span<const std::string_view> zeroPriceReasons() {
  return kZeroPriceReasons;
}

void enterZeroPriceReason(const OpenOrder& order, Row line, std::string_view reason) {
  // Stored before the repricing, so that the new price follows the new reason.
  line.set(fnocostrsn, reason);
  comcalcprice(order, line);
}

void toggleZeroPrice(const OpenOrder& order, Row line) {
  if (!isBlank(line[fnocostrsn])) {
    enterZeroPriceReason(order, line, "");
    return;
  }
  // The old figures are not kept here. Toggling back clears the reason and relies on comcalcprice
  // for the price.
  for (const NumberField& amount : {listPriceField(line), fupchgamt, fnetaddon}) line.set(amount, 0);
  if (isAccessoryLine(line)) line.set(famount, 0);
  line.set(fnocostrsn, kOrderEntryError);
}

bool dropStaleZeroPriceReason(Row line) {
  if (isFreeOfCharge(line)) return true;
  if (!isBlank(line[fnocostrsn])) line.set(fnocostrsn, "");
  return false;
}

}  // namespace rvde
