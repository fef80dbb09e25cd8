#include "pricing/line_price.h"

#include <algorithm>

#include "platform/base/format.h"
#include "platform/os/machine.h"
#include "pricing/accessory_prices.h"
#include "pricing/dealer_books.h"
#include "pricing/line_discount.h"
#include "pricing/line_kinds.h"
#include "pricing/option_codes.h"
#include "pricing/pricing_run.h"
#include "session/business_constants.h"
#include "session/current_line.h"
#include "session/database.h"
#include "session/one_time_alerts.h"
#include "session/plant_side.h"
#include "session/program_version.h"
#include "session/settings.h"

namespace rvde {
namespace {

using namespace pricing;

constexpr AccountList kDevelopmentMachines{"gdevelopmentmachines"};
constexpr int kWarrantyPriority = 77;

bool isDevelopmentMachine(const Session& session) {
  const std::vector<std::string> names = session.settings()[kDevelopmentMachines];
  return std::any_of(names.begin(), names.end(),
                     [](const std::string& name) { return containsAnyCase(machineName(), name); });
}

/// The books hold today's prices only, so an order from before the last increase keeps what it was sold at.
bool isHeldAtEarlierPrices(const OpenOrder& order, bool quiet) {
  if (!isAtPlant(order) || !order.isWorkOrder()) return false;
  const Date ordered = order.header()[forddate];
  const Date increase = Date::fromDigits(glastpriceincreasedate);
  if (ordered >= increase || isDevelopmentMachine(order.session())) return false;

  // The advisory is spent once armed, and a quiet pricing only keeps its box from being shown.
  const bool advises = std::exchange(order.alerts().gfirstpriceincreaseadvisory, false);
  if (advises && !quiet) {
    order.session().prompts().tell(
        "Order Adjustments",
        fmt::format("This order was submitted on {} which is prior to the last price increase dated {}.\r\r"
                    "Pricing will need to be manually adjusted for any changes made to this order, where "
                    "applicable. Use the \"Net Addon\" field to make the adjustments\r",
                    ordered, increase));
  }
  return true;
}

/// The window line that the line table stands on while an accessory is in hand, if any.
std::optional<Row> windowLineInHand(const OpenOrder& order) {
  const std::string& serial = order.currentLine().windowLineItem;
  return serial.empty() ? std::nullopt : order.line(serial);
}

bool hasZeroPriceReason(const OpenOrder& order, const Row& line, bool isAccessory) {
  if (!isAccessory) return !isBlank(line[fnocostrsn]);
  const std::optional<Row> window = windowLineInHand(order);
  return window && !isBlank((*window)[fnocostrsn]);
}

Decimal priceAccessory(const OpenOrder& order, Row& accessory) {
  if (order.header()[fordercat] == "D" || !isBlank(accessory[fnocostrsn]) ||
      trim(accessory[fpartno]) != "SCRN") {
    return 0;
  }
  const Decimal net = compscreenprice(accessory);
  accessory.set(fnetaddon, net);
  return net;
}

bool isPricedFamily(const Row& line) {
  return codeIn(line[fline], "TEVR4,TEVR2,QARN1,QARN3,QARN5,QARN6,ADDM,ACCY,GRDN,IGU") &&
         !codeIn(line[fmodelno], "LITE");
}

bool lacksASize(const Row& line) {
  return codeIn(line[fline], "TEVR2,TEVR4,QARN1,QARN3,QARN6,QARN5,IGU") &&
         (line[fhorsize] == 0 || line[fversize] == 0 || line[fhormfsize] == 0 || line[fvermfsize] == 0);
}

void clearAmounts(const OpenOrder& order, Row& line) {
  CurrentLine& shown = order.currentLine();
  shown.gupchgamt = shown.gnetaddon = shown.gretail = 0;
  for (const NumberField& amount : {fupchgamt, fnetaddon, fretail}) line.set(amount, 0);
}

/// An order that the plant has acknowledged, or one entered before the present books.
bool keepsStoredPrice(const OpenOrder& order, const PricingOptions& options) {
  const Row& header = order.header();
  if (!options.force && isAtPlant(order) && header[fackreq]) return true;
  const std::string version = trim(header[fversion]);
  return version == "ORDER ENTRY" &&
         compareprogramversions(version, "<",
                                isAtPlant(order) ? gpricetablepriorversion : gpricetablestartversion);
}

Decimal priceFromDealerBook(PricingRun& run) {
  const bool earlierBook = compareprogramversions(trim(run.header[fversion]), "<=", gpricetablepriorversion);
  const Decimal price = earlierBook ? comcalcpriceashmeadow15140(run) : comcalcpriceashmeadow(run);
  if (price > 0) run.breakdown = PriceBreakdown::fromMemo(run.line[fpricebd]);
  return price;
}

void setDiscount(PricingRun& run) {
  const bool bypass = run.line[fdiscount] == run.line[fdiscadj];
  const std::optional<Row> dealer =
      run.options.wholesaleDealer ? *run.options.wholesaleDealer : run.order.dealer();
  comspecialoptiondiscount(run.order, run.line,
                           {.bypassManualDiscount = bypass,
                            .forceWholesale = !bypass && run.options.wholesaleDiscount,
                            .documentKind = run.options.documentKind},
                           dealer);
  const Decimal byRule =
      checkpricingdiscounts(run.order, run.line[fline], run.line[fmodelno], run.options.documentKind);
  if (byRule > 0) run.post(run.line, fdiscount, byRule);
}

Decimal storePrice(PricingRun& run) {
  run.post(run.line, fpow1flg, run.doorScreenFlag);
  run.post(run.line, fretail, roundToCents(run.price));
  run.post(run.line, fpricebd, run.breakdown.memo());
  if (!isAtPlant(run.order)) run.post(run.header, foever, gprogramversion);
  if (run.lastUnitStandard && !run.options.fromSubUnit && isWindowFamily(run.line[fline])) {
    run.post(run.line, fstandard, *run.lastUnitStandard);
  }

  run.order.currentLine().gretail = run.line[fretail];
  run.order.currentLine().gsupp_cost = run.line[fsupp_cost];
  run.order.alerts().gfirstpricingalert = false;
  return run.options.paintOnly ? run.paintAddOn : run.price;
}

// Two routines of the line pricing do nothing, so neither has a call here: the second dealer's own book is
// taken only under a switch that nothing sets and answers at once, and the promotional discount returns at
// once; neither reads or changes anything.
Decimal priceLine(PricingRun& run) {
  if (hasOwnPriceBook(run)) {
    if (const Decimal price = priceFromDealerBook(run); price > 0) return price;
  }
  setDiscount(run);
  if (run.header[fpriority] == kWarrantyPriority) return 0;

  if (upper(trim(run.line[fmodelno])) == "ADDMULL") return priceAddOnMull(run);
  if (codeIn(run.line[fmodelno], "JAMBEXT FLATTRIM")) return priceTrimLine(run);
  priceByKind(run);
  return storePrice(run);
}

}  // namespace

Decimal comcalcprice(const OpenOrder& order, Row line, const PricingOptions& options) {
  const bool isAccessory = !line.has(fmodelno);
  if (!options.force && isHeldAtEarlierPrices(order, options.quiet))
    return isAccessory ? line[fnetaddon] : line[fretail];
  // The reason is read off the line table, which stays on its window line while an accessory is in hand.
  if (hasZeroPriceReason(order, line, isAccessory)) return 0;
  if (isAccessory) return priceAccessory(order, line);
  if (!isPricedFamily(line)) return 0;
  if (!options.doNotPost && lacksASize(line)) {
    clearAmounts(order, line);
    return 0;
  }

  PriceBreakdown& breakdown = order.group<PriceBreakdown>();
  if (keepsStoredPrice(order, options)) {
    breakdown = PriceBreakdown::fromMemo(line[fpricebd]);
    return line[fretail];
  }

  breakdown = {};
  PricingRun run(order, line, options);
  try {
    return priceLine(run);
  } catch (const NoPrice&) {
    run.price = run.paintAddOn = 0;
    return storePrice(run);
  }
}

}  // namespace rvde
