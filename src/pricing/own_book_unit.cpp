// One unit of the dealer's own book: its row, its finish, its glass and its options.

#include "platform/base/text.h"
#include "pricing/option_codes.h"
#include "pricing/own_book.h"
#include "pricing/size_search.h"
#include "schema/kxwin.h"
#include "schema/price_book.h"
#include "session/plant_switches.h"
#include "session/session.h"

namespace rvde::pricing {
namespace {

// Prices a single unit against the dealer's book and adds the result to the totals of the shared
// pricing run. priceUnit finds the unit's row by size, takes the frame colour's column as the base
// price and hands the same row to one adder after another. List amounts go into run_.price as they
// are; net amounts are first turned into list by factor_, so the series discount must be taken
// before a unit is priced. Paint gathers in run_.paintAddOn instead, because the line adds it only
// after its minimum. Sub-units of a T-bar line add their own options afterwards through
// addSubUnitAdders.
constexpr std::string_view kOwnBookDealer = "ASHMEDOW";
// A list price: addFins charges it without passing it through factor_.
constexpr Decimal kFinPerFoot = 4.00;
// A net price, unlike the fin's: addSubUnitAdders turns it into list through factor_.
constexpr Decimal kPanelVentilator = 22.00;

/// What the book pays back on the units that it sells without foam.
constexpr Decimal kNoFoamShare = 0.9355;

/// A hung window wider than this has its second lock as standard.
constexpr Decimal kWidestWithOneLock = 35.5;

// The decor code split into its two sides. An interior is wood grain or paint, never both, so that
// it is not charged under each.
struct Finish {
  std::string exterior;
  std::string interior;
  bool paintedExterior = false;
  bool woodGrainInterior = false;
  bool paintedInterior = false;
};

// "BZLO" gives a painted exterior and a wood-grain interior; "NOBK" gives a bare exterior and a
// painted interior.
Finish finishOf(const WorkingUnit& unit) {
  const std::string decor = unit[faccy];
  Finish finish{charsAt(decor, 1, 2), charsAt(decor, 3, 2)};
  const auto isFinish = [](std::string_view code) {
    return !isBlank(code) && !sameAsOneOf(upper(code), {"NO", "NN", "NE", "--"});
  };
  finish.paintedExterior = isFinish(finish.exterior);
  finish.woodGrainInterior = sameAsOneOf(upper(finish.interior), {"LO", "CH", "MA"});
  finish.paintedInterior = isFinish(finish.interior) && !finish.woodGrainInterior;
  return finish;
}

/// Paint over a decor colour of four letters, on a frame colour that takes it.
bool hasGardenPaint(const WorkingUnit& unit) {
  // The code is taken with its padding, so that a blank at either end of the four letters shows up
  // as a difference from the trimmed text and rules the paint out.
  const std::string decor = firstChars(unit.copy.padded(faccy), 4);
  if (decor != trim(decor) || decor.size() < 4) return false;
  const bool noDecor = sameAsOneOf(
      decor, {"--  ", "  --", "NN--", "--NN", "NNNN", "NONO", "--NO", "NO--", "--NE", "NONE", "----"});
  return !noDecor && occursInAnyCase(unit[fcolor], "WHALADBR");
}

/// A coating that holds the letter N, in either case, is neat glass, unless it is "NO" (or begins so) as
/// written: "no" in small letters still holds an N.
bool isNeatGlass(std::string_view coating) {
  return containsAnyCase(coating, "N") && !beginsWith(coating, "NO");
}

/// The R4 package, and any whose code begins so, takes the book's R4 upgrade in place of its coating adders.
bool hasR4Package(const WorkingUnit& unit) {
  return beginsWith(trim(unit[fpackname]), "R4");
}

// One match among the three coating fields is enough, so a coating entered in two of them is still
// charged once.
bool hasCoating(const WorkingUnit& unit, bool (*test)(std::string_view)) {
  return test(unit[flowe]) || test(unit[flowe1]) || test(unit[flowe2]);
}

bool is366(std::string_view coating) {
  return contains(coating, "366");
}

bool isSpecialGlass(std::string_view type) {
  return sameAsOneOf(trim(type), {"RN", "CR", "RD", "GC", "BR", "GR", "GN", "AZ", "BL"});
}

bool isValtis(std::string_view type) {
  return sameAsOneOf(trim(type), {"81", "84", "85", "87"});
}

/// The share of a unit's glass that is special or tinted.
Decimal specialGlassShare(const Row& panel) {
  // With two lites, special glass in one gives 0.5 and in both gives 1. The sum can pass 1, as
  // over several panels, and addSpecialGlass caps it.
  Decimal share;
  if (isSpecialGlass(panel[fglassty1])) share += panel[fglass] > 1 ? Decimal(0.5) : Decimal(1);
  if (isSpecialGlass(panel[fglassty2])) share += 0.5;
  return share;
}

/// The share of a unit's glass that is tempered. A third lite beside a tempered sash tempers a quarter.
Decimal temperedShare(const Row& panel) {
  // Three lites with the first glass tempered and a tempered side sash give 0.5 + 0.25 = 0.75.
  // addTempering caps the sum at 1.
  Decimal share;
  if (panel[fgltmprd1]) share += panel[fglass] > 1 ? Decimal(0.5) : Decimal(1);
  if (panel[fgltmprd2]) {
    const bool sideSash = sameAsOneOf(panel[fsashtmprd], {"LS", "RS"}) && panel[fglass] == 3;
    share += sideSash ? Decimal(0.25) : Decimal(0.5);
  }
  return share;
}

/// Every vent-stop code but a blank one is charged.
// Mends: the vent-stop prompt's None stores "F", so a window ordered without vent stops would be charged
// for them.
bool hasVentStop(std::string_view code) {
  return !isBlank(code) && trim(code) != "F";
}

// The stored class is sought inside each word, not the word inside the class, so a class cut short
// to "SINGLE" counts as well.
bool isHungClass(std::string_view modelClass) {
  const std::string trimmed = trim(modelClass);
  return occursInAnyCase(trimmed, "SINGLEH") || occursInAnyCase(trimmed, "DOUBLEH");
}

}  // namespace

// The flag is cleared for each unit, since a combination posts it unit by unit and must not carry
// over the one before. A unit whose own model is unknown returns here and adds nothing to the
// price.
void OwnBook::priceUnit(WorkingUnit& unit, std::string_view pricingModel) {
  unitFlag_ = false;
  // Two models are at work: the unit's own record steers the size search, while the pricing model
  // selects the rows of the book and, further down, the record that option prices come from.
  const std::optional<Row> ownModel = run_.findModel(unit[fmodelno]);
  if (!ownModel) return;

  std::string method;
  const std::optional<Row> prices = findRow(unit, pricingModel, *ownModel, method);
  const std::string column = "fpr" + trim(unit[fcolor]);
  // A missing row and a missing colour column are treated alike. The exception passes through
  // priceLine, which does not catch it, so the line is not stored with a price that lacks its
  // base.
  if (!prices || !prices->has(column)) throw NotInOwnBook();
  const Decimal base = prices->value(column).number();
  // This only lists the base; addBaseAndFinish adds it to the price.
  unit.show("Book List Price" + method, base);

  addBaseAndFinish(unit, *prices, base, pricingModel);
  addGardenAdders(unit, *prices);
  addFoam(unit, *prices, base, pricingModel);
  // The upgrade itself was charged in addBaseAndFinish. Valtis glass is skipped along with the
  // coatings.
  if (!hasR4Package(unit)) {
    addCoatings(unit);
    addValtisGlass(unit, *prices);
  }
  addSpecialGlass(unit, *prices);
  addGrids(unit, *prices);
  addTempering(unit, *prices);
  addFins(unit);
  addPreserve(unit);

  // This record may be absent although the row was found. addModelAdders then adds nothing, while
  // addLockCharges can still charge for locks.
  const std::optional<Row> pricingRecord = run_.findModel(pricingModel);
  addModelAdders(unit, pricingRecord);
  addLockCharges(unit, pricingRecord, pricingModel);
}

// Tries the exact size, then width and height, then the same with the sides exchanged, and last
// the united inches. The method text stays empty unless one of the searches finds the row. An
// empty result makes priceUnit throw.
std::optional<Row> OwnBook::findRow(WorkingUnit& unit, std::string_view pricingModel, const Row& model,
                                    std::string& method) {
  if (!run_.session.hasTable(edition_.book)) return {};
  const PriceGrid grid(run_.session.reference(edition_.book), pricingModel);

  // The exact look-up uses the ordered sizes, whereas the searches below use the net frame.
  if (unit[fwindows] == 0 && model[kxwin::forientn] != "G") {
    const BookPlace exact = grid.exact({unit[fhorsize], unit[fversize]});
    const int lites = unit[fglass];
    const std::string vent = unit[fopening];
    // An exact row counts only for these pairings of lites and opening. With another pairing, say
    // three lites and opening "2", the search goes on as if no exact row had been found, but the
    // flag stays clear.
    if (exact &&
        ((lites == 2 && vent == "2") || (lites == 3 && vent == "3") || (lites == 4 && vent == "2"))) {
      return exact;
    }
    // The flag reaches the order as fpow1flg, posted by store or, for a sub-unit, by
    // priceCombination.
    if (!exact && unit[fscreen] != "N") unitFlag_ = true;
  }

  // A model that does not ask for the search leaves open where the book stands; the grid is sought from its
  // first row for it too, since standing anywhere else would price the unit from another model's row.
  const BookPlace first = grid.first();
  // The book has no row at all for this pricing model.
  if (!grid.holds(first)) return {};
  if (!model[kxwin::fwh_break]) return first;

  const auto sizeText = [](const Row& row) {
    return fmt::format("( {} by {} )", row[pricebook::fwidth].text(4), row[pricebook::fheight].text(4));
  };
  const Size size = unit.netFrame();
  // The stop is tested with the width of the column that the search settled on, and with the
  // height sought. A stop that does not cover these becomes an empty place, which lets the next
  // way of searching have its turn.
  const auto byWidthThenHeight = [&](Size sought) -> BookPlace {
    const PriceGrid::Stop stop = grid.byWidthThenHeight(first, sought);
    return grid.covers(stop.place, {stop.columnWidth, sought.height}) ? stop.place : BookPlace();
  };
  BookPlace place = byWidthThenHeight(size);
  // A bay or a mull is never turned on its side.
  if (!place && !occursIn(upper(trim(model[kxwin::fclass])), "ABAY DBAY SBAY AMULL DMULL SMULL RMULL")) {
    // A unit of 60 by 36 that finds no place is sought again as 36 by 60.
    place = byWidthThenHeight(size.turned());
  }
  if (place) {
    method = " ( Used Width then Height ) " + sizeText(*place);
    return place;
  }
  // The last resort, and the only one left to bays and mulls once width and height have failed.
  place = grid.byUnitedInches(size);
  if (place) method = " ( Used United Inch ) " + sizeText(*place);
  return place;
}

void OwnBook::addBaseAndFinish(WorkingUnit& unit, const Row& prices, Decimal base,
                               std::string_view pricingModel) {
  // A frame of 36 by 60 is 15 square feet; at a rate of 2.00 that is 30.00 net, and with a factor
  // of 0.50 it is charged as 60.00 list.
  if (hasR4Package(unit)) {
    const Size size = unit.netFrame();
    // The edition's own rate comes first; the plant's switch serves only an edition that has none.
    const Decimal rate =
        edition_.r4PerSquareFoot.value_or(run_.session.plantSwitches().gashmeadowr4pricepersf);
    const Decimal net = roundToCents(size.width * size.height / 144 * rate);
    const Decimal list = factor_.list(net);
    unit.charge(text("R4 Upgrade ( {width} x {height} / 144  x {rate} = {net} Net / {f4} ) ",
                     fmt::arg("width", size.width.text(4)), fmt::arg("height", size.height.text(4)),
                     fmt::arg("rate", rate.text(2)), fmt::arg("net", net.text(2))),
                list);
  }

  const Finish finish = finishOf(unit);
  // The row holds a wood-grain price for LO alone. CH and MA take that price times a share set by
  // the edition, which differs when the exterior is painted.
  const Decimal woodGrain = prices[pricebook::fprlo];
  Decimal times = 1;
  if (!sameTextAnyCase(finish.interior, "LO")) {
    times = finish.paintedExterior ? edition_.woodGrainUnderPaint : edition_.woodGrainAlone;
  }
  run_.price += base;
  if (finish.woodGrainInterior && (!finish.paintedExterior || woodGrain > 0)) run_.price += woodGrain * times;
  // Both codes are handed on even if the interior is wood grain: paintAddOn has no rate for LO, CH
  // or MA, so that side adds nothing.
  const bool painted = finish.paintedExterior || (!finish.woodGrainInterior && finish.paintedInterior);
  if (painted) run_.paintAddOn += paintAddOn(unit, finish.exterior, finish.interior, base, pricingModel);
}

/// A garden window's adders have no rows; its white price is added once more.
void OwnBook::addGardenAdders(WorkingUnit& unit, const Row& prices) {
  if (!contains(unit[fline], "GRDN")) return;
  run_.price += prices[pricebook::fprwh];
  if (contains(unit[flowe], "TLE")) run_.price += prices[pricebook::fprlowe2];
  if (hasGardenPaint(unit)) run_.price += prices[pricebook::fprpaint];
  if (unit[ftempered] || unit[fgltmprd1]) run_.price += prices[pricebook::fprtmpr];
}

// Foam is figured on the white price whatever the frame colour, in whole dollars: 310.00 x 0.06 =
// 18.60 is charged as 19.
void OwnBook::addFoam(WorkingUnit& unit, const Row& prices, Decimal base, std::string_view pricingModel) {
  const Decimal white = prices[pricebook::fprwh];
  const Decimal factor = prices[pricebook::fprfoam];
  // Models that begin with 4 never pay for foam, so the reduction below cannot meet a foam charge
  // on the same unit.
  if (!hasR4Package(unit) && trim(unit[ffoam]) == "M" && !beginsWith(pricingModel, "4")) {
    const Decimal add = round(white * factor, 0);
    if (add > 0) {
      unit.charge(fmt::format("Foam Fill ( White Book List Price: {} x {} = {} (Rounded) )", white.text(2),
                              shortTwo(factor), add.text(2)),
                  add);
    }
  }
  // These are made without foam whatever is ordered, and their book prices include it.
  if (beginsWithOneOf(trim(pricingModel), {"44", "45", "48"})) {
    // Taken from the price of the unit's own colour, not from white. A base of 400.00 keeps
    // 374.20, rounded to 374, so 26.00 is given back as a negative charge.
    const Decimal reduction = base - round(base * kNoFoamShare, 0);
    unit.charge("No Foam Fill Price Reduction", -reduction);
  }
}

void OwnBook::addCoatings(WorkingUnit& unit) {
  const Size size = unit.netFrame();
  // Coatings are charged by the whole square foot: 30 by 50 inches is 10.42 and counts as 10.
  const Decimal squareFeet = round(size.width * size.height / 144, 0);
  const auto charge = [&](std::string_view label, Decimal rate) {
    const Decimal net = roundToCents(squareFeet * rate);
    const Decimal list = factor_.list(net);
    run_.charge(text("{label} ( {sf} SF x {rate} = {net} Net / {f4} )", fmt::arg("label", label),
                     fmt::arg("sf", squareFeet.text(2)), fmt::arg("rate", shortTwo(rate)),
                     fmt::arg("net", net.text(4))),
                run_.line[fqty], list);
  };
  const std::string productLine = unit[fline];
  if (hasCoating(unit, is366) && codeIn(productLine, "QARN1 TEVR2 QARN3 QARN5")) {
    charge("366 LowE Glass", edition_.coating366);
  }
  // The two tests are independent: a unit with a 366 coating in one field and neat glass in
  // another pays for both.
  if (hasCoating(unit, isNeatGlass) && codeIn(productLine, "QARN1 TEVR2 QARN3 TEVR4 QARN5")) {
    charge("Neat Glass", edition_.neatGlass);
  }
}

void OwnBook::addValtisGlass(WorkingUnit& unit, const Row& prices) {
  if (!edition_.chargesValtisGlass) return;
  const bool fixed = isValtis(unit[fglassty1]);
  const bool vent = isValtis(unit[fglassty2]);
  const Decimal price = prices[pricebook::fpri81le];
  // A single lite, or Valtis in both places, pays the full price. This must be settled before the
  // halves below, which would otherwise charge a full unit as fixed only.
  if (fixed && (unit[fglass] == 1 || vent)) return unit.charge("Valtis Glass", price);
  const std::string half = fmt::format("( {} / 2 )", price.text(2));
  if (fixed) return unit.charge("Valtis Glass - Fixed Only " + half, price / 2);
  if (vent) unit.charge("Valtis Glass - Vent Only " + half, price / 2);
}

void OwnBook::addSpecialGlass(WorkingUnit& unit, const Row& prices) {
  Decimal share;
  for (const Row& panel : unit.panels()) share += specialGlassShare(panel);
  share = min(share, 1);
  if (share == 0) return;
  const Decimal price = prices[pricebook::fprsobc];
  // The share scales the book price but not the adjustment, which is added whole. Nothing is
  // listed in the breakdown for it.
  run_.price += price * share + unit.priceadjustment("fglassty1", price);
}

// A T-bar line is priced as one unit, so each sub-unit's count is divided by the number of units:
// in a line of two, a sub-unit with a count of 2 pays the grid price once. The column follows that
// sub-unit's own grid type, and types without a column of their own use fprsgrid.
void OwnBook::addGrids(WorkingUnit& unit, const Row& prices) {
  const auto charge = [&](const Row& panel, Decimal times) {
    const std::string type = panel[fgrid];
    const std::string column = sameAsOneOf(type, {"F", "C", "S", "P"}) ? "fpr" + type + "grid" : "fprsgrid";
    const Decimal price = prices.value(column).number();
    const Decimal amount = roundToCents(price * times);
    unit.show(fmt::format("{} ( {} x {} )", type == "F" ? "Flat Grids" : "Contour Grids", price.text(2),
                          times.text(2)),
              amount);
    // The adjustment is part of the price but not of the amount listed just above.
    run_.price += amount + unit.priceadjustment("fgrid", price) * times;
  };
  if (!run_.isTbarLine()) {
    if (unit[fgridcount] > 0) charge(unit.copy, unit[fgridcount]);
    return;
  }
  for (const Row& panel : run_.subUnits) {
    if (panel[fgridcount] > 0) charge(panel, panel[fgridcount] / run_.unitCount());
  }
}

void OwnBook::addTempering(WorkingUnit& unit, const Row& prices) {
  Decimal share;
  if (run_.isTbarLine()) {
    for (const Row& panel : run_.subUnits) share += temperedShare(panel);
    // The sub-units' shares are averaged over the line: one fully tempered unit in three gives
    // 0.3333, which the breakdown shows as 0.33 while the price uses all four places.
    share = round(share / run_.unitCount(), 4);
  } else {
    share = temperedShare(unit.copy);
  }
  share = min(share, 1);
  if (share == 0) return;
  const Decimal price = prices[pricebook::fprtmpr];
  unit.show(fmt::format("Tempered Glass ( {} x {} )", price.text(2), share.text(2)), price * share);
  run_.price += price * share + unit.priceadjustment("fgltmprd1", price);
}

void OwnBook::addFins(WorkingUnit& unit) {
  const Size size = unit.netFrame();
  // The perimeter in whole feet: 36 by 60 gives 192 inches, or 16 feet, charged at 64.00.
  const Decimal feet = round((size.width + size.height) * 2 / 12, 0);
  const std::string measure = fmt::format("( {} x {} LF Main Frame )", kFinPerFoot.text(2), feet.text(0));
  // A flush fin ends the method, so a unit that has a J-channel too does not pay for both.
  if (isFlushFin(unit[fsflange])) return unit.charge("Flush Fin " + measure, feet * kFinPerFoot);
  if (unit[fjchannel]) unit.charge("J-Channel " + measure, feet * kFinPerFoot);
}

void OwnBook::addPreserve(WorkingUnit& unit) {
  // The cost is posted as zero rather than left alone, so that an amount from an earlier pricing
  // does not stay on the line.
  if (run_.header[fnopresv]) return run_.post(run_.line, fpresvcost, Decimal());
  const Size size = unit.netFrame();
  const Decimal squareFeet = roundToCents(size.width * size.height / 144);
  const Decimal net = roundToCents(squareFeet * edition_.preserve);
  const Decimal list = factor_.list(net);
  unit.charge(text(edition_.preserveRow, fmt::arg("sf", squareFeet.text(2)), fmt::arg("net", net.text(2)),
                   fmt::arg("list", list.text(2))),
              list);
  run_.post(run_.line, fpresvcost, net);
}

// Ventilator, plunge lock and breather prices are net and go through factor_; the fin and
// vent-stop prices are added as list.
void OwnBook::addModelAdders(WorkingUnit& unit, const std::optional<Row>& model) {
  if (!model) return;
  if (unit[fvntl]) {
    unit.charge(text(edition_.ventilatorRow, fmt::arg("net", edition_.ventilator.text(2))),
                factor_.exactList(edition_.ventilator));
  }
  if (unit[fplunglock]) {
    const Decimal price = (*model)[kxwin::fpllk.pamt];
    const Decimal amount = factor_.list(price) * unit[foperate];
    unit.charge(text(edition_.plungeLockRow, fmt::arg("price", price.text(2)),
                     fmt::arg("sashes", unit[foperate]), fmt::arg("amount", amount.text(2))),
                amount);
  }
  const std::string fin = unit[frfin];
  if (fin == "T" || fin == "S") {
    unit.charge(fin == "T" ? "Remove Nailing Fin" : "Remove Flush Fin", (*model)[kxwin::frfin.pamt]);
  }
  if (hasVentStop(unit[fvstop])) run_.price += (*model)[kxwin::fvstp.pamt];
  if (unit[fbreather]) {
    const Decimal price = (*model)[kxwin::fbtub.pamt];
    // Charged for each lite, and rounded only after the multiplication, so that the cents of one
    // tube are not rounded several times over.
    const Decimal amount = roundToCents(factor_.exactList(price) * unit[fglass]);
    // The price rises equally in both branches; the edition decides only whether a row is listed.
    if (edition_.showsBreatherRow) {
      unit.charge(text("Breather Tube ( {price} / {f4} )", fmt::arg("price", price.text(2))), amount);
    } else {
      run_.price += amount;
    }
  }
}

// No table, no script and a script without a result all give zero, so a lock that cannot be priced
// adds nothing and does not stop the line as a missing book row does.
Decimal OwnBook::lockScript(std::string_view vendor, std::string_view part, std::string_view result,
                            NamedValues inputs) const {
  if (!run_.session.hasTable(edition_.lockScripts)) return 0;
  const std::optional<CostScript> script =
      CostScript::find(run_.session.reference(edition_.lockScripts), vendor, part);
  return script ? script->amount(result, std::move(inputs)).value_or(0) : Decimal();
}

/// The locks have no rows of their own.
void OwnBook::addLockCharges(WorkingUnit& unit, const std::optional<Row>& model,
                             std::string_view pricingModel) {
  const bool tbar = run_.isTbarLine();
  // The width must exceed the limit: at exactly 35.5 the second lock is still charged.
  const auto isWideHung = [&](const Row& panel, const std::optional<Row>& panelModel) {
    return panelModel && isHungClass((*panelModel)[kxwin::fclass]) && panel[fhormfsize] > kWidestWithOneLock;
  };
  const auto chargeSecondLock = [&](const Row& panel, int sashes) {
    // The third character of the lock type tells the number of locks; only a 2 there is charged as
    // a second lock.
    if (isBlank(panel[flcktyp]) || panel[fglass] <= 1 || charAt(panel[flcktyp], 3) != '2') return;
    const Decimal net = lockScript(run_.session.settings()[kMakerVendorCode], "TWOLOCKS", "l2v");
    run_.price += factor_.list(net) * sashes;
  };
  if (!tbar && !isWideHung(unit.copy, model)) chargeSecondLock(unit.copy, unit[foperate]);
  // A wide hung window as the line's own unit frees all the sub-units from this charge; otherwise
  // each is judged by its own model and width.
  if (tbar && !isWideHung(unit.copy, model)) {
    for (const Row& panel : run_.subUnits) {
      if (isWideHung(panel, run_.findModel(panel[fmodelno]))) continue;
      // Three lites with two operating sashes count two, but a sub-unit whose sashes all operate
      // counts one.
      chargeSecondLock(panel, panel[foperate] < panel[fglass] ? panel[foperate] : 1);
    }
  }

  const char style = charAt(pricingModel, 2);
  const bool crank = style == '4' || style == '5';
  const auto chargeLockColour = [&](const Row& panel) {
    if (isBlank(panel[flckclr]) || panel[fglass] <= 1) return;
    // A lock type with 2 as its third character on two operating sashes makes four locks.
    const int locks = digitAt(trim(panel[flcktyp]), 3) * panel[foperate];
    const Decimal net =
        lockScript(kOwnBookDealer, "LOCKUPGRADE", "lav",
                   {{"lline", panel[fline]}, {"llcktyp", panel[flcktyp]}, {"llckclr", panel[flckclr]}});
    run_.price += factor_.list(net * locks);
  };
  // A T-bar line ends here, so its sub-units pay for lock colour whatever the style, and no handle
  // colour is charged.
  if (tbar) {
    for (const Row& panel : run_.subUnits) chargeLockColour(panel);
    return;
  }
  // Styles 4 and 5 pay for the colour of the handle instead of the lock's.
  if (!crank) return chargeLockColour(unit.copy);

  const std::string handle = trim(unit[fcaclr]);
  if (!model || handle.empty() || unit[fglass] <= 0 || sameAsOneOf(handle, {"WH", "AD", "CO"})) return;
  const Decimal price = (*model)[kxwin::fcacl.pamt];
  const int handles = digitAt(trim(unit[fcatyp]), 3) * unit[foperate];
  // The adjustment is added once, not per handle, and before the change to list: two handles at
  // 10.00 with an adjustment of 3.00 are 23.00 net, or 46.00 list at a factor of 0.50.
  run_.price += factor_.list(price * handles + unit.priceadjustment("fcaclr", price));
}

// Runs after priceUnit has priced the T-bar line as a whole. Option prices come from the
// sub-unit's own model, not from the pricing model, and go into the price without a row in the
// breakdown. A sub-unit of unknown model adds nothing.
void OwnBook::addSubUnitAdders(const Row& subUnit) {
  const std::optional<Row> model = run_.findModel(subUnit[fmodelno]);
  if (!model) return;
  if (subUnit[fvntl]) run_.price += factor_.list(kPanelVentilator);
  if (subUnit[fplunglock]) run_.price += factor_.list((*model)[kxwin::fpllk.pamt]) * subUnit[foperate];
  if (subUnit[frfin] == "T" || subUnit[frfin] == "S") run_.price += (*model)[kxwin::frfin.pamt];
  if (hasVentStop(subUnit[fvstop])) run_.price += (*model)[kxwin::fvstp.pamt];
  // The line's count of lites, not the unit's.
  if (subUnit[fbreather]) {
    run_.price += roundToCents(factor_.exactList((*model)[kxwin::fbtub.pamt]) * run_.line[fglass]);
  }
}

}  // namespace rvde::pricing
