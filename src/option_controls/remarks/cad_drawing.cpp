#include "option_controls/remarks/cad_drawing.h"

#include "option_controls/line_workspace.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/open_order.h"
#include "session/order_tables.h"

namespace rvde {
namespace {

bool needsDrawing(const Row& line, const Row& model) {
  return beginsWith(line[fgrid], "X") || beginsWith(line[fgridpattn], "SP") ||
         occursIn(line[fgridcode], "????") || sameText(model[kxwin::fclass], "SPECIAL");
}

/// A compulsory drawing is stored with the line at once, so that the plant sees the request even before the
/// order is saved.
// Mends: storing the whole row would overwrite what another desk changed in that line meanwhile, and lose
// that desk's work; the commit writes only the fields that this desk changed.
void requestDrawingAtOnce(Prompt& list) {
  Row& line = list.line();
  line.set(fautocad, "IG");
  // A line that another desk holds locked keeps the request pending, and the save stores it with the line.
  if (!line.isDetached()) static_cast<void>(list.order().tables().lines().commit(line));
}

void initDrawing(Prompt& list) {
  Row& line = list.line();
  list.locked = needsDrawing(line, list.win());
  if (list.locked && line[fautocad] != "IG") requestDrawingAtOnce(list);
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
