#include "option_controls/size_box.h"

#include "geometry/typed_size.h"
#include "option_controls/option_control.h"
#include "session/session.h"

namespace rvde {

void showSize(Prompt& box, Decimal inches) {
  box.text = shownSize(inches, entryNotation(box.session()));
}

void showStoredSize(Prompt& box) {
  showSize(box, recordOf(box).value(*box.control().field).number());
}

std::optional<Decimal> typedSize(const Prompt& box, EntryMode mode) {
  const TypedSize typed =
      comconvertnumbers(box.session(), box.line(), box.text, SizeForm::DecimalInches, mode);
  // A call-out stands for a whole opening, not this one size: it is told as a slip, not dropped unseen.
  if (typed.callOut) box.session().prompts().tell(" Sorry!", "Invalid dimension!", Icon::Stop);
  return typed.size;
}

}  // namespace rvde
