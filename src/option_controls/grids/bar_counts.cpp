/*
 * Edits how many grid bars run each way, for a user who counts either bars or the boxes between
 * them. The row holds bars in both cases, so the conversion happens on the way to the spinner and
 * back. An update stores the count, shows it again, rebuilds the custom notch boxes if the unit
 * has them, and then draws the unit and rewords the option text.
 */
#include "option_controls/grids/bar_counts.h"

#include <fmt/core.h>

#include <algorithm>

#include "option_controls/grids/custom_notches.h"
#include "option_controls/grids/grid_placement.h"
#include "option_controls/line_workspace.h"
#include "option_controls/option_control.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/preferences.h"

namespace rvde {
namespace {

constexpr std::string_view kDown = "optDownAcross";
constexpr std::string_view kAcross = "optBarsAcross";

std::string nameOf(std::string_view stem, int set) {
  return fmt::format("{}{}", stem, set);
}

bool countsBoxes(const Session& session) {
  return session.preferences().ggridcallout == 2;
}

bool isDown(const Prompt& spinner) {
  // The name alone tells the two spinners of a line apart, so the stems must keep different
  // beginnings.
  return beginsWith(spinner.name(), kDown);
}

/// Bars that run down are vertical, but boxes are stacked down by horizontal bars.
IntegerField fieldOf(const Prompt& spinner) {
  // The comparison swaps the directions for boxes: "Down" is vertical when bars are counted (true
  // != false) and horizontal when boxes are (true != true).
  const bool vertical = isDown(spinner) != countsBoxes(spinner.session());
  if (spinner.index() == 1) return vertical ? fvergrid1 : fhorgrid1;
  return vertical ? fvergrid2 : fhorgrid2;
}

/// What the spinner shows for no bars.
int leastShown(const Prompt& spinner) {
  return countsBoxes(spinner.session()) ? 1 : 0;
}

void showCount(Prompt& spinner) {
  const int bars = spinner.row()[fieldOf(spinner)];
  // Three bars show as 4 boxes. A negative count is shown as stored, without the shift.
  spinner.text = std::to_string(bars < 0 ? bars : bars + leastShown(spinner));
  // The Across spinner fails this test, so the chain stops after one step.
  if (isDown(spinner)) spinner.page().init({nameOf(kAcross, spinner.index())});
}

void updatedownacross(Prompt& spinner) {
  Row& unit = spinner.row();
  const int before = unit[fieldOf(spinner)];
  // When boxes are counted, a typed 0 would give -1 bars; it is held at 0, which showCount then
  // writes back as 1.
  const int bars = std::max(0, val(spinner.text).toInt() - leastShown(spinner));
  if (bars != before) {
    spinner.log(fmt::format("Modified {}  Grid Bars {} from  {:3} to {:3}.",
                            spinner.index() == 1 ? "Fixed" : "Vent", isDown(spinner) ? "Down" : "Across",
                            before, bars));
    unit.set(fieldOf(spinner), bars);
  }
  showCount(spinner);

  if (hasCustomMeasure(unit)) {
    // The order matters. Put saves the entered positions before the boxes change, the next call
    // fits the boxes to the new count, and Get fills them again. Going from 3 bars to 2 loses the
    // third position, as Put reads the new count.
    comcustomgridnotch(spinner.page(), NotchAction::Put);
    igucustomgridnotch(spinner.page());
    comcustomgridnotch(spinner.page(), NotchAction::Get);
  }
  // Settles: a bar count's own rule draws the unit before the option text is rebuilt, ahead of the usual
  // order of a change, which draws last.
  spinner.form().drawWindow();
  followUp(spinner, Then::Reword);
}

const OptionControl condownacross{
    .kind = PromptKind::Spinner,
    .show = showCount,
    .update = updatedownacross,
    .typed = refuseOrUpdate,
    .scroll = PageScroll::BarCounts,
};

}  // namespace

void keepBarCounts(OptionPage& page, PromptRun& run, int set) {
  const Row& unit = page.row();
  const PromptLook look{.width = 2, .maxLength = 2};
  const bool fixedByPattern = sameAsOneOf(unit[fgridpattn], {"QA", "DQ", "PR", "DP"});

  run.keepLabel(nameOf("lblDownAcross", set), barSetCaption(unit, set), Place::Caption);
  run.keepLabel(nameOf("lblBarsDown", set), countsBoxes(page.form().session()) ? "Boxes Down" : "Bars Down");
  run.keep(nameOf(kDown, set), condownacross, look).readOnly = fixedByPattern || hangsFromHead(unit);
  run.keepLabel(nameOf("lblBarsAcross", set), "Across");
  run.keep(nameOf(kAcross, set), condownacross, look).readOnly = fixedByPattern;
  // Runs after both spinners are placed, since showing the first one looks up the second by name.
  page.init({nameOf(kDown, set)});
}

bool removeBarCounts(OptionPage& page, int set) {
  // Read before the removal, which would make the answer false every time.
  const bool present = page.has(nameOf(kDown, set));
  page.remove({nameOf("lblDownAcross", set), nameOf("lblBarsDown", set), nameOf(kDown, set),
               nameOf("lblBarsAcross", set), nameOf(kAcross, set)});
  return present;
}

void clearBarSet(Row& unit, int set) {
  unit.set(set == 1 ? fvergrid1 : fvergrid2, 0);
  unit.set(set == 1 ? fhorgrid1 : fhorgrid2, 0);
}

}  // namespace rvde
