#include "packages/grid_colour_conversion.h"

#include "platform/base/text.h"
#include "schema/finish_codes.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/open_order.h"

namespace rvde {
namespace {

/// For grids of some colours, the frame colours that `closest_1` and `closest_2` serve.
constexpr struct {
  std::string_view gridColours;
  std::string_view first;
  std::string_view second;
} kNearest[] = {{"AD", "BC", "WH"}, {"BK,BR,BA,BW,KW", "AD", "WH"}, {"WH", "AD", "BC"}};

/// Nothing where the row needs a custom grid.
std::optional<std::string> nearestCode(const Table& grids, const Row& row) {
  const std::optional<Row> grid = grids.find(rvgrid::GRID_MCODE, row.padded(fgrid) + row[fgridcode]);
  if (!grid || isPainted(row, no_paint::kBothSidesOrNone)) return std::nullopt;
  // The colour is looked for at its full width, so that a colour of one letter is not taken for a part of
  // one of the codes listed.
  const std::string colour = row.padded(fgridclr);
  if (occursInAnyCase(colour, "PT")) return row[fgridcode];

  for (const auto& nearest : kNearest) {
    if (!occursInAnyCase(colour, nearest.gridColours)) continue;
    if (row[fcolor] == nearest.first) return (*grid)[rvgrid::closest_1];
    return (*grid)[row[fcolor] == nearest.second ? rvgrid::closest_2 : rvgrid::closest_pt];
  }
  return std::nullopt;
}

std::optional<Row> matchingGrid(const Table& grids, const Row& row) {
  if (isBlank(row[fgridcode])) return std::nullopt;
  if (const std::optional<std::string> code = nearestCode(grids, row)) {
    return grids.find(rvgrid::GRID_MCODE, row.padded(fgrid) + *code);
  }
  return grids.findBeginning(rvgrid::GRID_MCODE, row[fgrid] == "L" ? "LSCM34-????" : "X????");
}

}  // namespace

void comgridcolorcodeconversion(const OpenOrder& order, Row& row) {
  const std::optional<Row> grid = matchingGrid(order.session().reference(rvgrid::table), row);
  if (!grid) {
    row.set(fgridcode, "????");
    row.set(fgridclr, "??");
    return;
  }
  order.session().prompts().tell(
      "Grid Selection",
      "*** PLEASE VERIFY YOUR GRID BAR TYPE AND COLOR ***\r\r"
      "You have selected grids and have either changed the frame color or changed the painted window "
      "options. "
      "An attempt has been made to find an appropriate match for the color change.\r\r"
      "If a match could not be made then the grid code has been changed to \"Custom\" grids.\r\r"
      "Please contact The Quellmont Window Company for addtional information.",
      Icon::Stop);
  row.set(fgrid, (*grid)[rvgrid::fgrid]);
  row.set(fgridcode, (*grid)[rvgrid::m_code]);
  row.set(fgridclr, (*grid)[rvgrid::fwin_clr]);
}

}  // namespace rvde
