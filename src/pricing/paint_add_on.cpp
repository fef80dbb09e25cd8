/*
 * Works out what painting a unit's two sides adds at list, and writes the breakdown rows that
 * explain it. getpaintaddon finds the rates for each colour code, takes the usual or the preferred
 * one by the dealer's terms, and lets pricePaintedSide price each side and hold it to the model's
 * net minimum. A single setup fee and the handling come on top.
 */
#include "pricing/paint_add_on.h"

#include "platform/base/format.h"
#include "platform/base/number_text.h"
#include "pricing/option_codes.h"

namespace rvde::pricing {
namespace {

constexpr Decimal kSetupFee = 158.00;
constexpr Decimal kHandlingNet = 10.00;

struct SideRates {
  Decimal usual;
  Decimal preferred;
  bool setupFee = false;
};

struct PaintClass {
  SideRates exterior;
  SideRates interior;
};

constexpr PaintClass kPaintedLineal{{0.4356, 0.4356}, {0.5445, 0.5445, true}};
constexpr PaintClass kDarkPaint{{0.484, 0.374}, {0.605, 0.583, true}};
constexpr PaintClass kOtherPaint{{0.605, 0.583, true}, {0.605, 0.583, true}};
constexpr PaintClass kNoPaint{};

const PaintClass& classOf(std::string_view code) {
  if (isPaintedLineal(code)) return kPaintedLineal;
  if (sameAsOneOf(upper(code), {"BK", "MV", "BZ", "BC"})) return kDarkPaint;
  // These codes get zero rates, so pricePaintedSide returns before it writes a row or tests the
  // minimum.
  return sameAsOneOf(upper(code), {"", "NN", "NE", "NO", "--"}) ? kNoPaint : kOtherPaint;
}

Decimal minimumNetOf(std::string_view model) {
  const bool picture = charAt(model, 2) == '0' || charAt(model, 2) == '3' || beginsWith(model, "4410");
  return picture ? 65 : isDoorModel(model) ? 165 : 75;
}

Decimal priceHandling(WorkingUnit& unit) {
  if (unit[fcolor] == "BC" || unit.run.terms.noPaintHandling) return 0;
  const OnFactor factor = unit.factor();
  const Decimal list = factor.list(kHandlingNet);
  unit.show(fmt::format("Paint Handling Assessment ( {} Net / {})", kHandlingNet.text(2), factor.text()),
            list);
  return list;
}

}  // namespace

Decimal pricePaintedSide(WorkingUnit& unit, const PaintedSide& side, Decimal basePrice) {
  Decimal amount = roundToCents(basePrice * side.rate);
  if (amount <= 0) return 0;
  std::string text = fmt::format("Paint {} {} ( Book List Price {} x {} = {} )", side.side,
                                 unit.run.paintcolorlongname(side.colour), basePrice.text(2), side.rateText,
                                 trimmedStr(amount, 7, 2));

  const Decimal minimum = minimumNetOf(unit[fmodelno]);
  // The minimum is net but the amount is at list, so they are compared at net. For example, 400.00
  // x 0.4356 = 174.24, which at a factor of 0.4000 is about 69.70 net; under a minimum of 75 the
  // side is raised to 75 / 0.4000 = 187.50.
  if (side.minimumAt && side.minimumAt->net(amount) < minimum) {
    amount = side.minimumAt->list(minimum);
    text += fmt::format(" ( ${} net minimum applies )", minimum);
  }
  if (amount > 0) unit.show(std::move(text), amount);
  return amount;
}

Decimal getpaintaddon(WorkingUnit& unit, const Paint& paint, Decimal basePrice) {
  const Row& line = unit.run.line;
  const bool preferred = unit.run.terms.preferredPaint;
  std::optional<OnFactor> minimumAt;
  // Without a manual discount above 0 the line's own discount counts. The pseudo discount plays no
  // part here.
  if (!preferred) minimumAt.emplace(line[line[fdiscadj] > 0 ? fdiscadj : fdiscount]);

  const SideRates& outside = classOf(paint.exterior).exterior;
  const SideRates& inside = classOf(paint.interior).interior;
  const Decimal outsideRate = preferred ? outside.preferred : outside.usual;
  const Decimal insideRate = preferred ? inside.preferred : inside.usual;

  Decimal total = pricePaintedSide(
      unit, {"Exterior", paint.exterior, outsideRate, trimmedStr(outsideRate, 6, 4), minimumAt}, basePrice);
  total += pricePaintedSide(
      unit, {"Interior", paint.interior, insideRate, trimmedStr(insideRate, 3, 2), minimumAt}, basePrice);
  // Both sides share one fee. kDarkPaint asks for it only inside: with kNoPaint on the other side,
  // dark paint outside pays none and dark paint inside pays 158.00.
  if (outside.setupFee || inside.setupFee) {
    unit.show("Paint Setup Fee  =  " + kSetupFee.text(2), kSetupFee);
    total += kSetupFee;
  }
  return total + priceHandling(unit);
}

}  // namespace rvde::pricing
