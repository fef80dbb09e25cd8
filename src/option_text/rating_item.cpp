/*
 * Writes the energy rating as one item: `energyRating` picks which rating fits the row, and
 * `addRating` formats it or leaves it out.
 */
#include "option_text/rating_item.h"

#include <fmt/core.h>

#include "platform/base/number_text.h"

namespace rvde::option_text {

void energyRating(Description& text) {
  const bool tBar = text.line[ftbar];
  if (!tBar && text.isOneUnit()) {
    addRating(text, rvshpla(text.session, {text.line, text.unit}));
  } else if (tBar && !text.isOneUnit()) {
    addRating(text, ratingOfTBarLine(text.order, text.line, UnratedTBarLine::IsZero));
  }
}

void addRating(Description& text, const EnergyRating& rating) {
  // A zero U-value stands for no rating, so the solar and light figures are dropped with it.
  // Either of those alone may be zero and is then left out.
  if (rating.uValue == 0) return;
  const std::string_view comma = text.wraps() && !text.empty() ? ", " : "";
  const auto further = [&](std::string_view name, Decimal value) {
    return value == 0 ? "" : fmt::format("{}{}={}", comma, name, trimmedStr(value, 3, 2));
  };
  text.add(fmt::format("UV={}   {}   {}", trimmedStr(rating.uValue, 3, 2),
                       further("SHG", rating.solarHeatGain), further("VL", rating.visibleLight)));
}

}  // namespace rvde::option_text
