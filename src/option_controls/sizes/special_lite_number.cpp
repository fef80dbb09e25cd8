/*
 * Lets the user pick which unit takes the special size, then checks the line's sizes again with
 * that choice.
 */
#include "option_controls/sizes/special_lite_number.h"

#include <algorithm>

#include "option_controls/line_workspace.h"
#include "option_controls/size_checks.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

ChoiceList unitNumbers(Prompt& list) {
  if (list.form().isBatched()) return {};
  const int units = list.line()[fnumunits];
  ChoiceList numbers;
  // Two units give 1 and 2; four units, like none, give only 1.
  for (int number = 1; number <= (units == 2 || units == 3 ? units : 1); ++number) {
    numbers.push_back({std::to_string(number), std::to_string(number)});
  }
  return numbers;
}

}  // namespace

// An unset number of 0 selects index 0, and 3 selects index 2.
const OptionControl lstfliteno{
    .field = fliteno,
    .target = Target::Line,
    .choices = unitNumbers,
    .logTitle = "Lite Number value",
    .consequences = [](Prompt& list) { checkLineSize(list.form()); },
    .then = Then::Reword,
    .show = [](Prompt& list) { list.selectAt(std::max(list.line()[fliteno], 1) - 1); },
};

}  // namespace rvde
