/*
 * Spreads a line's shared options downwards and then has the glass strength worked out again for
 * each row it changed. A line with sub-units pushes to those, and only a line without them can
 * reach the separate T-bar panels, which take a shorter list of glass fields.
 */
#include "packages/push_down.h"

#include "geometry/insulated_glass.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "session/open_order.h"

namespace rvde {
namespace {

void copyFields(Row& target, const Row& line, std::initializer_list<FieldName> fields) {
  for (const FieldName field : fields) target.copyField(field, line);
}

void copyGlass(Row& target, const Row& line) {
  copyFields(target, line, {flowe, fglspacer, fargon, fkargon, ffoam, fglovride1});
}

/// Field by field in the order of the table.
void pushToUnit(const Row& line, Row& unit) {
  copyFields(unit, line, {fcolor, flowe, fglspacer, fbreather, fargon, fkargon, ffoam});
  // A unit with nothing that operates loses its screen colour.
  unit.set(fscreenclr, unit[foperate] > 0 ? line[fscreenclr] : "");
  unit.copyField(fglovride1, line);
  // The second lite also takes the line's first override, and a unit without that lite has the
  // field emptied.
  unit.set(fglovride2, unit[fglass] > 1 ? line[fglovride1] : "");
  if (line[fwindows] == 9) copyFields(unit, line, {faccy, fsflange, frfin});

  // Characters 2 to 4 of 3810 are "810", so such a unit keeps its own strength.
  const bool isDoorPanel = charsAt(unit[fmodelno], 2, 3) == "810";
  if (line[fwindows] > 1 && !isBlank(line[fglstr]) && !isDoorPanel) unit.copyField(fglstr, line);
}

/// Older T-bar lines keep their panels in a table of their own, which few orders have open.
void tbarFileUpdate(const OpenOrder& order, const Row& line) {
  if (!order.tables().isOpen(kxwott::table)) return;
  for (Row& panel : order.tables().companion(kxwott::table).rowsWith(kxwott::FSERIALNO, line[fserialno])) {
    copyGlass(panel, line);
    // Runs after the copy, so that it works on the glass just pushed.
    comglasstrength(order.session(), order.header(), {line, panel});
  }
}

}  // namespace

void comupdateedit(const OpenOrder& order, Row& line) {
  // Must precede the pushes, which copy this field. The blank that takePackage leaves becomes "F"
  // here.
  if (!sameAsOneOf(trim(line[ffoam]), {"M", "T", "F"})) line.set(ffoam, "F");
  if (line[fnumunits] > 0) {
    for (Row& unit : order.unitsOf(line)) {
      pushToUnit(line, unit);
      comglasstrength(order.session(), order.header(), {line, unit});
    }
  } else if (line[ftbar]) {
    tbarFileUpdate(order, line);
  }
}

}  // namespace rvde
