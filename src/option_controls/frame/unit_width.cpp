/*
 * Takes a net frame width typed for one unit, stores it in both width fields, then sizes the unit,
 * reprices the line and shows the sizes again.
 */
#include "option_controls/frame/unit_width.h"

#include "geometry/size_chain.h"
#include "geometry/size_notation.h"
#include "option_controls/line_workspace.h"
#include "option_controls/size_box.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

void takeUnitWidth(Prompt& box) {
  Row& unit = box.row();
  const std::optional<Decimal> width = typedSize(box);
  if (!width || *width < 0) return;
  // An unchanged width ends here, ahead of the batch check, so it meets no refusal and causes no
  // repricing.
  if (*width == unit[fhormfsize]) return;
  if (refusedWhenBatched(box)) return box.keepFocus();

  unit.set(fhorsize, kes1b(*width));
  unit.set(fhormfsize, *width);
  sizeUnit(box.session(), box.order().header(), box.lineUnit());
  box.form().reprice();
  box.form().refreshmfsizesonly();
}

}  // namespace

const OptionControl txtfhormfsize{
    .kind = PromptKind::TextBox, .field = fhormfsize, .show = showStoredSize, .change = takeUnitWidth};

}  // namespace rvde
