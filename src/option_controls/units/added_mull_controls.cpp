// The orientation and the gap notice of an ADDMULL line.

#include "geometry/ui/gap_examples.h"
#include "option_controls/line_workspace.h"
#include "option_controls/units/add_mull_items.h"
#include "option_controls/units/unit_controls.h"
#include "orders/mull_gap_adjustment.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

/// The mull's length follows from the orientation.
void readJoinedLines(Prompt& list) {
  postAddMullItems(list.page());
}

void adjustGap(Prompt& notice) {
  adjustMullGap(notice.order(), notice.line());
  notice.page().init({"optAddMullOrient"});
  notice.form().refreshdetailindex();
}

}  // namespace

const OptionControl lstaddmullorient{
    .field = forient,
    .choices =
        [](Prompt&) {
          return ChoiceList{{"Side by Side", "S"}, {"Over/Under", "O"}};
        },
    .consequences = readJoinedLines,
};

const OptionControl txtgapalert{
    .kind = PromptKind::Note,
    .change = [](Prompt& notice) { gapalert(notice.session()); },
    .rightClick = adjustGap,
    .worksInViewMode = true,
};

}  // namespace rvde
