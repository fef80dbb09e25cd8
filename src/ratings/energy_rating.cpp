#include "ratings/energy_rating.h"

#include <tuple>

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

EnergyRating rvshpla(const Session& session, const LineUnit&) {
  notBuilt(session.prompts(), "looking up an energy rating", Missing::BackgroundStep);
  return {};
}

EnergyRating ratingOfTBarLine(const OpenOrder& order, const Row& line) {
  EnergyRating worst;
  for (const Row& unit : order.unitsOf(line)) {
    const EnergyRating rating = rvshpla(order.session(), {line, unit});
    if (std::tie(rating.uValue, rating.solarHeatGain) > std::tie(worst.uValue, worst.solarHeatGain)) {
      worst = rating;
    }
  }
  return worst.uValue != 0 ? worst : EnergyRating{};
}

}  // namespace rvde
