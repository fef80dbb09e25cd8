// A line of the dealer's own book: its discount, its units, the charges of the whole line and what is stored.

#include "platform/base/text.h"
#include "pricing/line_discount.h"
#include "pricing/option_codes.h"
#include "pricing/own_book.h"
#include "session/current_line.h"

namespace rvde::pricing {
namespace {

constexpr std::string_view kOwnBookDealer = "ASHMEDOW";
constexpr int kWarrantyPriority = 77;
constexpr Decimal kMullChargePerFoot = 7.00;
constexpr Decimal kTbarPerFoot = 6.00;
constexpr Decimal kNetMinimum = 25.00;

/// The models whose T-bars are charged by the foot. The 3020 has never been among them.
constexpr std::string_view kTbarModels =
    "2020 2030 2040 2050 1020 1030 1040 1050 1320 1330 1340 1350 3030 3040 3050 3320 3330 3340 3350 4020 "
    "4030 "
    "4040 4050";
constexpr std::string_view kTbarDoorModels = "6020 6030 6040 6050 6320 6330 6340 6350";

/// A mulled unit prices as the direct-set model of its series.
std::string mulledPricingModel(std::string_view model) {
  const std::string own = trim(model);
  for (const auto& [from, to] : {std::pair{"20", "23"}, {"30", "33"}, {"10", "13"}}) {
    if (beginsWith(own, from)) return to + restFrom(own, 3);
  }
  return own;
}

/// A single unit prices as its series' row of the book, with whatever follows the model's fourth character.
std::string singlePricingModel(std::string_view model) {
  const std::string own = trim(model);
  if (beginsWith(own, "20")) return "2310" + restFrom(own, 5);
  if (beginsWithOneOf(own, {"30", "33"})) return "3310" + restFrom(own, 5);
  if (beginsWithOneOf(own, {"10", "13"})) return "1310" + restFrom(own, 5);
  return own;
}

/// Feet of T-bar, to the half foot above. A length within a hair of a step stays as it is.
Decimal roundedTbarFeet(Decimal feet) {
  const Decimal part = feet - floor(feet);
  if (part >= Decimal(0.00001) && part <= Decimal(0.49999)) return floor(feet) + Decimal(0.5);
  if (part >= Decimal(0.50001) && part <= Decimal(0.99999)) return floor(feet) + 1;
  return feet;
}

}  // namespace

OwnBook::OwnBook(PricingRun& run, const OwnBookEdition& edition) : run_(run), edition_(edition) {}

Decimal OwnBook::priceLine() {
  if (!isPriced()) return 0;
  takeSeriesDiscount();
  if (run_.header[fpriority] == kWarrantyPriority) return 0;
  if (beginsWith(upper(trim(run_.line[fmodelno])), "ADDMULL")) return priceAddOnMull();

  const Row& line = run_.line;
  if (line[fwindows] == 1 && line[forientn] == "G") {
    priceGlassOnlyLine();
  } else if (line[fwindows] == kCombination && !line[ftbar]) {
    priceCombination();
  } else if (line[forientn] != "G") {
    priceSingleOrTbarLine();
  }
  raiseToMinimum();
  if (run_.paintAddOn > 0) run_.price += run_.paintAddOn;
  return store();
}

bool OwnBook::isPriced() const {
  return codeIn(run_.line[fline], edition_.pricedLines) && isBlank(run_.line[fnocostrsn]);
}

/// The dealer's series discount is its manual discount, whatever was typed there.
void OwnBook::takeSeriesDiscount() {
  Row& line = run_.line;
  const Decimal series = comgetversiondiscount(run_.session, kOwnBookDealer, trim(line[fmodelno]), "", line);
  run_.post(line, fdiscadj, series > 0 ? series : Decimal());
  factor_ = OnFactor(series > 0 ? series : line[fdiscount]);
}

Decimal OwnBook::priceAddOnMull() {
  Row& line = run_.line;
  const bool isShort = line[fspcsize] <= 50;
  const Decimal net = isShort ? edition_.addMullShort : edition_.addMullLong;
  const std::string_view size = isShort ? "Less then 50.01\"" : "Greater then 50\"";
  run_.charge(
      text("Add Mull - {size} ( {net} x {f4} )", fmt::arg("size", size), fmt::arg("net", net.text(0))),
      factor_.exactList(net));
  run_.post(line, fpricebd, run_.breakdown.memo());
  run_.post(line, fretail, roundToCents(run_.price));
  return run_.price;
}

void OwnBook::priceCombination() {
  for (const Row& stored : run_.subUnits) {
    WorkingUnit unit(run_, stored);
    run_.note(fmt::format("UNIT #{}  {}  {} x {}", stored[funitno], trim(stored[fmodelno]),
                          stored[fhormfsize].text(4), stored[fvermfsize].text(4)));
    // The line chooses these once for all of its units.
    for (const FieldName field :
         std::initializer_list<FieldName>{flowe, fargon, fkargon, fpreserve, fppackage, fpackname}) {
      unit.copy.copyField(field, run_.line);
    }
    if (!isBlank(stored[fmodelno])) {
      priceUnit(unit, mulledPricingModel(stored[fmodelno]));
      run_.post(stored, fpow1flg, unitFlag_);
    }
    run_.note("   ");
  }
  if (!run_.findModel(run_.line[fmodelno])) return;

  const Decimal feet = max(ceiling(run_.line[fhormfsize] / 12), 3);
  const Decimal charge = round(factor_.exactList(kMullChargePerFoot * feet), edition_.mullChargeDecimals);
  run_.charge(
      text(edition_.mullChargeRow, fmt::arg("feet", feet.text(2)),
           fmt::arg("width", (kMullChargePerFoot * feet).text(2)), fmt::arg("charge", charge.text(2))),
      charge);
}

void OwnBook::priceSingleOrTbarLine() {
  WorkingUnit unit(run_, run_.line);
  priceUnit(unit, singlePricingModel(run_.line[fmodelno]));
  if (run_.isTbarLine()) {
    for (const Row& subUnit : run_.subUnits) addSubUnitAdders(subUnit);
  }
  addTbarAddOn();
}

/// A listed model of one unit shows its row too, at no charge.
void OwnBook::addTbarAddOn() {
  const Row& line = run_.line;
  const std::string model = trim(line[fmodelno]);
  if (!occursIn(model, kTbarModels) && !occursIn(model, kTbarDoorModels)) return;
  // Mends: a line that holds no unit count would have its bars counted as minus one, a credit for a T-bar
  // that is not there.
  if (line[fnumunits] < 1) return;
  const Decimal feet = roundedTbarFeet(line[fvermfsize] * (line[fnumunits] - 1) / 12);
  const Decimal addOn = roundToCents(kTbarPerFoot * feet);
  run_.charge(fmt::format("T-Bar Add On ( {} Bars )", addOn.text(2)), addOn);
}

/// The paint is not yet in the price, so it does not count towards the minimum.
void OwnBook::raiseToMinimum() {
  const Decimal net = roundToCents(run_.price * factor_.value());
  if (net <= 0 || net >= kNetMinimum || !codeIn(run_.line[fline], edition_.minimumLines)) return;
  const Decimal shortBy = kNetMinimum - net;
  const Decimal adjustment = factor_.list(shortBy);
  run_.charge(text("List Adjustment ( Net will be < $25 minimum) ( $25 - {net} = {short} / {f2} = {list} ) ",
                   fmt::arg("net", net.text(2)), fmt::arg("short", shortBy.text(2)),
                   fmt::arg("list", adjustment.text(2))),
              adjustment);
}

Decimal OwnBook::store() {
  Row& line = run_.line;
  run_.post(line, fpow1flg, unitFlag_);
  run_.post(line, fretail, roundToCents(run_.price));
  run_.post(line, fpricebd, run_.breakdown.memo());
  run_.order.currentLine().gretail = line[fretail];
  run_.order.currentLine().gsupp_cost = line[fsupp_cost];
  return run_.price;
}

}  // namespace rvde::pricing
