/*
 * Makes three label check boxes from one pattern and finds out whether a line has glass for the
 * tempered label. The tempered box asks this each time it is initialised, and may change the row
 * before showing it.
 */
#include "option_controls/remarks/product_labels.h"

#include "option_controls/line_workspace.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

void initTemperedLabel(Prompt& box) {
  Row& line = box.line();
  // A blank is stored as false too. This has to precede showStored, which displays what the row
  // holds.
  if (line.isBlank(ftmplabel) || !istempered(box.order(), line)) line.set(ftmplabel, false);
  showStored(box);
}

constexpr OptionControl labelBox(FieldName field, OptionControl::Step init = nullptr) {
  return {
      .kind = PromptKind::CheckBox,
      .field = field,
      .target = Target::Line,
      .whenBatched = WhenBatched::Allow,
      .then = Then::Reword,
      .init = init,
  };
}

}  // namespace

const OptionControl chkfcdnlabel = labelBox(fcdnlabel);
const OptionControl chkfpoolabel = labelBox(fpoolabel);
const OptionControl chkftmplabel = labelBox(ftmplabel, initTemperedLabel);

bool takesTemperedLabel(const Row& row) {
  // In-lite glass overrules the other flags: fgltmprd1 and filt both set gives false.
  return (row[ftempered] || row[fgltmprd1] || row[fgltmprd2]) && !row[filt];
}

bool istempered(const OpenOrder& order, const Row& line) {
  if (takesTemperedLabel(line)) return true;
  // Only a line that has units counts theirs: rows left over from before its units were taken away do not.
  if (line[fnumunits] <= 0) return false;
  for (const Row& unit : order.unitsOf(line)) {
    if (takesTemperedLabel(unit)) return true;
  }
  return false;
}

}  // namespace rvde
