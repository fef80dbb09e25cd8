/*
 * Works through the lites of one row, the fixed one first and then the vent, and writes the
 * results into that row's fields. For each lite it corrects the triple-glaze override, then works
 * out the overall thickness, and last the strength and the panes, which come together from
 * panesFor. The area limits depend on the order and its dealer, not on the lite, so they are
 * looked up once and shared.
 */
#include "geometry/insulated_glass.h"

#include "geometry/glass_strength.h"
#include "geometry/glass_thickness.h"
#include "geometry/pane_specs.h"
#include "platform/base/text.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr std::string_view kTripleLowECodes =
    "3C1,3C1N,32C,32CN,2C1,2C1N,BC1,2C2,2C2N,3C1,3C1N,31I,31IN,3C2,3C2N,BC1,DC1,DC2,2CC,1CC,3CC,DCC,1CP,2CP,"
    "2CL";

void correctTripleOverride(Row& unit, Lite lite) {
  const bool threePanes = unit[fig_lites] == 3;
  const bool tripleLowE = occursInAnyCase(trim(unit[flowe]), kTripleLowECodes);
  const bool tripleOverride = sameAsOneOf(unit[fieldsOf(lite).override], {"TG", "3S"});

  // The pane count and the low-E code must agree before anything changes: three panes with an
  // unlisted code, or a listed code on another number of panes, leave the override as it is. A
  // change goes to the fields of both lites, whichever one is being worked on, but lite 2 is set
  // to "TG" only when the row has more than one glass.
  if (threePanes && tripleLowE && !tripleOverride) {
    unit.set(fglovride1, "TG");
    if (unit[fglass] > 1) unit.set(fglovride2, "TG");
  } else if (!threePanes && !tripleLowE && tripleOverride) {
    unit.set(fglovride1, "");
    unit.set(fglovride2, "");
  }
}

AreaLimits areaLimitsFor(Session& session, const Row& header, const Row& line) {
  // A line whose `fwkorderno` differs from the header's gets the standard limits without a dealer
  // lookup. A dealer who is not in the table gets them too.
  if (header[fwkorderno] != line[fwkorderno]) return AreaLimits::Standard;
  const std::optional<Row> dealer = session.table(kxdlr::table).find(kxdlr::FDEALERNO, header[fdealerno]);
  return dealer && (*dealer)[kxdlr::fwostat] ? AreaLimits::Special : AreaLimits::Standard;
}

void configureIgu(Session& session, const Row& header, LineUnit& rows, Lite lite, AreaLimits limits) {
  Row& unit = rows.unit;
  const LiteFields& fields = fieldsOf(lite);
  // The lite is made up with the override it was given; the corrected one counts from the next run.
  const std::string override = trim(unit[fields.override]);
  correctTripleOverride(unit, lite);

  const std::optional<Decimal> thickness = comiguoa(header, rows, lite, override);
  // Where no thickness could be worked out, the one already in the row stays.
  if (thickness && *thickness != unit[fields.thickness]) unit.set(fields.thickness, *thickness);

  const int rowStrength = strengthOfCode(unit[fglstr]);
  const LitePanes panes = panesFor({.glassType = trim(unit[fields.glassType]),
                                    .rowLowE = trim(unit[flowe]),
                                    .liteLowE = trim(unit[fields.lowE]),
                                    .override = override,
                                    .package = trim(unit[fpackname]),
                                    .panes = unit[fig_lites],
                                    .tempered = unit[fields.tempered],
                                    .rowStrength = rowStrength,
                                    .minimumStrength = getMinimumGlassStrength(session, unit, lite, limits)});
  // Blank means the same strength as the row's, which strengthOf in lites.cpp falls back to. With
  // a row strength of 2, a result of 2 is stored as blank and a result of 3 as "3".
  unit.set(fields.strength, panes.strength == rowStrength ? "" : std::to_string(panes.strength));
  unit.set(fields.outerPane, panes.outer);
  unit.set(fields.middlePane, panes.middle);
  unit.set(fields.innerPane, panes.inner);
}

}  // namespace

void comglasstrength(Session& session, const Row& header, LineUnit rows) {
  const Row& unit = rows.unit;
  if (unit[fglsqinch1] <= 0) return;

  const AreaLimits limits = areaLimitsFor(session, header, rows.line);
  if (unit[fglass] > 0) configureIgu(session, header, rows, Lite::Fixed, limits);
  if (unit[fglass] > 1 && !isBlank(unit[fglassty2])) configureIgu(session, header, rows, Lite::Vent, limits);
}

}  // namespace rvde
