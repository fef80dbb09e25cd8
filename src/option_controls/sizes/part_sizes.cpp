/*
 * Brings a page back in step with its record after a size or opening change: part sizes are
 * recomputed, grid prompts redrawn.
 */
#include "option_controls/sizes/part_sizes.h"

#include "geometry/sash_sizes.h"
#include "geometry/screen_sizes.h"
#include "geometry/size_chain.h"
#include "option_controls/line_workspace.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"

namespace rvde {

void sizeParts(const OptionPage& page) {
  Session& session = page.form().session();
  if (charsAt(page.row()[fmodelno], 2, 2) != "SO") {
    sizeUnit(session, page.form().order().header(), page.lineUnit());
    return;
  }
  // Bypassing sizeUnit keeps the stored glass; the screen is worked out after the sashes.
  comsashsizes(session, page.lineUnit());
  comcalcscreen(session, page.lineUnit());
}

void showGridBars(OptionPage& page) {
  page.init({"optDownAcross1", "optDownAcross2"});
}

}  // namespace rvde
