/*
 * Turns the stored sizes of a line and its unit into the texts and captions that the form shows.
 * The readouts start with default captions, then get the sizes that apply to the model, and
 * addCaptions() comes last because it drops captions whose size stayed empty. An accessory, or a
 * line with no model number, returns early with every size empty.
 */
#include "line_form/size_readouts.h"

#include <utility>

#include "geometry/size_notation.h"
#include "platform/base/text.h"
#include "pricing/net_price.h"
#include "schema/kxwin.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "session/session.h"

namespace rvde {
namespace {

// Each dimension is judged alone: 36 by 0 shows a width and an empty height. addCaptions() relies
// on the empty text to tell that there is no size.
void show(SizeReadout& readout, Decimal width, Decimal height) {
  readout.width = width > 0 ? comtofraction(width) : "";
  readout.height = height > 0 ? comtofraction(height) : "";
}

/// A vent that is sold alone is ordered by the size of its window, and made to the size of its sash.
void showVentSash(SizeReadout& frame, const Session& session, const Row& line) {
  const std::optional<Row> model = session.reference(kxwin::table).find(kxwin::FMODELNO, line[fmodelno]);
  // Without the model's record there is no adjustment to apply, so the manufactured size stays
  // empty.
  if (!model) return;
  if ((*model)[kxwin::forientn] == "O") {
    if (line[fhormfsize] > 0 && line[fhorsash1] > 0) {
      show(frame, line[fhormfsize] + (*model)[kxwin::fsashadjh], line[fhorsash2]);
    }
  } else if (line[fvermfsize] > 0 && line[fhorsash2] > 0) {
    // The sash width is shown as stored, and the height is the window's plus the model's
    // adjustment: 48 with an adjustment of -2.5 would show 45 1/2.
    show(frame, line[fhorsash2], line[fvermfsize] + (*model)[kxwin::fsashadjv]);
  }
}

// The captions of the first and second lite, in that order. Orientation "O" is settled first, so
// the later tests see only the rest. With foperate 2, a door with fglass 4 has its ends in the
// first lite, while another model with fglass 3 has its center there.
std::pair<const char*, const char*> liteCaptions(const Row& unit) {
  if (unit[forientn] == "O") return {"Top:", "Bottom:"};
  const bool isDoor = isDoorModel(unit[fmodelno]);
  if (unit[foperate] == 2 && unit[fglass] == 3 && !isDoor) return {"Center:", "Ends:"};
  if (unit[foperate] == 2 && unit[fglass] == 4 && isDoor) return {"Ends:", "Center:"};
  return {"Fixed:", "Vent:"};
}

void addCaptions(SizeReadouts& sizes, const LineUnit& shown) {
  if (sameAsOneOf(shown.unit[forientn], {"O", "S"})) {
    sizes.glassHeading = "Glass Size:";
    std::tie(sizes.lite1.caption, sizes.lite2.caption) = liteCaptions(shown.unit);
  } else if (shown.line[fshelf]) {
    sizes.lite1.caption = "Glass Shelf:";
    sizes.screen.caption = "";
  } else {
    if (sizes.lite1.width.empty()) sizes.lite1.caption = "";
    if (sizes.screen.width.empty()) sizes.screen.caption = "";
  }
}

}  // namespace

SizeReadouts sizeReadouts(const Session& session, const LineUnit& shown) {
  SizeReadouts sizes;
  const auto& [line, unit] = shown;
  if (isAccessoryLine(line)) {
    sizes.keepsScreenCaption = true;
    return sizes;
  }
  if (isBlank(line[fmodelno])) return sizes;

  const bool isVent = containsAnyCase(line[fmodelno], "-V");
  // With fvent_exct set, a vent skips the sash working and shows the unit's own size.
  if (isVent && !line[fvent_exct]) {
    showVentSash(sizes.frame, session, line);
  } else {
    show(sizes.frame, unit[fhormfsize], unit[fvermfsize]);
  }
  if (!isVent) {
    // A shelf takes its size from the line, ordinary glass from the unit, which may be a sub-unit.
    show(sizes.lite1, line[fshelf] ? line[fhorshelf] : unit[fhorgl1],
         line[fshelf] ? line[fvershelf] : unit[fvergl1]);
    show(sizes.screen, unit[fhorscrn], unit[fverscrn]);
  }
  // Mends: an added mull's item spinners keep the item numbers being chosen in the fields of glass lite 2,
  // which would be shown as a glass size of the line.
  const bool holdsItemNumbers = contains(line[fmodelno], "ADDMULL");
  // A "-VC" model also contains "-V", so it counts as a vent: it gets a manufactured size and a
  // second lite, but no first lite or screen.
  if ((!isVent || containsAnyCase(line[fmodelno], "-VC")) && !holdsItemNumbers) {
    show(sizes.lite2, unit[fhorgl2], unit[fvergl2]);
  }
  addCaptions(sizes, shown);
  return sizes;
}

}  // namespace rvde
