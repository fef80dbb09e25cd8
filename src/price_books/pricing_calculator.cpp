/*
 * Works out what an order's units sell for, cost and earn, and steers them towards a price or
 * profit. createCursor loads the markup formulas, then fills an in-memory table; ordered_ refers
 * to its rows in item order and keeps hidden accessories as deleted rows. A changed input runs
 * recompute, while a wanted price or profit goes through solve, which searches for the net add-on
 * that produces it and then recomputes. solve leaves the totals alone, so calcTotalOrder has to
 * follow it.
 */
#include "price_books/pricing_calculator.h"

#include <algorithm>

#include "platform/base/number_text.h"
#include "platform/base/on_leaving.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "pricing/line_discount.h"
#include "pricing/line_price.h"
#include "pricing/markup_amount.h"
#include "pricing/markup_formulas.h"
#include "pricing/series.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/preferences.h"
#include "session/program_version.h"

namespace rvde {
namespace c = calculator;

const Layout& calculator::layout() {
  static const Layout fields{fwkorderno, fitemno,    fmodelno,  fline,      fserialno, fqty,      fretail,
                             fdiscount,  fdiscadj,   fnetaddon, fupchgamt,  fmarkup,   fnetprice, fwhoprice,
                             fgrosspro,  fgrossprop, fextended, fwhoextend, fmisc};
  return fields;
}

namespace {

/// A solve ends once the sell price lies this near its target.
constexpr Decimal kCloseEnough = 0.019999;

/// Models of the windows, doors and glass units that the calculator lists, by their first character.
constexpr std::string_view kPricedModelStarts = "123456GICPDNOASRW";

// Case and surrounding blanks do not matter: " p12" counts through its P. A line with a blank
// model gets no row.
bool isPricedModel(const Row& line) {
  const std::string model = upper(trim(line[fmodelno]));
  return !model.empty() && kPricedModelStarts.find(model.front()) != std::string_view::npos;
}

/// The series whose wholesale discount a window line pays, by its product line trimmed and compared exactly.
/// The calculator has its own short table: a 6800 door takes the 6000 pair, and a model holding "IGU" counts
/// only when its product line is none of the six.
const Series* wholesaleSeries(const Row& line) {
  static constexpr std::pair<std::string_view, std::string_view> kLines[] = {
      {"TEVR4", "4000"}, {"TEVR2", "2000"}, {"QARN1", "1000"},
      {"QARN6", "6000"}, {"QARN3", "3000"}, {"QARN5", "5000"}};
  const std::string code = trim(line[fline]);
  for (const auto& [productLine, label] : kLines) {
    if (code == productLine) return &seriesLabelled(label);
  }
  if (containsAnyCase(line[fmodelno], "IGU")) return &seriesLabelled("IGU");
  return nullptr;
}

// A manual discount replaces the standard one, it is not added to it: 40 standard with 35 manual
// gives 35. A manual 0 means none was entered, so 40 stays in force.
Decimal lineDiscount(const Row& line) {
  return line[fdiscadj] != 0 ? line[fdiscadj] : line[fdiscount];
}

}  // namespace

PricingCalculator::PricingCalculator(const OpenOrder& order)
    : order_(order), table_(Table::inMemory(c::layout())) {
  Row header = order.header();
  // A header that already carries another version keeps it, so opening the calculator does not
  // move an order to a different price table.
  if (isBlank(header[fversion]) || sameTextAnyCase(header[fversion], "ORDER ENTRY")) {
    header.set(fversion, gpricetablestartversion);
  }
  // Copies the values out of the row, so that later edits of the line leave the snapshot as it
  // was.
  const auto snapshot = [](const Row& row) {
    return DiscountSnapshot{row[fserialno], row[fdiscount], row[fdiscadj], row[fupchgamt], row[fnetaddon]};
  };
  for (const Row& line : order.lines()) gCurrentWotDiscounts.push_back(snapshot(line));
  for (const Row& accessory : order.accessories()) gCurrentWacDiscounts.push_back(snapshot(accessory));
  gCurrentMarkupFormulas = {trim(header[flinemu]), trim(header[fwomu]), trim(header[fwomudesc])};
  // The values are stored without their field names, so whatever puts them back must go through
  // the fields in this same order.
  for (const NumberField& field :
       {fqarn5dis, f2000dis, ftevkondis, ftevko2dis, fqarn1dis, ftevko4dis, fqarn6dis}) {
    gCurrentDiscounts.push_back(header[field]);
  }
}

// The working rows.

void PricingCalculator::createCursor() {
  // The table and ordered_ are emptied together, because ordered_ refers to rows of the table. The
  // formulas are loaded before the first row, since resetLine already works out markups.
  table_.zap();
  ordered_.clear();
  reloadMarkups();
  for (const Row& line : order_.lines()) {
    if (isPricedModel(line)) ordered_.push_back(appendRow(line, false));
  }
  for (const Row& accessory : order_.accessories()) ordered_.push_back(appendRow(accessory, true));
  // Windows were appended before accessories, and a stable sort keeps that order within one item
  // number. An unstable one could put an accessory ahead of its window.
  std::ranges::stable_sort(ordered_, {}, [](const Row& row) { return row[c::fitemno]; });
  // The rows are new and none is deleted yet, so a hidden state chosen earlier has to be applied
  // again.
  if (gIgnoreMisc) hideAccessories(true);
  calcTotalOrder();
}

Row PricingCalculator::appendRow(const Row& line, bool accessory) {
  Row row = table_.append();
  row.set(c::fmisc, accessory);
  resetLine(row, line, accessory);
  return row;
}

// The vector is new but its rows still refer to the table: the spreads below change the working
// rows through it.
std::vector<Row> PricingCalculator::rows() const {
  std::vector<Row> shown;
  for (const Row& row : ordered_) {
    if (!row.isDeleted()) shown.push_back(row);
  }
  return shown;
}

// Empty when the order has no line or accessory with the row's serial number; rebuildLine then
// leaves the row's figures alone.
std::optional<Row> PricingCalculator::lineOf(const Row& row) const {
  return row[c::fmisc] ? order_.accessory(row[c::fserialno]) : order_.line(row[c::fserialno]);
}

Decimal PricingCalculator::effectiveDiscount(const Row& row) const {
  return row[c::fdiscadj] != 0 ? row[c::fdiscadj] : row[c::fdiscount];
}

/// The sell price before the markup: with the net add-on only where it belongs to the markup's base.
Decimal PricingCalculator::netWithoutMarkup(const Row& row) const {
  // With the preference off, the add-on earns no markup: it joins the price in the later
  // getNetPrice call.
  const Decimal netAddOn = order_.session().preferences().gincludenetaddoninmarkup ? row[c::fnetaddon] : 0;
  return getNetPrice(row[c::fretail], effectiveDiscount(row), row[c::fupchgamt], netAddOn, 0);
}

// Inputs are copied first, because the figures below read them back from the row. The net price is
// written twice: first without markup, as the base that markupOf needs, then with the markup and
// the net add-on.
void PricingCalculator::resetLine(Row& row, const Row& line, bool accessory) {
  row.set(c::fwkorderno, line[fwkorderno]);
  row.set(c::fitemno, line[fitemno]);
  row.set(c::fserialno, line[fserialno]);
  row.set(c::fqty, line[fqty]);
  row.set(c::fdiscount, line[fdiscount]);
  row.set(c::fnetaddon, line[fnetaddon]);
  row.set(c::fupchgamt, line[fupchgamt]);
  if (accessory) {
    row.set(c::fmodelno, line[fpartno]);
    row.set(c::fretail, line[fprice]);
    row.set(c::fdiscadj, line[fdiscadj]);
  } else {
    row.set(c::fmodelno, line[fmodelno]);
    row.set(c::fline, line[fline]);
    row.set(c::fretail, line[fretail]);
    // A window row starts with the discount in force, so its cell shows the standard discount
    // where no manual one is set.
    row.set(c::fdiscadj, lineDiscount(line));
  }
  row.set(c::fnetprice, netWithoutMarkup(row));
  row.set(c::fwhoprice, getWholesalePrice(line, accessory));
  // Only the load leaves an unpriced window without markup.
  const bool marksUp = !accessory && row[c::fretail] > 0;
  row.set(c::fmarkup, marksUp ? markupOf(row, line, row[c::fnetprice]) : Decimal());
  row.set(c::fnetprice, getNetPrice(row[c::fretail], effectiveDiscount(row), row[c::fupchgamt],
                                    row[c::fnetaddon], row[c::fmarkup]));
  row.set(c::fgrosspro, row[c::fnetprice] - row[c::fwhoprice]);
  row.set(c::fgrossprop, getGrossProfitP(row[c::fgrosspro], row[c::fwhoprice]));
  row.set(c::fextended, row[c::fnetprice] * row[c::fqty]);
  row.set(c::fwhoextend, row[c::fwhoprice] * row[c::fqty]);
  row.set(c::fmisc, accessory);
}

// A row's figures.

Decimal PricingCalculator::getNetPrice(Decimal list, Decimal discount, Decimal listAddOn, Decimal netAddOn,
                                       Decimal markup) {
  // List 100, list add-on 20, discount 25, net add-on 5 and markup 10: 120 less 30 is 90, and the
  // sell price is 105. A discount below 0 counts as none, and nothing is rounded here.
  const Decimal gross = list + listAddOn;
  const Decimal share = discount > 0 ? discount / 100 : Decimal();
  return gross - gross * share + netAddOn + markup;
}

Decimal PricingCalculator::getGrossProfitP(Decimal grossProfit, Decimal purchase) {
  // A profit of 20 on a purchase of 80 is 25.00. A loss shows as 0, and a profit without a
  // purchase price is divided by itself, giving 100.
  if (grossProfit <= 0) return 0;
  return roundToCents(grossProfit / (purchase == 0 ? grossProfit : purchase) * 100);
}

Decimal PricingCalculator::getMarkup(Decimal list, Decimal net, const Row& line) {
  return comapplymarkup(order_, line, list, 0) + comapplymarkup(order_, line, 0, net);
}

// Formulas on the list price see the list add-on too, before discount. The net price is passed in,
// so that the search can try prices that the row does not hold.
Decimal PricingCalculator::markupOf(const Row& row, const Row& line, Decimal net) {
  return getMarkup(row[c::fretail] + row[c::fupchgamt], net, line);
}

void PricingCalculator::reloadMarkups() {
  getmarkups(order_);
}

/// The logged-in account's own discounts where it works on another dealer's order, unless that order is of
/// a sub-account that the plant keeps; else the order dealer's. Nothing sends the caller to the header.
std::optional<Row> PricingCalculator::wholesaleSource() const {
  const Session& session = order_.session();
  const std::string account = upper(trim(session.login().gaccountname));
  // At a plant's database this is false, so the order's own dealer is used there.
  const bool anotherDealers = !session.database().gplantdatabase && account != upper(order_.dealerNumber());
  if (anotherDealers && !beginsWithAnyCase(order_.header()[fwpsubacct], "Y") && !account.empty()) {
    // An account without a dealer record falls through to the order's dealer.
    if (std::optional<Row> own = session.table(kxdlr::table).find(kxdlr::FDEALERNO, account)) return own;
  }
  return order_.dealer();
}

Decimal PricingCalculator::getWholesalePrice(const Row& line, bool accessory) {
  if (accessory) return getNetPrice(line[fprice] + line[fupchgamt], line[fdiscadj], 0, 0, 0);

  Row window = line;
  // The row refers to the order's own line, so the discount a quote gets for this pricing is noted
  // here and put back afterwards.
  const Decimal remembered = window[fdiscount];
  const std::optional<Row> dealer = wholesaleSource();
  const Series* series = wholesaleSeries(window);
  Decimal discount = lineDiscount(window);
  // Without a dealer record the order header supplies the series discount. A window outside the
  // table keeps the line's own.
  if (series) discount = dealer ? series->dealerValue(*dealer) : order_.header()[series->discount];

  const Decimal special = comspecialoptiondiscount(
      order_, window, {.bypassManualDiscount = true, .forceWholesale = true}, dealer);
  const Decimal ruled = checkpricingdiscounts(order_, window[fline], window[fmodelno], OrderKind::WorkOrder);
  // The ruled discount counts only beside a special one, and an option discount can only raise the
  // result. With series 40, special 35 and ruled 38 the discount becomes 38; an option discount of
  // 45 then makes it 45.
  if (special > 0) discount = ruled > 0 ? std::max(ruled, special) : special;
  discount = std::max(discount, checkforoptiondiscount(order_, window));
  if (order_.isQuote()) window.set(fdiscount, discount);

  // Must run after the quote's discount is set and before it is restored. The discount is then
  // taken off the returned list price below, without add-ons or markup.
  const Decimal wholesaleList = comcalcprice(order_, window,
                                             {.quiet = true,
                                              .force = true,
                                              .doNotPost = true,
                                              .wholesaleDiscount = true,
                                              .wholesaleDealer = &dealer});
  if (order_.isQuote()) window.set(fdiscount, remembered);
  return getNetPrice(wholesaleList, discount, 0, 0, 0);
}

// Recomputing.

void PricingCalculator::recompute(Row& row, const Row& line) {
  // Same two steps as in resetLine, but the purchase price is left as it stands, and an accessory
  // keeps the markup of 0 from its load.
  row.set(c::fnetprice, netWithoutMarkup(row));
  if (!row[c::fmisc]) row.set(c::fmarkup, markupOf(row, line, row[c::fnetprice]));
  row.set(c::fnetprice, getNetPrice(row[c::fretail], effectiveDiscount(row), row[c::fupchgamt],
                                    row[c::fnetaddon], row[c::fmarkup]));
  row.set(c::fgrosspro, row[c::fnetprice] - row[c::fwhoprice]);
  row.set(c::fgrossprop, getGrossProfitP(row[c::fgrosspro], row[c::fwhoprice]));
  row.set(c::fextended, row[c::fnetprice] * row[c::fqty]);
  row.set(c::fwhoextend, row[c::fwhoprice] * row[c::fqty]);
}

void PricingCalculator::setActiveValues(const Row& row) {
  gActiveNetPrice = row[c::fnetprice];
  gActiveGrossPro = row[c::fgrosspro];
  gActiveGrossProP = row[c::fgrossprop];
}

void PricingCalculator::rebuildLine(Row& row, Rebuild basis) {
  // Set before the lookup, so the calculator counts as changed even when the line is gone.
  gDirtyCalculator = true;
  const std::optional<Row> line = lineOf(row);
  if (!line) return;
  const bool target =
      basis == Rebuild::SellPrice || basis == Rebuild::GrossProfit || basis == Rebuild::GrossProfitPercent;
  if (target) return solve(row, *line, basis);

  // An accessory's purchase price is then its add-on alone; its price entered only at the load.
  if (row[c::fmisc] && (basis == Rebuild::ListAddOn || basis == Rebuild::Discount)) {
    row.set(c::fwhoprice, roundToCents(row[c::fupchgamt] * (100 - effectiveDiscount(row)) / 100));
  }
  recompute(row, *line);
  calcTotalOrder();
  setActiveValues(row);
}

// Turns each kind of target into a sell price. With a purchase price of 80, a profit of 20 and a
// percent of 25 both aim at 100.
void PricingCalculator::solve(Row& row, const Row& line, Rebuild basis) {
  const Decimal purchase = row[c::fwhoprice];
  Decimal target = row[c::fnetprice];
  if (basis == Rebuild::GrossProfit) target = row[c::fgrosspro] + purchase;
  if (basis == Rebuild::GrossProfitPercent) target = purchase + purchase * row[c::fgrossprop] / 100;

  const std::optional<Decimal> reached = solveSellPrice(row, line, target);
  // The add-on is what the price found has beyond the discounted list: 90 reached against 85 gives
  // 5. It is negative when the target lies below the discounted list.
  const std::optional<Decimal> addOn =
      reached ? std::optional(*reached -
                              getNetPrice(row[c::fretail], effectiveDiscount(row), row[c::fupchgamt], 0, 0))
              : std::nullopt;
  // A net add-on that the line cannot hold is a price out of reach too.
  if (!addOn || !fittedNumber(*addOn, fnetaddon.width, fnetaddon.decimals)) {
    tellOnce(unsolvedTold_, "Calculating new Net Price",
             "The price asked for could not be reached. The line keeps the figures it had.");
    // The target still stands in the row's field. The inputs were not touched, so recomputing from
    // them brings the former figures back.
    recompute(row, line);
    return setActiveValues(row);
  }
  row.set(c::fnetaddon, *addOn);
  // recompute overwrites both fields, and its result can be cents away from what was typed,
  // because the search stops near the target and the add-on is held to cents. The typed figure is
  // therefore put back below.
  const Decimal typedProfit = row[c::fgrosspro];
  const Decimal typedPercent = row[c::fgrossprop];
  recompute(row, line);
  if (basis == Rebuild::GrossProfit) {
    row.set(c::fgrosspro, typedProfit);
    row.set(c::fgrossprop, getGrossProfitP(typedProfit, purchase));
  }
  if (basis == Rebuild::GrossProfitPercent) row.set(c::fgrossprop, typedPercent);
  setActiveValues(row);
}

/// The damped search for the sell price without markup that, with its markup, makes the target: each pass
/// takes a sixth of the distance, to four decimals, and the pass that lands close enough is kept.
std::optional<Decimal> PricingCalculator::solveSellPrice(const Row& row, const Row& line, Decimal target) {
  Prompts& prompts = order_.session().prompts();
  const bool accessory = row[c::fmisc];
  const bool inBase = order_.session().preferences().gincludenetaddoninmarkup;
  // The purchase price is just the starting point; the target decides where the search ends.
  Decimal price = getWholesalePrice(line, accessory);
  Decimal markup;
  // Here the markup does not depend on the price sought, so one calculation serves all passes.
  // Otherwise it is worked out anew for each price tried.
  if (!accessory && !inBase) {
    markup =
        markupOf(row, line, getNetPrice(row[c::fretail], effectiveDiscount(row), row[c::fupchgamt], 0, 0));
  }
  // Clears the notice on every way out: price found, passes used up or an exception.
  const OnLeaving clear([&prompts] { prompts.clearNotice(); });
  try {
    for (int pass = 0; pass < kMostSolvingPasses; ++pass) {
      if (!accessory && inBase) markup = markupOf(row, line, price);
      const Decimal distance = price + markup - target;
      // A distance of 60 lowers the price by 10. The step is taken before the test, so the price
      // returned is already one step nearer than the one measured.
      price -= round(distance / 6, 4);
      prompts.notice("Calculating new Net Price...");
      if (between(distance, -kCloseEnough, kCloseEnough)) return price;
    }
  } catch (const ArithmeticError&) {
    // A markup that grows faster than the price drives the search beyond any amount.
  }
  return std::nullopt;
}

// The caller owns the flag. The spreads clear unsolvedTold_ before their loops, so one spread with
// many unreachable rows warns once.
void PricingCalculator::tellOnce(bool& told, std::string_view title, std::string_view text) {
  if (told) return;
  told = true;
  order_.session().prompts().tell(std::string(title), std::string(text), Icon::Warning);
}

// Totals and spreads.

void PricingCalculator::calcTotalOrder() {
  Decimal net;
  Decimal purchase;
  Decimal extended;
  Decimal purchaseExtended;
  for (const Row& row : rows()) {
    net += row[c::fnetprice] * row[c::fqty];
    purchase += row[c::fwhoprice] * row[c::fqty];
    extended += row[c::fextended];
    purchaseExtended += row[c::fwhoextend];
  }
  totals_.gTotalNetPrice = roundToCents(net);
  totals_.gTotalWhoPrice = roundToCents(purchase);
  totals_.gTotalOrder = roundToCents(extended);
  totals_.gTotalWho = roundToCents(purchaseExtended);
  // Taken from the two totals and not from the rows' profit fields, which may hold a typed figure
  // that solve kept.
  totals_.gTotalGrossPro = totals_.gTotalNetPrice - totals_.gTotalWhoPrice;
  // Unlike a row's, the order's percent goes below 0. Without purchases there is nothing to divide by, so it
  // is 0.00 where the division would fail and stop the calculator.
  totals_.gTotalGrossProP = totals_.gTotalWhoPrice == 0
                                ? Decimal()
                                : roundToCents(totals_.gTotalGrossPro / totals_.gTotalWhoPrice * 100);
}

int PricingCalculator::quantityTotal() const {
  int quantity = 0;
  for (const Row& row : rows()) quantity += row[c::fqty];
  return quantity;
}

// Rows are marked deleted and stay in ordered_, so showing them again brings back their figures
// without a reload. Testing the state first makes a repeated call harmless.
void PricingCalculator::hideAccessories(bool hidden) {
  gIgnoreMisc = hidden;
  for (Row& row : ordered_) {
    if (!row[c::fmisc]) continue;
    if (hidden && !row.isDeleted()) row.remove();
    if (!hidden && row.isDeleted()) row.recall();
  }
  calcTotalOrder();
}

void PricingCalculator::basedOnTotalOrder(Decimal total, Decimal priorTotal) {
  gDirtyCalculator = true;
  unsolvedTold_ = false;
  for (Row& row : rows()) {
    // A row left out here keeps its price although its amount is part of the prior total, so the
    // new total can miss the one typed.
    const bool takesShare = row[c::fwhoprice] > 0 || row[c::fupchgamt] > 0;
    if (!takesShare || row[c::fqty] == 0 || priorTotal == 0) continue;
    const Decimal share = row[c::fextended] / priorTotal;
    // Going from 1000 to 1200, a row extended at 250 with 5 units has a share of 0.25 and aims at
    // 60.00 a unit. Rounding each unit to cents can leave the order's total slightly off.
    row.set(c::fnetprice, roundToCents(total * share / row[c::fqty]));
    rebuildLine(row, Rebuild::SellPrice);
  }
  calcTotalOrder();
}

void PricingCalculator::basedOnTotalPro(Decimal grossProfit) {
  gDirtyCalculator = true;
  unsolvedTold_ = false;
  // Comes from the last calcTotalOrder, so the totals must be current before this spread. Solving
  // rows changes no purchase price, and the shares stay valid throughout the loop.
  const Decimal purchases = totals_.gTotalWho;
  for (Row& row : rows()) {
    if (row[c::fwhoprice] <= 0 || row[c::fqty] == 0 || purchases == 0) continue;
    const Decimal share = row[c::fwhoextend] / purchases;
    // For a profit of 300 on purchases of 1000, a row with purchases of 200 and 4 units aims at
    // 15.00 a unit.
    row.set(c::fgrosspro, roundToCents(grossProfit * share / row[c::fqty]));
    rebuildLine(row, Rebuild::GrossProfit);
  }
  calcTotalOrder();
}

void PricingCalculator::basedOnTotalProP(Decimal percent) {
  unsolvedTold_ = false;
  for (Row& row : rows()) {
    // A percent is no share of anything, so a row of no units takes it as well.
    if (row[c::fwhoprice] <= 0) continue;
    // The rows take the same percent whatever their size, so no prior total is needed. At 25,
    // purchase prices of 80 and 200 aim at 100 and 250.
    row.set(c::fgrossprop, percent);
    rebuildLine(row, Rebuild::GrossProfitPercent);
  }
  // The solved rows left the totals as they were before the spread.
  calcTotalOrder();
}

}  // namespace rvde
