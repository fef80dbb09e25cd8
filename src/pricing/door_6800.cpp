/*
 * Prices doors of the 6800 series from the tables and rates held here. The list price is first
 * sought as a fixed price by model, size and finish, and falls back on a rate by the square foot
 * where that gives none. The paint add-on is a separate call that reads the same size table,
 * because a door that fits it pays no paint by area. Both calls show their rows on the unit as
 * they go and return the sum to the caller.
 */
#include "pricing/door_6800.h"

#include "geometry/lites.h"
#include "geometry/size_notation.h"
#include "platform/base/format.h"
#include "pricing/coating_adders.h"
#include "pricing/option_codes.h"

namespace rvde::pricing {
namespace {

/// One size of door, unpainted in each vinyl and then painted.
struct FixedPrices {
  Decimal white, capstock, adobe, paintedOutside, paintedBothSides;
};

/// The first size that a door fits prices it.
constexpr struct {
  // Matched as the beginning of the unit's model number. A model may recur with a larger size, so
  // its smaller row must stay ahead: a white 6832 of 150 x 90 misses the 144 x 96 row and takes
  // 7307 from the 192 x 96 one.
  std::string_view model;
  Size largest;
  FixedPrices usual;

  /// For the stock configuration, whose glass is no stronger than this; empty where there is none.
  std::string_view strongestStockGlass;
  // Rows that leave this out are never priced from it, because their empty glass strength rules
  // the stock configuration out.
  FixedPrices stock;
} kFixedSizes[] = {
    {"6821", {72, 82}, {3380, 4403, 3474, 4167, 5068}, "31", {2754, 3776, 2848, 3541, 4712}},
    {"6832", {144, 96}, {5494, 7181, 5663, 6806, 7931}, "39", {4369, 6056, 4538, 5681, 6806}},
    {"6843", {144, 96}, {7307, 9551, 7531, 9052, 10549}},
    {"6832", {192, 96}, {7307, 9551, 7531, 9052, 10549}},
    {"6843", {240, 120}, {10960, 14327, 11297, 13578, 15823}},
};

constexpr struct {
  std::string_view models;
  Decimal adobe;
  Decimal otherColours;
} kSquareFootRates[] = {
    {"6821,6831,6842", 82.68, 79.50}, {"6832,", 114.40, 110.00}, {"6843", 161.20, 155.00}};

constexpr Decimal kCapstockPerSquareFoot = 31.00;
constexpr Decimal kTripleGlazePerSquareFoot = 25.00;
constexpr Decimal kMultiPointLockNet = 95.00;
constexpr Decimal kPaintPerSquareFoot = 25.00;
constexpr Decimal kEightFootDoorPaint = 1559.50;
constexpr Decimal kEightFootDoorFrame = 95.5;

bool fits(Size size, Size largest) {
  return size.width <= largest.width && size.height <= largest.height;
}

bool isStockConfiguration(const WorkingUnit& unit, std::string_view strongestGlass) {
  // Strengths are compared as text, which orders two-digit codes as numbers would: "30" is within
  // "31".
  return !strongestGlass.empty() && strengthOf(unit.copy, Lite::Fixed) <= strongestGlass &&
         unit[fglassty1] == "CL" && !codeIn(unit[flowe], "31N,340N,452N") &&
         sameAsOneOf(unit[fglovride1], {"", "N"}) && unit[fargon] && !unit[fbreather] &&
         unit[fglspacer] == "SS" && sameAsOneOf(unit[fgrid], {"", "N"}) &&
         sameAsOneOf(unit[fblind], {"", "F"});
}

/// Paint on the inside alone has no price of its own.
std::optional<Decimal> priceInFinish(const WorkingUnit& unit, const FixedPrices& prices) {
  // Each finish is two characters of `faccy`, the outside at 1 and the inside at 3. The listed
  // codes and blanks leave that side unpainted.
  const auto painted = [&](int position) {
    return !occursInAnyCase(charsAt(unit[faccy], position, 2), "NN,NO,--,  ");
  };
  const std::string colour = trim(unit[fcolor]);
  if (painted(1)) {
    // A door painted outside has a fixed price in AD and WH only. Another colour gives nothing,
    // which sends getlistprice6800 on to the square foot rate.
    if (!codeIn(colour, "AD,WH")) return {};
    return painted(3) ? prices.paintedBothSides : prices.paintedOutside;
  }
  if (colour == "WH") return prices.white;
  if (colour == "BC") return prices.capstock;
  if (colour == "AD") return prices.adobe;
  return {};
}

std::optional<Decimal> fixedPrice(const WorkingUnit& unit, Size entered) {
  for (const auto& size : kFixedSizes) {
    if (!beginsWith(unit[fmodelno], size.model) || !fits(entered, size.largest)) continue;
    // The first row that fits settles the matter, even if the finish has no price there; a larger
    // row is not tried.
    return priceInFinish(unit,
                         isStockConfiguration(unit, size.strongestStockGlass) ? size.stock : size.usual);
  }
  return {};
}

std::optional<Decimal> squareFootRate(const WorkingUnit& unit) {
  const std::string colour = trim(unit[fcolor]);
  const bool adobe = colour == "AD" || occursIn(colour, "BA,bA,mA");
  for (const auto& rates : kSquareFootRates) {
    if (codeIn(unit[fmodelno], rates.models)) return adobe ? rates.adobe : rates.otherColours;
  }
  return {};
}

Decimal priceBySquareFoot(WorkingUnit& unit, Decimal area, Decimal baseRate) {
  Decimal total;
  const auto add = [&](std::string_view label, Decimal rate) {
    // Each row is rounded before it is added, so the total agrees with the amounts shown. A white
    // 6843 of 250 x 120 is 208.3333 SF, and at 155.00 its base row is 32291.66.
    const Decimal amount = roundToCents(rate * area);
    unit.show(fmt::format("{} List  ( {} SF  x {} )", label, area.text(4), rate.text(2)), amount);
    total += amount;
  };
  add("Base", baseRate);
  if (beginsWith(trim(unit[fcolor]), "BC")) add("BC Capstock", kCapstockPerSquareFoot);
  if (unit[fig_lites] == 3) add("Triple Glaze IGU", kTripleGlazePerSquareFoot);
  if (unit[flock]) {
    // The lock is a net price, so the stated discount turns it into a list price. A negative
    // discount counts as 0.
    const OnFactor factor(max(unit.run.statedDiscount(), 0));
    const Decimal list = factor.list(kMultiPointLockNet);
    unit.show(
        fmt::format("Multi 4 Point Lock  ( {} / {} )", kMultiPointLockNet.text(4), factor.value().text(2)),
        list);
    total += list;
  }
  return total + comn31addon(unit);
}

}  // namespace

Decimal getlistprice6800(WorkingUnit& unit) {
  const Size entered{round(kes1a(unit[fhorsize]), 4), round(kes1a(unit[fversize]), 4)};
  const std::optional<Decimal> fixed = fixedPrice(unit, entered);
  // The rate counts only when no fixed price was found. With neither, a row of 0 is shown and 0 is
  // returned.
  if (const std::optional<Decimal> rate = squareFootRate(unit); rate && !fixed) {
    return priceBySquareFoot(unit, round(entered.width * entered.height / kSquareInchesInFoot, 4), *rate);
  }
  unit.show("Selected Model 6800 Series List Price", fixed.value_or(0));
  return fixed.value_or(0);
}

Decimal getpaintaddon6800(WorkingUnit& unit, const Paint& paint) {
  // The net frame decides here, whereas the list price goes by the entered size.
  const Size frame = unit.netFrame();
  for (const auto& size : kFixedSizes) {
    if (beginsWith(unit[fmodelno], size.model) && fits(frame, size.largest)) return 0;
  }

  // A 6821 of exactly this size is beyond its row in the table and pays a flat price for each
  // side. By area it would be 95.5 x 95.5 x 25 / 144 = 1583.38 instead of 1559.50.
  const bool eightFootDoor = trim(unit[fmodelno]) == "6821" && frame.width == kEightFootDoorFrame &&
                             frame.height == kEightFootDoorFrame;
  const Decimal area = frame.width * frame.height;
  const Decimal each =
      eightFootDoor ? kEightFootDoorPaint : roundToCents(area * kPaintPerSquareFoot / kSquareInchesInFoot);
  const std::string arithmetic =
      eightFootDoor
          ? each.text(2)
          : fmt::format("{} SF  x {}", (area / kSquareInchesInFoot).text(4), kPaintPerSquareFoot.text(2));

  Decimal total;
  const auto add = [&](std::string_view side, std::string_view colour, std::string_view ending) {
    // A side without a colour costs nothing, and two painted sides cost twice `each`.
    if (isBlank(colour)) return;
    unit.show(
        fmt::format("Paint {} {} ( {}{}", side, unit.run.paintcolorlongname(colour), arithmetic, ending),
        each);
    total += each;
  };
  if (paint.onExterior) add("Exterior", paint.exterior, " )");
  if (paint.onInterior) add("Interior", paint.interior, "  )");
  return total;
}

}  // namespace rvde::pricing
