/*
 * Matches the series letter of a mulled line, the first character of its fmodelno, with the kxwin
 * models that may be its units. One table drives the list offered for a line and the other judges
 * a single chosen model; both test the model through ModelRange::holds. Only the offered list
 * takes the line's colour into account. Neither function changes the line or the model.
 */
#include "orders/mull_series.h"

#include <algorithm>

#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/session.h"

namespace rvde {
namespace {

enum class Units { None, Any };

/// The models that a series takes, by the first two characters of their numbers.
struct ModelRange {
  /// Empty for any.
  std::string_view first;
  // A set of characters, not a sequence: {"3", "45"} holds 3410 and 3510 but not 3310.
  std::string_view second;
  // None turns away a model with a non-zero fnumunits; Any leaves that count unchecked.
  Units ownUnits = Units::None;

  bool holds(const Row& model) const {
    const std::string number = model[kxwin::fmodelno];
    if (ownUnits == Units::None && model[kxwin::fnumunits] != 0) return false;
    return beginsWith(number, first) && occursIn(charsAt(number, 2, 1), second);
  }
};

struct OfferedRange {
  char series;
  ModelRange models;
};

constexpr OfferedRange kOffered[] = {
    {'R', {"3", "45", Units::Any}},
    {'A', {"4", "45"}},
    {'C', {"4", "012"}},
    {'W', {"6", "0123"}},
    {'N', {"3", "0123"}},
    {'O', {"1", "012"}},
    {'P', {"2", "012"}},
    {'B', {"3", "012"}},
    {'D', {"4", "367"}},
    {'S', {"", "8"}},
};

struct AcceptedRange {
  char series;
  ModelRange models;
  std::string_view message;
};

/// The first that applies decides. The N rule also applies to any model that has units of its own.
constexpr AcceptedRange kAccepted[] = {
    {'R', {"3", "45"}, "Valid Models for the RMULL are the 3000 Series \rAwnings and Casements."},
    {'A', {"4", "45"}, "Valid Models for the AMULL are the Quellmont Series \rAwnings and Casements."},
    {'C',
     {"4", "012"},
     "Valid Models for the CMULL are the Quellmont Series \rPictures, Sliders and Single Hungs."},
    {'S', {"", "8"}, "Valid Models for the SMULL are the Quellmont Series \rPatio Doors."},
    {'D', {"", "367"}, "Valid Models for the DMULL are the Quellmont Series \rDouble-Hung Framed Windows."},
    {'N',
     {"3", "0123", Units::Any},
     "Valid Models for the NMULL are the 3000 Series\r Pictures, Sliders and Single Hungs."},
    {'P',
     {"2", "012", Units::Any},
     "Valid Models for the PMULL are the Marrowdale Series\rPictures, Sliders and Single Hungs."},
};

char seriesOf(const Row& line) {
  return charAt(line[fmodelno], 1);
}

// Only the colour BC narrows the list: an N line then loses the models beginning 3310, a W line
// loses all of its models, and the other series keep theirs.
bool isMadeInColourOf(const Row& line, const Row& model) {
  if (line[fcolor] != "BC") return true;
  if (seriesOf(line) == 'N') return !beginsWith(model[kxwin::fmodelno], "3310");
  return seriesOf(line) != 'W';
}

}  // namespace

std::vector<Row> modelsOfferedForMull(Session& session, const Row& line) {
  const auto* range = std::ranges::find(kOffered, seriesOf(line), &OfferedRange::series);
  if (range == std::end(kOffered)) return {};
  return session.reference(kxwin::table)
      .rows(kxwin::FMODELNO)
      .where([&](const Row& model) { return range->models.holds(model) && isMadeInColourOf(line, model); })
      .toVector();
}

MullVerdict judgeMullUnit(const Row& line, const Row& model) {
  const auto* rule = std::ranges::find_if(kAccepted, [&](const AcceptedRange& range) {
    return range.series == seriesOf(line) || (range.series == 'N' && model[kxwin::fnumunits] > 0);
  });
  // A series without a rule, such as W, O or B, takes a model unjudged, unless the model's own
  // units bring in the N rule.
  if (rule == std::end(kAccepted)) return {};
  if (!rule->models.holds(model)) {
    return {.refusal = std::string(rule->message) +
                       "\r\rYou can press the [F2] key to display a list of available\r"
                       "models for this Mull Series\r"};
  }
  const std::string number = model[kxwin::fmodelno];
  // Asks for the rule's series, not the line's, so a W line whose model has units and passed the N
  // rule can count too. 3010A is such a shape by its fifth character; 3010 is not.
  return {.isBoughtInShape = rule->series == 'N' && beginsWith(number, "30") && number.size() > 4};
}

}  // namespace rvde
