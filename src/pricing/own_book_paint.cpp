// Paint in the dealer's own book: a share of the unit's book price for each side, at least a net minimum,
// and a setup fee for a custom colour.

#include "platform/base/text.h"
#include "pricing/own_book.h"

namespace rvde::pricing {
namespace {

constexpr std::string_view kCustomColours = "CR AM CL GR SL MV TA MB DB OL FG GN RD ??";

bool isCustomColour(std::string_view code) {
  return codeIn(code, kCustomColours);
}

/// The least net price of one painted side: less for pictures, more for patio doors.
Decimal netMinimumOf(std::string_view model) {
  const char style = charAt(model, 2);
  if (style == '0' || style == '3' || beginsWith(model, "4410")) return 65.00;
  return style == '8' ? 165.00 : 75.00;
}

}  // namespace

Decimal OwnBook::paintAddOn(WorkingUnit& unit, std::string_view exterior, std::string_view interior,
                            Decimal base, std::string_view pricingModel) {
  Decimal fee;
  Decimal outside;
  if (!isBlank(exterior)) {
    Decimal rate;
    if (exterior == "BZ") rate = edition_.bronzeExterior;
    if (exterior == "BK") rate = edition_.blackExterior;
    if (isCustomColour(exterior)) {
      rate = edition_.customExterior;
      fee = edition_.paintSetupFee;
    }
    outside = paintSide(unit, "Exterior", exterior, rate, base, pricingModel);
  }
  Decimal inside;
  if (!isBlank(interior)) {
    const bool custom = isCustomColour(interior);
    const Decimal rate = custom || interior == "BZ" || interior == "BK" ? edition_.interior : Decimal();
    if (custom && fee == 0) fee = edition_.paintSetupFee;
    inside = paintSide(unit, "Interior", interior, rate, base, pricingModel);
  }
  if (fee > 0) unit.show("Paint Setup Fee  =  " + fee.text(2), fee);
  return outside + inside + fee;
}

Decimal OwnBook::paintSide(WorkingUnit& unit, std::string_view side, std::string_view code, Decimal rate,
                           Decimal base, std::string_view pricingModel) {
  const Decimal share = roundToCents(base * rate);
  if (share <= 0) return 0;
  std::string text = fmt::format("Paint {} {} ( Book List Price {} x {} = {} )", side,
                                 run_.paintcolorlongname(code), base.text(2), shortTwo(rate), share.text(2));
  const Decimal minimum = netMinimumOf(pricingModel);
  Decimal amount = share;
  if (roundToCents(share * factor_.value()) < minimum) {
    amount = factor_.list(minimum);
    text += fmt::format(" ( ${} net minimum applies )", minimum.text(0));
  }
  unit.show(std::move(text), amount);
  return amount;
}

}  // namespace rvde::pricing
