#include "option_controls/remarks/cad_drawing.h"

#include "option_controls/line_workspace.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

bool needsDrawing(const Row& line, const Row& model) {
  return beginsWith(line[fgrid], "X") || beginsWith(line[fgridpattn], "SP") ||
         occursIn(line[fgridcode], "????") || sameText(model[kxwin::fclass], "SPECIAL");
}

void initDrawing(Prompt& list) {
  Row& line = list.line();
  list.locked = needsDrawing(line, list.win());
  // Mends: writing the row to its table at once would overwrite whatever another user changed in it
  // meanwhile; the forced request stays in the open edit and is saved with the line.
  if (list.locked) line.set(fautocad, "IG");
  list.choices = {{"No", "NO"}, {"Yes", "IG"}};
  list.select(line[fautocad] == "IG" ? "IG" : "NO");
}

void updateDrawing(Prompt& list) {
  Row& line = list.line();
  if (list.value() == line[fautocad]) return;
  logChange(list, "CAD Drawing setting", yesOrNo(line[fautocad] == "IG"), yesOrNo(list.value() == "IG"));
  line.set(fautocad, list.value());
  followUp(list, Then::Reprice | Then::Reword);
}

}  // namespace

const OptionControl lstfautocad{
    .whenBatched = WhenBatched::Allow, .init = initDrawing, .update = updateDrawing};

void requireDrawing(LineWorkspace& form, std::string message) {
  form.line().set(fautocad, "IG");
  form.linePage().init({"optFautocad"});
  form.session().prompts().tell("Drawing", std::move(message));
}

void releaseDrawing(LineWorkspace& form) {
  Prompt* list = form.linePage().find("optFautocad");
  if (list == nullptr || !list->locked) return;
  form.line().set(fautocad, "NO");
  list->init();
}

}  // namespace rvde
