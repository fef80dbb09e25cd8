#include "packages/series_conversion.h"

#include "geometry/glass_sizes.h"
#include "geometry/sash_sizes.h"
#include "geometry/screen_sizes.h"
#include "geometry/size_chain.h"
#include "platform/base/text.h"
#include "pricing/line_price.h"
#include "schema/finish_codes.h"
#include "schema/kxwin.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "session/open_order.h"
#include "session/order_state.h"
#include "session/plant_side.h"

namespace rvde {
namespace {

/// Which way a line goes, by the first character of its model.
enum class Direction { FromTwoThousand, ToThousand, ToThreeThousand, None };

Direction directionOf(std::string_view model) {
  switch (charAt(model, 1)) {
    case '2':
    case 'P':
      return Direction::FromTwoThousand;
    case '3':
    case 'N':
      return Direction::ToThousand;
    case '1':
    case 'O':
      return Direction::ToThreeThousand;
    default:
      return Direction::None;
  }
}

std::string thousandOf(const std::string& model) {
  return charAt(model, 2) == '3' ? "10" + restFrom(model, 3) : "1" + restFrom(model, 2);
}

/// What a unit of a line going that way becomes, whatever series the unit itself is of.
std::string unitCounterpart(const std::string& model, Direction direction) {
  return direction == Direction::ToThousand ? thousandOf(model) : "3" + restFrom(model, 2);
}

/// The figure that a unit's model begins with before it is converted, and after.
char unitSeriesBefore(Direction direction) {
  if (direction == Direction::FromTwoThousand) return '2';
  return direction == Direction::ToThousand ? '3' : '1';
}

char unitSeriesAfter(Direction direction) {
  return direction == Direction::ToThousand ? '1' : '3';
}

/// How a whole-order conversion went.
struct Outcome {
  bool allConverted = true;
  bool missingUnit = false;
};

class Conversion {
 public:
  Conversion(const OpenOrder& order, Outcome& outcome) : order_(order), outcome_(outcome) {}

  void ConvertModel(Row& line) {
    if (line[fnumunits] > 0) {
      convertMull(line);
    } else {
      convertSingle(line);
    }
  }

 private:
  std::optional<Row> modelOf(std::string_view number) const {
    return order_.session().reference(kxwin::table).find(kxwin::FMODELNO, number);
  }

  /// Each series has fins and trim of its own, which do not go over.
  static void resetOptions(Row& row, Direction direction) {
    if (direction == Direction::FromTwoThousand || direction == Direction::None) return;
    const bool towardsThousand = direction == Direction::ToThousand;
    const std::string flange = upper(trim(row[fsflange]));
    const bool fitsOther = towardsThousand ? flange != "K" && !row[fkframe]
                                           : !sameAsOneOf(flange, {"S", "Y"}) && !row[fjchannel];
    if (!fitsOther) {
      row.set(fsflange, "F");
      row.set(fkframe, false);
      row.set(fjchannel, false);
    }
    const std::string accessory = FinishCodes::of(row).accessory;
    if (!accessory.empty() && !sameTextAnyCase(accessory, "NONE")) setAccessory(row, "NONE");
  }

  /// The model's own build: product line, kind, lites, sashes, orientation and operating sashes.
  static void ValidateWinSettings(Row& row, const Row& model) {
    row.set(fline, model[kxwin::fline]);
    row.set(fwindows, model[kxwin::fwindows]);
    row.set(fglass, model[kxwin::fglass]);
    row.set(fsashes, model[kxwin::fsashes]);
    row.set(forientn, model[kxwin::forientn]);
    row.set(foperate, model[kxwin::foperate]);
  }

  void resize(LineUnit rows) const {
    comsashsizes(order_.session(), rows);
    comglassizes(order_.session(), rows);
    comcalcscreen(order_.session(), rows);
  }

  /// The dealer whose orders are converted as a matter of course keeps the prices it was quoted.
  void reprice(const Row& line) const {
    if (sameAsOneOf(upper(trim(order_.dealerNumber())), {"ASHMEDOW", "ASHMEDOW2"})) return;
    comcalcprice(order_, line, {.quiet = true});
  }

  void convertSingle(Row& line) {
    const std::string model = trim(line[fmodelno]);
    const std::string converted = seriesCounterpartOf(line);
    const std::optional<Row> win = converted.empty() ? std::nullopt : modelOf(converted);
    if (!win) {
      outcome_.allConverted = false;
      return;
    }
    line.set(fmodelno, converted);
    resetOptions(line, directionOf(model));
    ValidateWinSettings(line, *win);
    resize(line);
    reprice(line);
  }

  void convertUnit(Row& unit, Direction direction) {
    const std::string model = trim(unit[fmodelno]);
    if (direction == Direction::ToThousand) resetOptions(unit, direction);
    if (!modelOf(unitCounterpart(model, direction))) {
      outcome_.missingUnit = true;
      return;
    }
    if (charAt(model, 1) != unitSeriesBefore(direction)) {
      outcome_.allConverted = false;
      return;
    }
    unit.set(fmodelno, unitCounterpart(model, direction));
    if (direction == Direction::ToThreeThousand) resetOptions(unit, direction);
  }

  void resizeUnits(Row& line, Direction direction) {
    for (Row& unit : order_.unitsOf(line)) {
      if (charAt(unit[fmodelno], 1) != unitSeriesAfter(direction)) {
        outcome_.allConverted = false;
        continue;
      }
      if (const std::optional<Row> win = modelOf(unit[fmodelno])) ValidateWinSettings(unit, *win);
      resize({line, unit});
    }
  }

  void convertMull(Row& line) {
    const std::string model = trim(line[fmodelno]);
    const Direction direction = directionOf(model);
    const std::string converted = seriesCounterpart(model, true);
    if (!converted.empty() && modelOf(converted)) {
      line.set(fmodelno, converted);
      resetOptions(line, direction);
      for (Row& unit : order_.unitsOf(line)) convertUnit(unit, direction);
    } else {
      outcome_.allConverted = false;
      if (direction != Direction::FromTwoThousand) return;
    }
    if (const std::optional<Row> win = modelOf(line[fmodelno])) ValidateWinSettings(line, *win);
    splitLineByModel(order_.tables(), line);
    resizeUnits(line, direction);
    reprice(line);
  }

  const OpenOrder& order_;
  Outcome& outcome_;
};

/// Doors, specials and the product lines made in one series only stay as they are. The codes are compared
/// blind to case, and a product line that is a piece of a listed one, such as "IG", stays as well.
bool isConvertedWithOrder(const Row& line) {
  return !beginsWithOneOf(upper(line[fmodelno]), {"38", "SM"}) &&
         !codeIn(line[fline], "ADDM,MISC,ACCY,GRDN,IGU,TEVR2,TEVR4,QARN6");
}

std::string outcomeText(const Outcome& outcome) {
  // "coverted" and "it's accuracy" as the plants have always read them.
  if (outcome.missingUnit)
    return "One or more Mulled Sub-Units could not be coverted. Please double check all Mulled units.";
  if (!outcome.allConverted)
    return "Some items could not be converted. Please double check each line item to verify it's accuracy.";
  return "All items were successfully converted.";
}

}  // namespace

std::string seriesCounterpart(std::string_view model, bool isMulledLine) {
  const std::string number = trim(model);
  const std::string rest = restFrom(number, 2);
  switch (charAt(number, 1)) {
    case '1':
    case '2':
      return "3" + rest;
    case 'O':
    case 'P':
      return (isMulledLine ? "N" : "3") + rest;
    case '3':
      return thousandOf(number);
    case 'N':
      return isMulledLine ? "O" + rest : thousandOf(number);
    default:
      return "";
  }
}

std::string seriesCounterpartOf(const Row& line) {
  // A combination whose units are not built yet is converted as a line without units; a model the table
  // lacks leaves it as it was.
  return seriesCounterpart(line[fmodelno], line[fnumunits] > 0);
}

void convertashmeadowto3000(const OpenOrder& order, Row& line) {
  Outcome ignored;
  Conversion(order, ignored).ConvertModel(line);
}

void convertashmeadowto3000(const OpenOrder& order) {
  Outcome outcome;
  Conversion conversion(order, outcome);
  for (Row& line : order.lines()) {
    if (isConvertedWithOrder(line)) conversion.ConvertModel(line);
  }
  order.session().prompts().tell("Model Conversion", outcomeText(outcome), Icon::None);
}

// One message for every refusal of a batched order, with the information icon that the list's keys show.
bool refusesConversion(const OpenOrder& order) {
  if (!isAtPlant(order) || !order.state().gsomearebatched) return false;
  order.session().prompts().tell(
      "Series Conversion",
      "This order has been batched in whole or in part. Series conversion cannot be completed.");
  return true;
}

}  // namespace rvde
