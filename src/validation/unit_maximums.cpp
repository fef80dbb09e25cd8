/*
 * Finds the first unit of a line that is over its limits, changes sizes in the way its kind of
 * line calls for, prices the line again and tells the user. The three enforce functions share
 * firstOversizeUnit, priceAgain and tellOf, and differ in what they cut or set to zero. Sizes are
 * written before the line is priced, so that the price matches them. The limits travel inside
 * OversizeUnit, so the message can still name them once the sizes have changed.
 */
#include "validation/unit_maximums.h"

#include <fmt/core.h>

#include "geometry/split_axis.h"
#include "platform/base/text.h"
#include "pricing/line_price.h"
#include "schema/order_fields.h"
#include "session/line_unit.h"
#include "session/one_time_alerts.h"
#include "session/open_order.h"
#include "validation/size_check.h"
#include "validation/size_write_back.h"

namespace rvde {
namespace {

// tooWide and tooHigh are set when the unit is found and are not worked out again, so they still
// tell what was over after the cut. Both are false for a unit over its area alone.
struct OversizeUnit {
  Row row;
  MaximumSizes maximums;
  bool tooWide;
  bool tooHigh;
};

/// The units' sizes as they end are held to the limits looked up when the units were measured, in unit
/// order: the square-foot cap counts only for a unit that had more than that then.
std::optional<OversizeUnit> firstOversizeUnit(const OpenOrder& order, const Row& line,
                                              const std::vector<MaximumSizes>& measured) {
  std::size_t index = 0;
  for (const Row& unit : order.unitsOf(line)) {
    // A unit without measured limits ends the search, as there is nothing to hold it to.
    if (index == measured.size()) break;
    const MaximumSizes& maximums = measured[index++];
    const FrameSize size = netSizeOf(unit);
    if (!maximums.areExceededBy(size)) continue;
    return OversizeUnit{unit, maximums, size.width > maximums.wide.width, size.height > maximums.wide.height};
  }
  return std::nullopt;
}

// One entry for each unit, in the order of unitsOf, because firstOversizeUnit pairs the two lists
// by position.
std::vector<MaximumSizes> maximumsAtTheirSizes(const OpenOrder& order, const Row& line) {
  std::vector<MaximumSizes> maximums;
  for (const Row& unit : order.unitsOf(line)) maximums.push_back(completemaximumcheck(order, {line, unit}));
  return maximums;
}

// Only a measure that is over changes: with limits of 48 by 60, a unit of 50 by 40 becomes 48 by
// 40. A unit over its area alone keeps its size but is still marked "C".
void cutDown(const OpenOrder& order, OversizeUnit& unit) {
  unit.row.set(fbasecal, "C");
  if (unit.tooWide || unit.tooHigh) order.alerts().armSizeAlerts();
  if (unit.tooWide) setNetAndEntered(unit.row, fhormfsize, fhorsize, unit.maximums.wide.width);
  if (unit.tooHigh) setNetAndEntered(unit.row, fvermfsize, fversize, unit.maximums.wide.height);
}

void zeroUnits(const OpenOrder& order, const Row& line) {
  for (Row& unit : order.unitsOf(line)) writeZeroSize(order, unit);
}

void priceAgain(const OpenOrder& order, Row& line, const SizeCheckScreen& screen) {
  comcalcprice(order, line);
  screen.showPrice();
}

// The remedy runs straight on into the closing sentence, so it has to bring its own space or
// paragraph break at the end.
void tellOf(const OpenOrder& order, const OversizeUnit& unit, std::string_view limit,
            std::string_view remedy = "") {
  tellOfMaximum(order, fmt::format("Unit #{} ( Model {} ) window size is not within the current window {} "
                                   "manufacturing requirements of:{}{}If you continue to receive this error "
                                   "then your overall net width and/or height is not within manufacturing "
                                   "requirements.\r\r",
                                   unit.row[funitno], trim(unit.row[fmodelno]), limit,
                                   limitsParagraph(unit.maximums), remedy));
}

/// Empty for a unit that is over its area alone, and so was not cut.
std::string cutParagraph(const OversizeUnit& unit) {
  std::vector<std::string> measures;
  std::vector<std::string> sizes;
  if (unit.tooWide) {
    measures.push_back("width");
    sizes.push_back(decimalInches(unit.maximums.wide.width));
  }
  if (unit.tooHigh) {
    measures.push_back("height");
    sizes.push_back(decimalInches(unit.maximums.wide.height));
  }
  if (measures.empty()) return "";
  return fmt::format(
      "This units {} has been changed to {} to keep it within the required size restrictions. \r\r",
      join(measures, " & "), join(sizes, " x "));
}

}  // namespace

// These price the line as from its own page, wherever the check was started: a cut changes the sizes of the
// line's units, so the line takes its standard-size mark anew from them.
bool enforceMulledMaximums(const OpenOrder& order, Row& line, const std::vector<MaximumSizes>& measured,
                           const SizeCheckScreen& screen) {
  std::optional<OversizeUnit> unit = firstOversizeUnit(order, line, measured);
  if (!unit) return false;

  const auto tell = [&] { tellOf(order, *unit, "width/height maximum"); };
  cutDown(order, *unit);
  priceAgain(order, line, screen);
  tell();
  // The flags date from before the cut, so a unit that was too wide or too high goes on to zero
  // although it has just been cut to its limit.
  if (!unit->tooWide && !unit->tooHigh) return true;

  writeZeroSize(order, line);
  zeroUnits(order, line);
  screen.showZeroSize();
  tell();
  priceAgain(order, line, screen);
  return true;
}

bool enforceTbarMaximums(const OpenOrder& order, Row& line, const std::vector<MaximumSizes>& measured,
                         const SizeCheckScreen& screen) {
  std::optional<OversizeUnit> unit = firstOversizeUnit(order, line, measured);
  if (!unit) return false;

  cutDown(order, *unit);
  priceAgain(order, line, screen);
  tellOf(order, *unit, "maximum width/height", cutParagraph(*unit));
  return true;
}

bool enforceTransomMaximums(const OpenOrder& order, Row& line, const SizeCheckScreen& screen) {
  // The limits are looked up before the units are zeroed, and the unit found keeps its own copy of
  // them for the message.
  const std::optional<OversizeUnit> unit = firstOversizeUnit(order, line, maximumsAtTheirSizes(order, line));
  if (!unit) return false;

  zeroUnits(order, line);
  priceAgain(order, line, screen);
  tellOf(order, *unit, "maximum width/height",
         "All unit sizes will be replaced with zero. Please press the TAB key through the width and height "
         "text boxes to force a recalculation. ");
  return true;
}

}  // namespace rvde
