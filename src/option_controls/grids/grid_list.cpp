#include "option_controls/grids/grid_list.h"

#include <algorithm>

#include "geometry/grid_bars.h"
#include "geometry/insulated_glass.h"
#include "option_controls/entry_controls.h"
#include "option_controls/grids/grid_placement.h"
#include "option_controls/grids/grid_prompts.h"
#include "option_controls/line_workspace.h"
#include "option_controls/remarks/cad_drawing.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/database.h"

namespace rvde {
namespace {

/// Triple glazing of this overall thickness, in inches, leaves room for bars of 5 mm at most.
constexpr Decimal kThinTriple = 0.8125;
constexpr Decimal kThinBar = 5;

constexpr std::string_view kLeadTimeNotice =
    "Selecting SDL grids in Black, Bronze, combinations that include Black or Bronze, and \"Custom\" SDL "
    "grids, may result in extended production lead times.\r\r";
constexpr std::string_view kAutoLockNotice =
    "Auto Locks are not available with SDL Grids. The lock type will be changed to Cam Lock if the current "
    "lock type is an Auto Lock.\r\r";

struct Grid {
  std::string type = "N";
  std::string colour;
  std::string code;
};

Grid gridOf(const Row& grid) {
  return {grid[rvgrid::fgrid], grid[rvgrid::fwin_clr], grid[rvgrid::m_code]};
}

Grid gridOf(const Choice& choice) {
  return {choice.details[0], choice.details[1], choice.code};
}

void setGrid(Row& unit, const Grid& grid) {
  unit.set(fgrid, grid.type);
  unit.set(fgridclr, grid.colour);
  unit.set(fgridcode, grid.code);
}

bool hasDarkBars(const Row& unit) {
  return codeIn(unit[fgridclr], "BR, KW, BW, BK, KA, BA");
}

void tellOfSdl(Session& session, std::string_view paragraphs) {
  session.prompts().tell(
      "SDL Grids",
      std::string(paragraphs) + "Please contact The Quellmont Window Company for more information.");
}

// Building the list.

/// Lines that were entered before grids had codes.
void deriveMissingCode(Row& unit) {
  if (!isBlank(unit[fgridcode]) || !sameAsOneOf(unit[fgrid], {"F", "C"})) return;
  const auto isColoured = [&unit](std::string_view colour) {
    return unit[fcolor] == colour || (beginsWith(unit[fmodelno], "IGU") && unit[fgridclr] == colour);
  };
  const bool contour = unit[fgrid] == "C";
  if (isColoured("AD")) {
    unit.set(fgridcode, contour ? "130" : "10");
  } else if (isColoured("WH")) {
    unit.set(fgridcode, contour ? "160" : "110");
  } else {
    unit.set(fgridcode, "???");
  }
}

struct ColourFamily {
  Tag order;
  IntegerField position;
};

ColourFamily familyOf(const Row& unit) {
  const std::string paint = left(trim(unit[faccy]), 2);
  if (paint == "BZ") return {rvgrid::BZ_ORDER, rvgrid::bz_order};
  if (paint == "BK" || unit[fcolor] == "BC") return {rvgrid::BK_ORDER, rvgrid::bk_order};
  if (unit[fcolor] == "AD") return {rvgrid::AD_ORDER, rvgrid::ad_order};
  return {rvgrid::WH_ORDER, rvgrid::wh_order};
}

ChoiceList gridChoices(Prompt& list) {
  Row& unit = list.row();
  deriveMissingCode(unit);
  const ColourFamily family = familyOf(unit);
  const bool thinOnly = unit[fig_lites] == 3 && std::min(unit[fgloa1], unit[fgloa2]) <= kThinTriple;
  const Prompt* sdlBox = list.page().find("optSDLgrids");
  const bool sdl = sdlBox != nullptr && sdlBox->ticked;

  ChoiceList choices;
  for (const Row& row : list.session().reference(rvgrid::table).rows(family.order)) {
    const Grid grid = gridOf(row);
    if (row[family.position] < 0 || (thinOnly && row[rvgrid::m_thick] > kThinBar)) continue;
    if (grid.type != "N" && (grid.type == "L") != sdl) continue;
    choices.push_back({.caption = row[rvgrid::fdescript],
                       .code = grid.code,
                       .details = {grid.type, grid.colour},
                       .columns = {grid.type, grid.colour, grid.code}});
  }
  return choices;
}

/// One code can stand in several rows, one for each colour.
void showGrid(Prompt& list) {
  const Row& unit = list.row();
  const ChoiceList& choices = list.choices;
  list.selectAt(0);
  for (auto row = std::ranges::find(choices, unit[fgridcode], &Choice::code);
       row != choices.end() && row->code == unit[fgridcode]; ++row) {
    if (namesIguInCapitals(unit) || gridOf(*row).colour == unit[fgridclr])
      return list.selectAt(static_cast<int>(row - choices.begin()));
  }
}

// A pick.

void configurePanes(const Prompt& list) {
  comglasstrength(list.session(), list.order().header(), list.lineUnit());
}

/// Bars that are stuck to the glass need a stronger pane.
bool needsStrongerGlass(const Row& unit) {
  return unit[fgrid] == "L" && beginsWithOneOf(unit[fmodelno], {"11", "12", "31", "32", "61", "62"}) &&
         val(unit[fglstr]) < 30;
}

void updategrid(Prompt& list) {
  Row& unit = list.row();
  LineWorkspace& form = list.form();
  const Grid grid = list.chosen() ? gridOf(*list.chosen()) : Grid{};
  const bool becomesSpecial = grid.type == "X" && unit[fgrid] != "X";
  if (!list.chosen()) list.selectAt(0);

  logChange(list, "Grid value", unit[fgrid], grid.code);
  setGrid(unit, grid);
  // Mends: the drawing prompt's build takes its lock from the row's grid. Built while `fgrid` is not yet "X"
  // it would clear the lock, so that a later pick of None no longer released it and `fautocad` stayed "IG"
  // on a line without a grid. The grid is stored first.
  if (namesIguInCapitals(unit) && becomesSpecial)
    requireDrawing(form, "Special grid selections are subject to an additional fee for an AutoCAD drawing.");
  if (isBlank(unit[fgridpattn])) unit.set(fgridpattn, "SD");
  comcalcgrids(unit);
  gridpattern(list.page());
  aligngridpattern(list.page());
  // Mends: released while the row still holds the special pattern "SP", the drawing prompt's build would
  // lock it again and store "IG" with the line at once; the layout then blanks the pattern of a grid that is
  // gone, and the drawing charge would stay on a line without grids. The layout runs first.
  if (namesIguInCapitals(unit) && grid.type == "N") releaseDrawing(form);

  if (needsStrongerGlass(unit)) configurePanes(list);
  checkandupdateblindcontrols(form);
  form.reprice();
  list.page().init({"optFlcktyp"});
  form.showoptiontext();
  if (list.session().database().gplantdatabase) {
    configurePanes(list);
    form.updatemodeltext();
  }
}

void applyGrid(Prompt& list) {
  refuseOrUpdate(list);
  if (list.row()[fgrid] == "L" && hasDarkBars(list.row())) tellOfSdl(list.session(), kLeadTimeNotice);
}

// Mends: a window of two lites is refused only when it is triple glazed, as the refusal says; read as either
// triple glazing with a thin first lite or any thin second lite, it would refuse every grid on dual-glazed
// windows whose second lite is 13/16" or thinner, and send the user to the very dual glaze in use.
bool hasNoRoomForGrids(const Row& unit) {
  return unit[fig_lites] == 3 &&
         (unit[fgloa1] <= kThinTriple || (unit[fglass] > 1 && unit[fgloa2] <= kThinTriple));
}

void refuseGrid(Prompt& list) {
  list.session().prompts().tell(
      "Grid Assignment",
      "Grids cannot be applied to this window model when using triple glaze IGU's. This is due to space "
      "limitations in between each glass lite.\r\r"
      "To assign grids, change your package selection to a standard dual glaze package (i.e. QMT, MRD...), "
      "select the desired Low-E option, and then apply your grid assignment.\r",
      Icon::None);
  const auto none = std::ranges::find(list.choices, "N", [](const Choice& row) { return gridOf(row).type; });
  list.selectAt(static_cast<int>(none - list.choices.begin()));
}

void tellOfGridMeasure(const Prompt& list) {
  if (!beginsWith(list.row()[fmodelno], "IGU")) return;
  list.session().prompts().tell(
      "Grid Pattern",
      "Grids with a \"Grid Measure\" type of \"System\" will have 1/2\" added, from edge of glass, to match "
      "system windows. \r\rUse the \"Custom\" selection if you do not want the 1/2\" setback applied.");
}

void pickGrid(Prompt& list) {
  tellOfGridMeasure(list);
  if (hasNoRoomForGrids(list.row())) refuseGrid(list);
  applyGrid(list);
}

// Simulated divided lites.

void setforecolor(Prompt& box) {
  box.look.bold = box.ticked;
  box.look.colour = box.ticked ? std::optional(kPromptRed) : std::nullopt;
}

void initSdl(Prompt& box) {
  Row& unit = box.row();
  const Table& grids = box.session().reference(rvgrid::table);
  box.ticked = unit[fgrid] == "L" && grids.find(rvgrid::GRID_MCODE, "L" + unit[fgridcode]);
  if (unit[fgrid] == "L" && !box.ticked) {
    setGrid(unit, {});
    unit.set(fgridpattn, "");
    unit.set(fsashgrid, "");
    clearBarCounts(unit);
  }
  setforecolor(box);
}

Grid counterpartOf(const Table& grids, const std::string& code) {
  const std::optional<Row> grid = grids.find(rvgrid::M_CODE, code);
  if (!grid || isBlank((*grid)[rvgrid::sibling])) return {};
  const std::optional<Row> sibling = grids.find(rvgrid::M_CODE, (*grid)[rvgrid::sibling]);
  return sibling ? gridOf(*sibling) : Grid{};
}

void sdladvisory(const Prompt& box) {
  const Row& unit = box.row();
  std::string paragraphs;
  if (unit[foperate] > 0 && beginsWithOneOf(unit[flcktyp], {"AN", "AT"}) &&
      !beginsWithOneOf(unit[fmodelno], {"34", "35", "38"}))
    paragraphs += kAutoLockNotice;
  if (hasDarkBars(unit)) paragraphs += kLeadTimeNotice;
  if (!paragraphs.empty()) tellOfSdl(box.session(), paragraphs);
}

void updateSdl(Prompt& box) {
  setGrid(box.row(), counterpartOf(box.session().reference(rvgrid::table), box.row()[fgridcode]));
  if (box.ticked) sdladvisory(box);
  if (Prompt* list = box.page().find(gridListName(box.page()))) {
    list->init();
    tellOfGridMeasure(*list);
    applyGrid(*list);
  }
  setforecolor(box);
  followUp(box, Then::PushDown | Then::ShowPrice | Then::Reword);
}

void toggleSdl(Prompt& box) {
  if (box.form().isBatched()) {
    box.ticked = !box.ticked;
  } else {
    box.update();
  }
}

}  // namespace

/// The open list shows the description, then the type letter, colour and code of each grid.
constexpr int kGridColumnPixels[] = {163, 13, 20, 28};

const OptionControl lstfgrid{.choices = gridChoices,
                             .columnPixels = kGridColumnPixels,
                             .show = showGrid,
                             .update = updategrid,
                             .change = pickGrid};

const OptionControl chksdlgrids{
    .kind = PromptKind::CheckBox, .init = initSdl, .update = updateSdl, .change = toggleSdl};

std::string gridListName(const OptionPage& page) {
  return "optFgridPage" + std::to_string(page.number());
}

}  // namespace rvde
