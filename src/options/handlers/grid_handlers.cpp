/*
 * Settles the grid and pattern of a line and then adds their prompts. Unless the grid is prompted,
 * the record and the page are both left alone. The grid code is filled first because the pattern
 * depends on it, and the prompts come last so that they are built from the settled record.
 */
#include "geometry/grid_bars.h"
#include "option_controls/grids/grid_list.h"
#include "option_controls/grids/grid_prompts.h"
#include "options/handlers.h"
#include "options/masked_option.h"
#include "platform/base/text.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

constexpr MaskedOption kGrid{
    .field = fgrid,
    .masks = kxwin::fgrid,
    .accountDefaults = "F C N",
    .fallback = "N",
    .caption = "Grids:",
    .control = &lstfgrid,
};

constexpr MaskedOption kPattern{
    .field = fgridpattn,
    .masks = {kxwin::fgrid, kxwin::fgrpt_dflt},
    .accountDefaults = "2V 4V VA DV DQ QA DP PR SD SP",
    .fallback = "SD",
};

// Expects the grid code to be filled in already. A code that the grid table lacks is replaced by N
// and gets no pattern; comcalcgrids runs once a pattern has been set.
void fillPattern(PageBuild& build, Row& record) {
  if (!build.session.reference(rvgrid::table).findBeginning(rvgrid::GRID_MCODE, record.padded(fgrid))) {
    record.set(fgrid, "N");
  } else if (takesPattern(build.session, record[fgrid])) {
    const ResolvedOption pattern = resolveOption(build, kPattern);
    record.set(fgridpattn, pattern.accountDefault.empty() ? pattern.preset : pattern.accountDefault);
    comcalcgrids(record);
  }
}

}  // namespace

void do_fgrid(PageBuild& build, Row& record) {
  const ResolvedOption grid = resolveOption(build, kGrid);
  if (grid.offer != Offer::Prompted) return;

  // N is a settled answer, so it is kept and no pattern is looked for. A stored grid with a blank
  // pattern still has the pattern filled.
  if (record[fgrid] != "N") {
    const std::string accounts = setdefaultoption(build, "fgrid");
    fillBlank(record, fgrid, accounts.empty() ? grid.preset : accounts);
    if (isBlank(record[fgridpattn])) fillPattern(build, record);
  }

  if (!contains(record[fmodelno], "IG"))
    build.page.add("optSDLgrids", chksdlgrids, {.place = Place::NewLine, .caption = "SDL"});
  build.page.addGlobalCaption("lblFgrid", std::string(kGrid.caption));
  build.page.add(gridListName(build.page), lstfgrid, {.width = kGrid.width});
  gridpattern(build.page);
  if (!isBlank(record[fgridpattn])) aligngridpattern(build.page);
}

}  // namespace rvde
