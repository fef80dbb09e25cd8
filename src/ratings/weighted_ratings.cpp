#include "ratings/weighted_ratings.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/text.h"
#include "platform/tables/row_state.h"
#include "ratings/energy_rating.h"
#include "ratings/rated_units.h"
#include "schema/order_fields.h"
#include "session/open_order.h"
#include "session/order_state.h"

namespace rvde {
namespace {

constexpr std::string_view kRatedProductLines = "TEVR2,TEVR4,QARN1,QARN3,QARN5 QARN6";

/// What a unit's rows held, without a copy. A sub-unit's rating may read its line too, so the line's bytes
/// are part of it; a line's own key has none.
struct RowBytes {
  std::string_view line;
  std::string_view unit;
  bool subUnit = false;

  static RowBytes of(const LineUnit& rows) {
    if (!rows.isSubUnit()) return {.unit = rows.unit.state().bytes};
    return {.line = rows.line.state().bytes, .unit = rows.unit.state().bytes, .subUnit = true};
  }
  bool operator==(const RowBytes&) const = default;
};

/// The same bytes kept.
struct KeptBytes {
  explicit KeptBytes(const RowBytes& bytes) : line(bytes.line), unit(bytes.unit), subUnit(bytes.subUnit) {}

  std::string line;
  std::string unit;
  bool subUnit;

  RowBytes view() const { return {line, unit, subUnit}; }
};

/// Looks the rows up by their bytes as they lie, so that only a unit seen for the first time is copied.
struct HashOfBytes {
  using is_transparent = void;
  size_t operator()(const RowBytes& bytes) const {
    const std::hash<std::string_view> hash;
    const size_t line = bytes.subUnit ? hash(bytes.line) : 0;
    return (line * 31 + hash(bytes.unit)) ^ static_cast<size_t>(bytes.subUnit);
  }
  size_t operator()(const KeptBytes& bytes) const { return (*this)(bytes.view()); }
};

struct SameBytes {
  using is_transparent = void;
  static RowBytes viewOf(const RowBytes& bytes) { return bytes; }
  static RowBytes viewOf(const KeptBytes& bytes) { return bytes.view(); }
  bool operator()(const auto& one, const auto& other) const { return viewOf(one) == viewOf(other); }
};

/// What is remembered of a unit's rows: its rating once looked up, and its piece as a document lists it,
/// whose area is the frame's and whose rating is not filled in.
struct Remembered {
  std::optional<EnergyRating> rating;
  std::optional<RatedUnit> piece;
};

/// The ratings and pieces of the order's units, by what their rows held. The averages are worked out after
/// every change of any line, and a unit's rating follows from its rows and the rating tables alone, which
/// stay as they are while an order is open; so only a unit whose rows changed is looked up again.
struct RatingsByRow {
  std::unordered_map<KeptBytes, Remembered, HashOfBytes, SameBytes> known;
};

/// Several thousand rows of a long order, changed many times over.
constexpr size_t kMostRemembered = 20'000;

/// Valid until the next call.
Remembered& rememberedOf(const OpenOrder& order, const LineUnit& rows) {
  auto& known = order.group<RatingsByRow>().known;
  const RowBytes bytes = RowBytes::of(rows);
  if (const auto found = known.find(bytes); found != known.end()) return found->second;
  if (known.size() >= kMostRemembered) known.clear();
  return known.try_emplace(KeptBytes(bytes)).first->second;
}

EnergyRating ratingOf(const OpenOrder& order, const LineUnit& rows) {
  Remembered& remembered = rememberedOf(order, rows);
  if (!remembered.rating) remembered.rating = rvshpla(order.session(), rows);
  return *remembered.rating;
}

/// Not the choice that a document prints for the line. Here the unit with the lowest solar heat gain gives
/// the U-value, and of the units with that U-value the one with the highest gain counts.
EnergyRating weighedRatingOfTBarLine(const OpenOrder& order, const Row& line) {
  const std::vector<EnergyRating> ratings =
      ratingsOfTBarUnits(order, line, [&order](const LineUnit& rows) { return ratingOf(order, rows); });
  if (ratings.empty()) return {};

  EnergyRating chosen = *std::ranges::min_element(ratings, {}, &EnergyRating::solarHeatGain);
  if (chosen.uValue == 0) return ratings.back();
  for (const EnergyRating& rating : ratings) {
    if (rating.uValue == chosen.uValue && rating.solarHeatGain > chosen.solarHeatGain) chosen = rating;
  }
  return chosen;
}

RatedUnit pieceOf(const LineUnit& rows) {
  const Decimal width = rows.unit[fhormfsize];
  const Decimal height = rows.unit[fvermfsize];
  const std::string model = trim(rows.line[fmodelno]);
  return {.itemNumber = rows.line[fitemno],
          .model = rows.isSubUnit() ? model + " - " + trim(rows.unit[fmodelno]) : model,
          .location = rows.line[flocation],
          .size = width.text(4) + "  x  " + height.text(4),
          .area = width * height};
}

/// Rates the rows, unless they are a T-bar line whose rating is given, and adds as many pieces as it holds.
void addPieces(std::vector<RatedUnit>& pieces, const OpenOrder& order, const LineUnit& rows,
               const std::optional<EnergyRating>& given = std::nullopt) {
  Remembered& remembered = rememberedOf(order, rows);
  if (!remembered.piece) remembered.piece = pieceOf(rows);
  if (!given && !remembered.rating) remembered.rating = rvshpla(order.session(), rows);
  const EnergyRating& rating = given ? *given : *remembered.rating;
  RatedUnit piece = *remembered.piece;
  if (rating.uValue == 0) piece.area = 0;
  piece.uValue = rating.uValue;
  piece.solarHeatGain = rating.solarHeatGain;
  piece.visibleTransmittance = rating.visibleLight;
  pieces.insert(pieces.end(), std::max(rows.line[fqty], 0), piece);
}

void addLine(std::vector<RatedUnit>& pieces, const OpenOrder& order, const Row& line) {
  const bool hasUnits = line[fnumunits] > 0;
  if (line[ftbar]) {
    if (hasUnits) addPieces(pieces, order, line, weighedRatingOfTBarLine(order, line));
  } else if (!hasUnits) {
    addPieces(pieces, order, line);
  } else {
    for (const Row& unit : order.unitsOf(line)) {
      addPieces(pieces, order, {line, unit});
    }
  }
}

/// Divides once, at the end, so that an average that lies on a half rounds as it should.
Decimal averageOf(const std::vector<RatedUnit>& pieces, Decimal RatedUnit::*rating, Decimal totalArea) {
  Decimal sum;
  for (const RatedUnit& piece : pieces) sum += piece.*rating * max(piece.area, 0);
  return totalArea > 0 ? round(sum / totalArea, 3) : 0;
}

}  // namespace

void weightednfrc(const OpenOrder& order) {
  // Mends: were the ratings left as they stood while a screen accessory is in hand, a window deleted just
  // before would stay in the order's averages; a delete can leave such an accessory in hand.
  std::vector<RatedUnit> pieces;
  // As many as last time, most often.
  pieces.reserve(order.group<RatedUnits>().gweightednfrc.size());
  // The detail report lists the pieces as the lines were stored, whatever their item numbers.
  for (const Row& line : order.tables().linesAsStoredOf(order.header())) {
    if (occursInAnyCase(trim(line[fline]), kRatedProductLines)) addLine(pieces, order, line);
  }

  Decimal totalArea;
  for (const RatedUnit& piece : pieces) totalArea += piece.area;
  for (RatedUnit& piece : pieces) piece.share = piece.area > 0 && totalArea > 0 ? piece.area / totalArea : 0;

  OrderState& state = order.state();
  state.guvalweightedave = averageOf(pieces, &RatedUnit::uValue, totalArea);
  state.gshgweightedave = averageOf(pieces, &RatedUnit::solarHeatGain, totalArea);
  state.gvlweightedave = averageOf(pieces, &RatedUnit::visibleTransmittance, totalArea);
  order.group<RatedUnits>().gweightednfrc = std::move(pieces);
}

}  // namespace rvde
