/*
 * Derives the net frame size of a line from its entered size, and the united inches from one or
 * the other. The model's first letter and the kind of unit decide which sizes are added up, so for
 * models in M or S the net size has to be set beforehand.
 */
#include "geometry/frame_sizes.h"

#include "geometry/size_notation.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "schema/size_tables.h"
#include "session/session.h"

namespace rvde {

void commfsizes(Session& session, Row& line, std::string_view measureType) {
  const std::optional<Row> type = session.reference(kxmma::table).find(kxmma::FMEASURETY, measureType);
  const auto netSize = [&](const NumberField& entered, const NumberField& deduction) {
    return max(kes1a(line[entered]) - (type ? (*type)[deduction] : 0), 0);
  };
  line.set(fhormfsize, netSize(fhorsize, kxmma::fhdeduct));
  line.set(fvermfsize, netSize(fversize, kxmma::fvdeduct));
}

void comuisizes(LineUnit rows) {
  Row& unit = rows.unit;
  const int kind = unit[fwindows];
  const char series = charAt(rows.line[fmodelno], 1);
  // The first letters of a model number are read in either case, "C" here as "M" and "S" below.
  if (kind == 1 && upper(series) == 'C') return;

  const bool doorOrWindow = kind == 0 || kind == 1;
  if (doorOrWindow && (upper(series) == 'M' || upper(series) == 'S')) {
    // Each side is rounded up before adding: 30.25 by 40.5 gives 31 + 41 = 72.
    unit.set(fui, ceiling(unit[fhormfsize]) + ceiling(unit[fvermfsize]));
  } else if (kind == 3 || kind == 9 || (doorOrWindow && rows.line[fnumunits] == 0)) {
    unit.set(fui, ceiling(unit[fhorsize]) + ceiling(unit[fversize]));
  } else {
    unit.set(fui, 0);
  }
}

}  // namespace rvde
