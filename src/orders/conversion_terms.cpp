/*
 * Decides who buys when a quote becomes a work order, at which discounts and tax rates, and
 * rewrites the copied order to match. conversionTermsOf only reads: it weighs the quote's dealer
 * against the login account and returns both dealer rows with the rates. applyConversionTerms then
 * changes the work order, the header before the lines, and works out each line's price after its
 * discounts are settled. Account lists exempt some dealers from single steps, and an outside sale
 * takes neither the buyer's discounts nor the discount rules nor new tax rates.
 */
#include "orders/conversion_terms.h"

#include "orders/order_access.h"
#include "orders/order_priority.h"
#include "pricing/line_discount.h"
#include "pricing/line_price.h"
#include "pricing/series.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/login.h"
#include "session/order_state.h"
#include "session/plant_side.h"
#include "session/settings.h"

namespace rvde {
namespace {

// The maker's own sales accounts sell at what they quoted. A part of a listed code passes too, in the
// capitals in which it is listed.
constexpr AccountList kKeepQuotedTaxes{"gconversionkeepstaxes",
                                       "QMT WIND, QMT WIND RB, QMT WIND SG, ASHMEDOW, ASHMEDOW2"};
constexpr AccountList kKeepQuotedDiscounts{"gconversionkeepsdiscounts", "QMT WIND, ASHMEDOW, ASHMEDOW2"};
constexpr AccountList kKeepQuotedAddOns{"gconversionkeepsaddons", "ASHMEDOW, ASHMEDOW2"};
constexpr AccountList kSkipDiscountRules{"gconversionskipsrules",
                                         "QMT WIND, QMT WIND RB, QMT WIND SG, ASHMEDOW, ASHMEDOW2"};
// Compared with the login account, whereas isListed looks for the order's dealer number in the
// other lists.
constexpr AccountList kSecondFirmAccount{"gsecondfirmaccount", "RAREV"};

// In the order of ConversionTerms::taxRates, because setDiscountsAndTaxes pairs the two by index.
constexpr NumberField kTaxRates[] = {ftaxrate1, ftaxrate2, ftaxrate3};

bool isListed(const OpenOrder& order, const AccountList& list) {
  return order.session().settings().occursInListAsWritten(list, order.dealerNumber());
}

bool isOutsideSale(const OpenOrder& order) {
  return order.state().goutsidesalesorder;
}

bool takesBuyersDiscounts(const OpenOrder& order) {
  return !isOutsideSale(order) && !isListed(order, kKeepQuotedDiscounts);
}

/// The login account, when it is a dealer and has quoted to someone else.
std::optional<Row> resellerOf(const OpenOrder& quote) {
  // An account that extends the quote's dealer number counts as that dealer: login RIDGE2 on a
  // quote of RIDGE is no reseller, while login RIDGE on a quote of RIDGE2 is one if it is active.
  const std::string& account = quote.session().login().gaccountname;
  if (isOutsideSale(quote) || beginsWith(account, quote.dealerNumber())) return std::nullopt;
  return activeDealer(quote.session(), upper(account));
}

std::array<Decimal, 3> taxRatesOf(const OpenOrder& quote, const std::optional<Row>& reseller) {
  if (!reseller || (*reseller)[kxdlr::ftaxexempt]) return {};
  const Row& source = isAtPlant(quote) && isListed(quote, kKeepQuotedTaxes) ? quote.header() : *reseller;
  return {source[ftaxrate1], source[ftaxrate2], source[ftaxrate3]};
}

void setDealerAndRoute(const OpenOrder& order, const ConversionTerms& terms) {
  Row& header = order.header();
  // A quote of a dealer's own sub-account, whose number begins with the dealer's, stays the sub-account's.
  if (!isAtPlant(order) && !beginsWith(header[fdealerno], terms.buyer[kxdlr::fdealerno]))
    header.copyField(fdealerno, terms.buyer);
  // Set before the priority, which is worked out from the header's new value.
  header.set(fwpsubacct, upper(terms.quoteDealer[kxdlr::fwpsubacct]));
  header.set(fpriority, startingPriority(order.session(), header[fwpsubacct]));
  for (const TextField& field : {fterr, fdistrib, fdistseq}) header.copyField(field, terms.quoteDealer);
  if (!isAtPlant(order) && header[fspecscrn] == "D") header.copyField(fdefscramt, terms.quoteDealer);
}

// A series for which the buyer's row holds 0 keeps the discount that came with the quote.
void setDiscountsAndTaxes(const OpenOrder& order, const ConversionTerms& terms) {
  if (takesBuyersDiscounts(order)) {
    for (const Series& series : allSeries()) {
      const Decimal percent = series.dealerValue(terms.buyer);
      if (percent != 0) order.header().set(series.discount, percent);
    }
  }
  if (!terms.replacesTaxRates) return;
  for (size_t tax = 0; tax < terms.taxRates.size(); ++tax)
    order.header().set(kTaxRates[tax], terms.taxRates[tax]);
}

void dropAddOns(Row& line) {
  line.set(fupchgamt, 0);
  line.set(fnetaddon, 0);
}

// Where the quoted adjustment stands, one of zero or less gives way to the line's discount: with
// fdiscount 40, an fdiscadj of 0 becomes 40 and one of 45 stays. Elsewhere the adjustment and the
// add-ons are cleared.
void settleQuotedAdjustments(const OpenOrder& order, Row& line) {
  if (isOutsideSale(order) || (isAtPlant(order) && isListed(order, kKeepQuotedAddOns))) {
    if (line[fdiscadj] <= 0) line.set(fdiscadj, line[fdiscount]);
    return;
  }
  line.set(fdiscadj, 0);
  dropAddOns(line);
}

// The quoted discount stays when the line's product line does not begin with that of the series
// found, or when the buyer has 0 there.
void takeSeriesDiscount(Row& line, const Row& buyer) {
  const std::string productLine = trim(line[fline]);
  const Series& series = seriesOf(productLine, line[fmodelno]);
  const Decimal percent = series.dealerValue(buyer);
  if (beginsWith(productLine, series.productLine) && percent != 0) line.set(fdiscount, percent);
}

// The quote stays the document in hand while its work order's lines are priced.
constexpr OrderKind kInHand = OrderKind::Quote;

// A rule that yields 0 leaves fdiscadj alone. The add-ons go in either case, even those that
// settleQuotedAdjustments kept.
void applyDiscountRules(const OpenOrder& order, Row& line) {
  comspecialoptiondiscount(order, line, {.documentKind = kInHand});
  const Decimal byRule = checkpricingdiscounts(order, line[fline], line[fmodelno]);
  if (byRule != 0) line.set(fdiscadj, byRule);
  dropAddOns(line);
}

// The adjustments come first because they may copy the quoted fdiscount, which the buyer's series
// discount can then replace. The price comes last, so that it sees the settled line.
void reprice(const OpenOrder& order, Row& line, const ConversionTerms& terms) {
  settleQuotedAdjustments(order, line);
  if (takesBuyersDiscounts(order)) takeSeriesDiscount(line, terms.buyer);
  if (!isOutsideSale(order) && !isListed(order, kSkipDiscountRules)) applyDiscountRules(order, line);
  line.set(fretail, comcalcprice(order, line, {.quiet = true, .documentKind = kInHand}));
}

}  // namespace

std::optional<ConversionTerms> conversionTermsOf(const OpenOrder& quote) {
  const Session& session = quote.session();
  const std::optional<Row> dealer = activeDealer(session, quote.dealerNumber());
  if (!dealer) return std::nullopt;

  const std::optional<Row> reseller = resellerOf(quote);
  // A quote for a plant sub-account is bought by that dealer itself, even when a reseller made it;
  // the tax rates are still worked out with the reseller.
  const bool buysDirect = !reseller || isPlantSubAccount(upper((*dealer)[kxdlr::fwpsubacct]));
  const bool isSecondFirmsSubAccount =
      session.settings().occursInListAsWritten(kSecondFirmAccount, session.login().gaccountname) &&
      isPlantSubAccount(reseller.value_or(*dealer)[kxdlr::fwpsubacct]);
  return ConversionTerms{
      .quoteDealer = *dealer,
      .buyer = buysDirect ? *dealer : *reseller,
      .taxRates = taxRatesOf(quote, reseller),
      .replacesTaxRates = !isAtPlant(quote) && !isOutsideSale(quote) && !isSecondFirmsSubAccount};
}

void applyConversionTerms(const OpenOrder& workOrder, const ConversionTerms& terms) {
  setDealerAndRoute(workOrder, terms);
  setDiscountsAndTaxes(workOrder, terms);
  for (Row& line : workOrder.lines()) reprice(workOrder, line, terms);
}

}  // namespace rvde
