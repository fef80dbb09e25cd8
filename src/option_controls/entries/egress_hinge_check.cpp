#include "option_controls/entry_controls.h"
#include "option_controls/line_workspace.h"
#include "option_controls/locks/lock_controls.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

/// True when the record gains or loses the hinge.
bool fitHinge(const LineWorkspace& form, Row& row, int pageNumber) {
  const bool before = row[fhardware];
  if (beginsWith(row[fmodelno], "34") && row[foperate] > 0) {
    row.set(fhardware, row[fhormfsize] == kEgressHingeWidth || form.order().lastChosen().isOn("fhardware"));
  }
  if (OptionPage* page = form.findPage(pageNumber)) page->init({"optFhardware"});
  return row[fhardware] != before;
}

}  // namespace

void checkforcasementegresshinge(LineWorkspace& form) {
  if (form.onAccessory()) return;
  Row& line = form.line();
  bool changed = line[fnumunits] == 0 && fitHinge(form, line, 1);
  for (Row& unit : form.order().unitsOf(line)) changed |= fitHinge(form, unit, unit[funitno] + 1);

  // Mends: the size or measure type that moves the hinge has already priced and described the line, which
  // would then show the price and option text of the hardware it no longer has. A line without its page is
  // still to be priced for the first time.
  if (!changed || !form.linePage().isBuilt()) return;
  form.reprice();
  form.showoptiontext();
}

}  // namespace rvde
