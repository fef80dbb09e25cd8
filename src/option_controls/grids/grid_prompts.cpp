/*
 * Keeps the prompts that follow a page's grid list in step with the unit's grid. For a grid that
 * takes a pattern, gridpattern stores a missing placement, then walks a PromptRun down the page,
 * adding what is absent and removing what the grid does not use. Otherwise it removes them all and
 * blanks the grid's fields. aligngridpattern comes after it, since it fills bar counts and notch
 * boxes that depend on the rows and fields just settled.
 */
#include "option_controls/grids/grid_prompts.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "geometry/grid_bars.h"
#include "option_controls/captions.h"
#include "option_controls/grids/bar_counts.h"
#include "option_controls/grids/custom_notches.h"
#include "option_controls/grids/grid_list.h"
#include "option_controls/grids/grid_pattern.h"
#include "option_controls/grids/grid_placement.h"
#include "option_controls/line_workspace.h"
#include "platform/base/text.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

/// Its bars follow no pattern and are not counted.
constexpr std::string_view kUncountedType = "D";

// A stored placement is left alone. A blank one on two lites with orientation "O" becomes "TB",
// and the bars are then calculated for it.
void fillPlacement(Row& unit) {
  if (isBlank(unit[fgridpattn]) || !isBlank(unit[fsashgrid]) || usualPlacement(unit).empty()) return;
  unit.set(fsashgrid, usualPlacement(unit));
  comcalcgrids(unit);
}

void keepPlacementLine(OptionPage& page, PromptRun& run) {
  const Row& unit = page.row();
  run.keepLabel("lblFsashgrid",
                namesIguInCapitals(unit) ? "Grid Measure:" : "Panels w/Grids: ", Place::Caption);
  // Set on every pass, so a list that is already on the page unlocks once the valance is gone.
  run.keep("optFsashgrid", lstfsashgrid).locked = hangsFromHead(unit) && unit[forientn] == "O";

  if (!hasValance(unit) || unit[fsashgrid] == "CM") return page.remove({"optFgridhght", "lblFgridhght"});
  run.keep(
      "optFgridhght", txtfgridhght,
      {.width = 9,
       .tooltip = "Enter the \"Overall Height\" for Valance Grids. If you choose Double Valance, then an "
                  "additional grid bar will be placed in the middle of this distance."});
  run.keepLabel("lblFgridhght", "in");
}

/// An uncounted grid keeps bar rows only where the four-panel door's placements ask for them, tried in the
/// usual order. Each placement that does not hold takes away the rows standing and empties their bars, so
/// on a door with grids in all panels the rows come back emptied, and grids in one or two panels keep none.
void keepUncountedBarRows(OptionPage& page, PromptRun& run) {
  Row& unit = page.row();
  const bool fourPanelDoor = unit[fglass] == 4 && unit[fwindows] == 0;
  const auto onDoor = [&](std::initializer_list<std::string_view> codes) {
    return fourPanelDoor && sameAsOneOf(unit[fsashgrid], codes);
  };
  // Only a placement that holds but does not use a set removes its row without emptying the bars
  // here.
  const auto tryRows = [&](bool holds, bool first, bool second) {
    for (const auto& [set, kept] : {std::pair{1, first}, std::pair{2, second}}) {
      if (holds && kept) {
        keepBarCounts(page, run, set);
      } else if (removeBarCounts(page, set) && !holds) {
        clearBarSet(unit, set);
      }
    }
  };
  // With "LP" this keeps row 1, and the next call, which does not hold, takes it away again. With
  // "SP" the first three calls clear both sets before the last one adds them.
  tryRows(onDoor({"LP", "RP", "PE"}), true, false);
  tryRows(onDoor({"SA"}), false, true);
  tryRows(false, false, false);  // the bottom lite alone never holds for an uncounted grid
  tryRows(onDoor({"SP"}), true, !(unit[forientn] == "O" && hasValance(unit)));
}

void keepGridPrompts(OptionPage& page) {
  Row& unit = page.row();
  fillPlacement(unit);

  PromptRun run(page, gridListName(page));
  const bool counted = unit[fgrid] != kUncountedType;
  if (counted) {
    run.keep("optFgridpattn", lstfgridpattn, {.place = Place::NewLine});
  } else {
    page.remove({"optFgridpattn"});
  }
  keepPlacementLine(page, run);

  if (!counted) return keepUncountedBarRows(page, run);
  // "BP" has a caption for set 2 alone, so row 1 goes and row 2 stays.
  for (const int set : {1, 2}) {
    if (!barSetCaption(unit, set).empty()) {
      keepBarCounts(page, run, set);
    } else {
      removeBarCounts(page, set);
    }
  }
}

void removeGridPrompts(OptionPage& page) {
  page.remove({"optFgridpattn", "lblFsashgrid", "optFsashgrid", "optFgridhght", "lblFgridhght"});
  removeBarCounts(page, 1);
  removeBarCounts(page, 2);
  removeNotchBoxes(page);
}

// The grid's type and code stay stored; its colour goes, even one that was stored just before by a
// pick.
void clearGrid(OptionPage& page) {
  Row& unit = page.row();
  for (const TextField& field : {fsashgrid, fgridpattn, fgridclr}) unit.set(field, "");
  unit.set(fgnotch, "");
  clearBarCounts(unit);

  // Glass alone has a colour only for the sake of its bars.
  if (!contains(page.line()[fmodelno], "IG") || isBlank(unit[fcolor])) return;
  unit.set(fcolor, "");
  page.form().refreshdetailindex();
}

}  // namespace

// The first table row whose key begins with the type's letter answers for all codes of that type.
// A type without a row takes no pattern.
bool takesPattern(Session& session, std::string_view gridType) {
  const std::optional<Row> grid =
      session.reference(rvgrid::table).findBeginning(rvgrid::GRID_MCODE, firstChars(gridType, 1));
  return grid && (*grid)[rvgrid::fusepattn];
}

void gridpattern(OptionPage& page) {
  const std::string type = page.row()[fgrid];
  if (type == "X" || takesPattern(page.form().session(), type)) {
    keepGridPrompts(page);
  } else {
    removeGridPrompts(page);
    clearGrid(page);
  }
  // Another page can be laid out without redrawing the window.
  if (&page == &page.form().activePage()) page.form().drawWindow();
}

void aligngridpattern(OptionPage& page) {
  page.init({"optDownAcross1", "optDownAcross2"});
  // The boxes are matched to the bars before the memo is read, so that a box just added is filled
  // too.
  if (beginsWith(page.row()[fmodelno], "IGU")) igucustomgridnotch(page);
  comcustomgridnotch(page, NotchAction::Get);
  page.form().drawWindow();
}

// A prompt already present is returned as it stands and `look` is dropped, so whatever can vary
// must be set on the result. Either way it becomes the one that the next prompt follows.
Prompt& PromptRun::keep(std::string name, const OptionControl& control, PromptLook look) {
  look.after = last_;
  last_ = name;
  Prompt* present = page_.find(name);
  return present ? *present : page_.add(std::move(name), control, std::move(look));
}

Prompt& PromptRun::keepLabel(std::string name, std::string_view text, Place place) {
  Prompt& label = keep(std::move(name), labeloption, {.place = place});
  // Set after keeping, so a label already standing changes its wording when the unit does.
  label.look.caption = text;
  return label;
}

}  // namespace rvde
