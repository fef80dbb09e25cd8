/*
 * Adds a patio door's screen to a document as a print row of its own, tied to the door by its line
 * and serial numbers. Whether the screen is stock is settled first, because that chooses the
 * wording of both the description and the options text. Doors that take one folding screen leave
 * early without size fields, and an fglass of 4 adds a second row listing parts.
 */
#include <fmt/core.h>

#include "costing/stock_screens.h"
#include "documents/row_writers.h"
#include "geometry/size_notation.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "schema/prtorder.h"
#include "session/open_order.h"

namespace rvde {
namespace {

struct ScreenName {
  std::string_view code;
  std::string_view stock;
  std::string_view specialOrder;
};

constexpr std::string_view kFoldingScreen = "Genius - DozOzu1 Folding Screen";

constexpr ScreenName kScreenNames[] = {
    {"Y", "Rudud Ivov Screen", "UltraView Screen"},
    {"W", "Rudud Ivov Screen", "Extruded Rudud Ivov Screen"},
    {"R", "Regular Screen", "Standard Regular Screen"},
    {"E", "", "Extruded Regular Screen"},
    {"H", "Heavy Duty - Rudud Ivov Screen", "Heavy Duty Rudud Ivov Screen"},
    {"X", "Heavy Duty - Regular Screen", "Heavy Duty Regular Screen"},
    {"Z", "", kFoldingScreen},
};

// A code outside the table gives empty names, so the screen row is still written, with a blank
// description.
ScreenName nameOf(std::string_view code) {
  for (const ScreenName& name : kScreenNames) {
    if (name.code == code) return name;
  }
  return {};
}

/// These take one folding screen across the whole opening, or none.
bool isMultiSlide(const Row& door) {
  return beginsWithOneOf(door[fmodelno], {"6832", "6843"});
}

// On special order a multi-slide door shows the folding screen's name in place of the size, and
// any code but Z turns the whole text into the refusal. A stock screen keeps its size even on such
// a door.
std::string describeScreen(const Row& door, bool isStock) {
  std::string what = door[fhorscrn].text(4) + "  x  " + door[fverscrn].text(4);
  if (!isStock && isMultiSlide(door)) {
    if (door[fscreen] != "Z") return "No Patio Door Screen";
    what = kFoldingScreen;
  }
  return fmt::format("{} Patio Door Screen - {} - {}", isStock ? "Stock" : "Special Order", what,
                     door[fcolor]);
}

Row addDoorPart(DocumentRun& run, const LineUnit& door, std::string_view marker, int quantity) {
  Row row = run.rows.add(PrintRowKind::DoorPart, door.line).fields;
  row.set(fmodelno, marker);
  row.set(fqty, quantity);
  row.set(fcolor, door.unit[fcolor]);
  row.set(fserialno, door.unit[fserialno]);
  row.set(fserialno2, door.line[fserialno]);
  return row;
}

}  // namespace

void writePatioDoorScreen(DocumentRun& run, const LineUnit& door) {
  const auto& [line, unit] = door;
  if (unit[fscreen] == "N") return;

  const bool isStock = comscreenisstock(
      run.order.session(),
      {unit[fmodelno], unit[fhormfsize], unit[fvermfsize], unit.padded(fscreen), unit.padded(fcolor)});
  const ScreenName name = nameOf(unit[fscreen]);
  // A line quantity of 3 with foperate 2 gives 6 screens; a multi-slide door gives 3.
  Row screen = addDoorPart(run, door, "SCREEN", line[fqty] * (isMultiSlide(unit) ? 1 : unit[foperate]));
  screen.set(fdescript, isStock ? name.stock : name.specialOrder);
  screen.set(prtorder::foptions, describeScreen(unit, isStock));
  if (isMultiSlide(unit)) return;
  screen.set(prtorder::fhormfsize, comtofraction(unit[fhorscrn]));
  screen.set(prtorder::fvermfsize, comtofraction(unit[fverscrn]));

  // The parts row takes the line quantity as it stands, not multiplied by foperate.
  if (line[fglass] != 4) return;
  addDoorPart(run, door, "PARTS", line[fqty])
      .set(prtorder::foptions,
           "Astragal (Qty 1) - Screen Astragal (Qty 1) - Fixed Glass (Qty 2) \r"
           "Snap Bead Fixed Glass (Qty 2 Sets) - Sashes (Qty 2)");
}

}  // namespace rvde
