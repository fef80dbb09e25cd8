#include "option_controls/units/bay_entries.h"

#include "option_controls/line_workspace.h"
#include "option_controls/size_box.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

bool isBoxBay(const Row& line) {
  return containsAnyCase(line[fmodelno], "X");
}

/// Mends: a box left as it was shown is not read. The field rounds 7 1/8 to 7.13, which the box shows as
/// "  7.1300" or "7.130" and which reads back as no valid size, so leaving a box that the user never touched
/// would hold the focus there.
void storeDepth(Prompt& box, const NumberField& field) {
  Row& line = box.line();
  const std::string typed = trim(box.text);
  showSize(box, line[field]);
  if (line[field] > 0 && typed == trim(box.text)) return;

  box.text = typed;
  const std::optional<Decimal> depth = typedSize(box);
  if (!depth || *depth <= 0) return box.keepFocus();

  const Decimal before = line[field];
  line.set(field, *depth);
  showSize(box, line[field]);
  if (line[field] != before) box.form().reprice();
}

void initProjection(Prompt& box) {
  showStoredSize(box);
  box.locked = isBoxBay(box.line());
}

ChoiceList angles(Prompt& list) {
  if (isBoxBay(list.line())) return {{"90", "90"}};
  if (trim(list.line()[fline]) == "TEVR4") return {{"30", "30"}, {"45", "45"}};
  return {{"45", "45"}};
}

/// A bay shows the angle that leaving the list stores: 30 only where its series makes 30 and the bay has it,
/// else 45 (90 on a box bay), a new bay without an angle too.
void showAngle(Prompt& list) {
  showStored(list);
  if (!list.chosen()) list.select(list.choices.back().code);
}

void storeAngle(Prompt& list) {
  applyValue(list);
  list.form().showoptiontext();
}

}  // namespace

const OptionControl txtfbayjamb{
    .kind = PromptKind::TextBox,
    .field = fbayjamb,
    .target = Target::Line,
    .whenBatched = WhenBatched::Allow,
    .show = showStoredSize,
    .update = [](Prompt& box) { storeDepth(box, fbayjamb); },
};

const OptionControl txtfproject{
    .kind = PromptKind::TextBox,
    .field = fproject,
    .target = Target::Line,
    .whenBatched = WhenBatched::Allow,
    .init = initProjection,
    .update = [](Prompt& box) { storeDepth(box, fproject); },
};

const OptionControl lstfbaydegree{
    .field = fbaydegree,
    .target = Target::Line,
    .choices = angles,
    .whenBatched = WhenBatched::Allow,
    .then = Then::Reprice,
    .show = showAngle,
    .update = storeAngle,
    .leave = storeAngle,
};

}  // namespace rvde
