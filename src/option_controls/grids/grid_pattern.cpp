#include "option_controls/grids/grid_pattern.h"

#include <fmt/core.h>

#include <algorithm>

#include "geometry/grid_bars.h"
#include "geometry/typed_size.h"
#include "option_controls/grids/custom_notches.h"
#include "option_controls/grids/grid_placement.h"
#include "option_controls/grids/grid_prompts.h"
#include "option_controls/line_workspace.h"
#include "option_controls/remarks/cad_drawing.h"
#include "option_controls/size_box.h"
#include "platform/base/text.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

constexpr Decimal kUsualValanceHeight = 10;

Decimal tallestGlass(const Row& unit) {
  return std::max(unit[fvergl1], unit[fvergl2]);
}

// The pattern.

void modifyold2v4vgridpatterns(Row& unit) {
  if (!sameAsOneOf(unit[fgridpattn], {"2V", "4V"})) return;
  const bool isDouble = unit[fgridpattn] == "2V";
  unit.set(fgridpattn, isDouble ? "DV" : "VA");
  unit.set(fgridhght, kes1j(tallestGlass(unit), isDouble ? 2 : 4));
}

ChoiceList patternChoices(Prompt& list) {
  modifyold2v4vgridpatterns(list.row());

  std::vector<Row> patterns;
  for (const Row& pattern : list.session().reference(rvgridpattn::table).rows()) patterns.push_back(pattern);
  std::ranges::stable_sort(patterns, {}, [](const Row& pattern) { return pattern[rvgridpattn::fdispsort]; });

  ChoiceList choices;
  for (const Row& pattern : patterns)
    choices.push_back({pattern[rvgridpattn::fdescript], pattern[rvgridpattn::fgridpattn]});
  return choices;
}

void startPatternAfresh(Row& unit) {
  if (!hasValance(unit)) {
    unit.set(fgridhght, 0);
  } else if (unit[fgridhght] <= 0) {
    unit.set(fgridhght, kUsualValanceHeight);
  }
  if (unit[fglass] > 1 && unit[forientn] == "O") unit.set(fsashgrid, hasValance(unit) ? "TP" : "TB");
  clearBarCounts(unit);
  comcalcgrids(unit);
}

void updategridpattern(Prompt& list) {
  Row& unit = list.row();
  const std::string before = unit[fgridpattn];
  logChange(list, "Grid Pattern value", before, list.value());
  // Mends: the drawing prompt's build takes its lock from the stored pattern. Released while "SP" is still
  // stored, it would lock again and store "IG" with the line, so the drawing charge stayed on a line that has
  // no special pattern any more; required before "SP" is stored, it would be left unlocked, and a later
  // pattern would no longer release it. The pattern is stored first.
  unit.set(fgridpattn, list.value());

  if (namesIguInCapitals(unit) && list.value() != "SP") {
    releaseDrawing(list.form());
  } else if (namesIguInCapitals(unit) && before != "SP") {
    requireDrawing(list.form(),
                   "Special grid patterns are subject to an additional fee for an AutoCAD drawing.");
  }

  startPatternAfresh(unit);
  gridpattern(list.page());
  list.page().init({"optFsashgrid"});
  aligngridpattern(list.page());
  followUp(list, Then::Reprice | Then::Reword);
}

// The placement.

void showPlacement(Prompt& list) {
  list.selectAt(placementPosition(list.row()).value_or(-1));
  if (hasCustomMeasure(list.row())) comcustomgridnotch(list.page(), NotchAction::Get);
}

void updatesashgrid(Prompt& list) {
  Row& unit = list.row();
  unit.set(fsashgrid, placementOfEntry(unit, list.chosenIndex().value_or(-1) + 1));
  if (hasCustomMeasure(unit)) {
    comcustomgridnotch(list.page(), NotchAction::Put);
    unit.set(fgridcount, 1);
  } else {
    clearBarCounts(unit);
    unit.set(fgnotch, "");
    comcalcgrids(unit);
  }
  gridpattern(list.page());
  aligngridpattern(list.page());
  followUp(list, Then::Reprice | Then::Reword);
}

// The height of a valance.

void showValanceHeight(Prompt& box) {
  const Decimal height = box.row()[fgridhght];
  const SizeNotation notation = entryNotation(box.session());
  box.text = notation == SizeNotation::Fractions ? comtofraction(height, OddFraction::NextLower)
                                                 : shownSize(height, notation);
}

void initValanceHeight(Prompt& box) {
  if (box.row()[fgridhght] <= 0) box.row().set(fgridhght, kUsualValanceHeight);
  showValanceHeight(box);
}

void tellOfValanceLimit(Prompts& prompts, Decimal glass) {
  prompts.tell(
      "Valance Grids",
      fmt::format("The overall valance grid height cannot be greater then 1/2 of the glass height.\r\r"
                  "Height of the largest IGU is: {0}\"\r"
                  "Maximum valance grid height:  {1}\"\r\r"
                  "Please select the grid pattern \"Standard \", or \"Custom\" (and submit a grid "
                  "drawing), if you need to exceed this limitation.\r\r"
                  "The maximum valance grid height will be reset to {1}\". You can change this to a "
                  "lessor value if needed.",
                  comtofraction(glass), comtofraction(glass / 2, OddFraction::NextLower)));
}

/// Nothing for an entry that is no height, a negative one among them, which leaves the stored height. One
/// that the user left as shown is the stored height, which may lie between two steps of the notation.
std::optional<Decimal> typedHeight(Prompt& box) {
  const std::string typed = box.text;
  showValanceHeight(box);
  if (trim(typed) == trim(box.text)) return box.row()[fgridhght];
  box.text = typed;
  const std::optional<Decimal> height = typedSize(box);
  return height && *height >= 0 ? height : std::nullopt;
}

void updatefgridhght(Prompt& box) {
  Row& unit = box.row();
  const Decimal before = unit[fgridhght];
  const Decimal limit = tallestGlass(unit) / 2;
  const std::optional<Decimal> typed = typedHeight(box);
  // A height cut back to the maximum counts as a change even where the maximum was stored already.
  const bool isCutBack = typed && *typed > limit;
  if (typed) unit.set(fgridhght, std::min(*typed, limit));
  if (isCutBack) tellOfValanceLimit(box.session().prompts(), tallestGlass(unit));
  showValanceHeight(box);

  followUp(box, Then::CountBars | Then::Redraw);
  box.page().init({"optDownAcross1", "optDownAcross2"});
  const bool changed = isCutBack || unit[fgridhght] != before;
  followUp(box, changed ? Then::Reprice | Then::Reword : Then::Reword);
}

}  // namespace

/// The open list shows each pattern's description and code.
constexpr int kPatternColumnPixels[] = {80, 20};

const OptionControl lstfgridpattn{.field = fgridpattn,
                                  .choices = patternChoices,
                                  .columnPixels = kPatternColumnPixels,
                                  .update = updategridpattern};

/// The open list shows each placement's caption and code.
constexpr int kPlacementColumnPixels[] = {120, 20};

const OptionControl lstfsashgrid{
    .choices = [](Prompt& list) { return placementsFor(list.row()); },
    .columnPixels = kPlacementColumnPixels,
    .whenBatched = WhenBatched::ShowAsAtFocus,
    .show = showPlacement,
    .update = updatesashgrid,
    .dropsOnFocus = false,
    .scroll = PageScroll::Never,
};

// The height is taken as the box is left, which lets the focus go even when the height is refused.
const OptionControl txtfgridhght{
    .kind = PromptKind::TextBox,
    .refusalKeepsFocus = false,
    .show = showValanceHeight,
    .init = initValanceHeight,
    .update = updatefgridhght,
};

}  // namespace rvde
