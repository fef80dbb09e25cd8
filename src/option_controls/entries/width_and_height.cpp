/*
 * Moves the sizes typed in the width and height boxes onto the line when the focus leaves them.
 */
#include "geometry/size_notation.h"
#include "option_controls/entry_controls.h"
#include "option_controls/line_workspace.h"
#include "option_controls/size_box.h"
#include "platform/base/not_built.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

// Text that gives no size, a negative size or a batched order leaves the field as it was, while 0
// is stored. The box must already be among the form's entries, because the found prompt is used
// directly.
void storeSize(LineWorkspace& form, std::string_view box, const NumberField& field) {
  const std::optional<Decimal> size = typedSize(*form.entries().find(box));
  if (size && *size >= 0 && !form.isBatched()) form.line().set(field, kes1b(*size));
}

}  // namespace

const OptionControl txtfhorsize{.kind = PromptKind::TextBox};
const OptionControl txtfversize{.kind = PromptKind::TextBox};
const OptionControl sizeRestrictionSwitch{.kind = PromptKind::Label};

void leaveWidthHeight(LineWorkspace& form) {
  storeSize(form, entry::kWidth, fhorsize);
  storeSize(form, entry::kHeight, fversize);
  notBuilt(form.session().prompts(), "following up a changed size", Missing::BackgroundStep);
}

void validatepatiodoorsizes(LineWorkspace& form) {
  notBuilt(form.session().prompts(), "checking the size of a patio door", Missing::BackgroundStep);
}

}  // namespace rvde
