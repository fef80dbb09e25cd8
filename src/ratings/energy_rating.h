#pragma once

#include <functional>
#include <vector>

#include "platform/base/decimal.h"
#include "session/line_unit.h"

namespace rvde {

class OpenOrder;
class Session;

/// The values of one row of the rating table. All are 0 for glass that is not rated. They come back as one
/// value, not one for each field, since the program keeps no loose run-wide names.
struct EnergyRating {
  Decimal emissivity;

  /// U-value, solar heat gain and visible light: residential, which is the one shown, and non-residential.
  Decimal uValue;
  Decimal uValueNonResidential;
  Decimal solarHeatGain;
  Decimal solarHeatGainNonResidential;
  Decimal visibleLight;
  Decimal visibleLightNonResidential;

  Decimal condensationResistance;
  Decimal gap;
};

/// The rating of a line without sub-units, or of one sub-unit. A unit of two lites needs a row for each, and
/// gets the one with the lower U-value. Foam that is not rated counts as the next lesser fill.
EnergyRating rvshpla(const Session& session, const LineUnit& row);

/// Rates one unit, as `rvshpla` does.
using UnitRater = std::function<EnergyRating(const LineUnit& row)>;

/// Of each unit of a T-bar line, by `rvshpla` unless another rater is given. A line that still lacks its last
/// unit has none: a half-built line shows no rating, rather than that of whichever unit happened to come
/// last.
std::vector<EnergyRating> ratingsOfTBarUnits(const OpenOrder& order, const Row& line,
                                             const UnitRater& rate = {});

/// What a T-bar line of which no unit has a U-value is rated as. The printed order carries over the values
/// that its last unit's row held; the screen's option summary shows no rating at all.
enum class UnratedTBarLine { TakesLastUnit, IsZero };

/// A T-bar line is rated as its worst unit: the highest U-value, and of those the highest solar heat gain.
EnergyRating ratingOfTBarLine(const OpenOrder& order, const Row& line, UnratedTBarLine unrated);

}  // namespace rvde
