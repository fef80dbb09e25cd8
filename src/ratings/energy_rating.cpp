/*
 * Finds the rating row for a unit's glass and narrows several candidates to one: for a unit from
 * its two lites, for a T-bar line from its units. The foam fills are tried from the unit's own
 * down to "F" until the rating table has a row for either lite. Zero values stand for no rating
 * throughout.
 */
#include "ratings/energy_rating.h"

#include <tuple>

#include "platform/base/text.h"
#include "ratings/rating_key.h"
#include "schema/glass_tables.h"
#include "schema/order_fields.h"
#include "session/open_order.h"

namespace rvde {
namespace {

EnergyRating ratingIn(const Row& row) {
  return {.emissivity = row[kxnfrc::femisivity],
          .uValue = row[kxnfrc::fuvalres],
          .uValueNonResidential = row[kxnfrc::fuvalnores],
          .solarHeatGain = row[kxnfrc::fshgres],
          .solarHeatGainNonResidential = row[kxnfrc::fshgnores],
          .visibleLight = row[kxnfrc::fvlres],
          .visibleLightNonResidential = row[kxnfrc::fvlnores],
          .condensationResistance = row[kxnfrc::fcondres],
          .gap = row[kxnfrc::fgap]};
}

/// Frame and sash, main frame only, none.
std::vector<std::string> foamFillsToTry(const std::string& foam) {
  if (foam == "F") return {"F"};
  if (contains(foam, "T")) return {foam, "M", "F"};
  return {foam, "F"};
}

std::optional<RatedLite> glazedLite(const Session& session, const Row& unit, Lite lite) {
  if (unit[fieldsOf(lite).squareInches] <= 0) return std::nullopt;
  return RatedLite(session, unit, lite);
}

// The lite is taken by non-const reference because building a key can change its glass type for
// the keys that follow.
std::optional<Row> findRating(const Session& session, std::optional<RatedLite>& lite, std::string_view foam) {
  if (!lite) return std::nullopt;
  return session.reference(kxnfrc::table).findBeginning(kxnfrc::MFRCMAIN, lite->key(foam));
}

// The fixed lite's row is needed in any case, the vent's only above one lite; otherwise the result
// is all zeros. On equal U-values the vent row is taken.
EnergyRating betterOf(int lites, const std::optional<Row>& fixed, const std::optional<Row>& vent) {
  if (lites < 1 || !fixed || (lites > 1 && !vent)) return {};
  return ratingIn(!vent || (*fixed)[kxnfrc::fuvalres] < (*vent)[kxnfrc::fuvalres] ? *fixed : *vent);
}

}  // namespace

EnergyRating rvshpla(const Session& session, const LineUnit& row) {
  const Row& unit = row.unit;
  std::optional<RatedLite> fixedLite = glazedLite(session, unit, Lite::Fixed);
  std::optional<RatedLite> ventLite = glazedLite(session, unit, Lite::Vent);
  for (const std::string& foam : foamFillsToTry(unit[ffoam])) {
    const std::optional<Row> fixed = findRating(session, fixedLite, foam);
    const std::optional<Row> vent = findRating(session, ventLite, foam);
    // The first fill with a row for either lite ends the search, even if betterOf then returns
    // zeros because the other lite has none.
    if (fixed || vent) return betterOf(unit[fglass], fixed, vent);
  }
  return {};
}

std::vector<EnergyRating> ratingsOfTBarUnits(const OpenOrder& order, const Row& line, const UnitRater& rate) {
  std::vector<EnergyRating> ratings;
  int lastUnit = 0;
  for (const Row& unit : order.unitsOf(line)) {
    ratings.push_back(rate ? rate({line, unit}) : rvshpla(order.session(), {line, unit}));
    // With 3 units due and only 1 and 2 stored, this ends as 2, and 2 < 3 empties the list.
    lastUnit = unit[funitno];
  }
  // Mends: the option summary of a T-bar line still short of its last unit would show the rating of
  // whichever unit happened to be read last, which need not be its worst.
  if (lastUnit < line[fnumunits]) ratings.clear();
  return ratings;
}

EnergyRating ratingOfTBarLine(const OpenOrder& order, const Row& line, UnratedTBarLine unrated) {
  const std::vector<EnergyRating> ratings = ratingsOfTBarUnits(order, line);
  EnergyRating worst;
  for (const EnergyRating& rating : ratings) {
    // Compared as a pair: 0.30 with gain 0.28 beats 0.30 with 0.25 but loses to 0.31 with 0.20.
    if (std::tie(rating.uValue, rating.solarHeatGain) > std::tie(worst.uValue, worst.solarHeatGain)) {
      worst = rating;
    }
  }
  // An empty list returns here, so back() has at least one unit to give.
  if (worst.uValue != 0 || ratings.empty()) return worst;
  return unrated == UnratedTBarLine::TakesLastUnit ? ratings.back() : EnergyRating{};
}

}  // namespace rvde
