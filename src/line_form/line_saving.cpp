#include "line_form/line_saving.h"

#include <fmt/core.h>

#include "line_form/line_editor.h"
#include "orders/edit_session.h"
#include "packages/push_down.h"
#include "platform/base/text.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "session/order_state.h"
#include "validation/order_checks.h"

namespace rvde {
namespace {

// Settles: [F5] refuses edit mode to VIEW and PLANT users, and that right to edit governs every way into edit
// mode, so [F7] at a plant, which would start a line from view mode, refuses a VIEW user as well.
bool mayEnterEditMode(const LineEditor& editor) {
  return !editor.isOnlooker() && !editor.isReadOnlyOrder();
}

bool save(LineEditor& editor) {
  const auto finishLine = [&editor] {
    if (editor.onWindow()) comupdateedit(editor.order(), editor.line());
  };
  const bool saved = saveOrder(
      editor.order(),
      {.form = EditingForm::Lines, .finishLine = finishLine, .closingLogLine = editor.endOfEditLine()});
  if (!saved) return false;
  editor.showPage(1);
  editor.refreshdetailindex();
  editor.rvwindetailreadedit();
  return true;
}

}  // namespace

void editOrSave(LineEditor& editor) {
  const bool editing = editor.order().state().geditmode;
  if (!editing && !mayEnterEditMode(editor)) return;
  if (!qa_check(editor.order())) return;
  if (editing && lacksGlassThickness(editor, "saving")) return;
  if (!editor.isPriced()) return;

  // The model box is closed in view mode, where a save and a refused lock end, so the focus lands on the line
  // list there rather than on that box.
  if (editing) {
    if (save(editor)) editor.focusOnField(entry::kModel);
  } else if (enterEditMode(editor) && editor.order().state().gnotaudited) {
    // A received order is saved as soon as it is taken in hand, and the review goes on in edit mode. It is
    // saved under the order's lock, as every save is, so that it cannot overwrite another workstation's edit.
    if (save(editor)) static_cast<void>(enterEditMode(editor));
  }
}

bool ensureEditing(LineEditor& editor) {
  if (!editor.order().state().geditmode) editOrSave(editor);
  return editor.isEditing();
}

bool enterEditMode(LineEditor& editor) {
  if (!mayEnterEditMode(editor)) return false;
  const EditStart start = beginEdit(editor.order(), EditingForm::Lines);
  if (start == EditStart::SavedElsewhere) editor.requests().close = true;
  if (start != EditStart::Started) return false;

  editor.log(fmt::format("Begin Window Detail editing session. Edit Mode is now on. Serial # {}.",
                         trim(lineTableSerialOf(editor))));
  editor.rvwindetailreadedit();
  editor.focusOnField(entry::kModel);
  return true;
}

void saveAndGoOnEditing(LineEditor& editor) {
  if (!editor.order().state().geditmode) return;
  editOrSave(editor);
  // A refusal leaves the form in view mode, with everything saved.
  if (!editor.order().state().geditmode) static_cast<void>(enterEditMode(editor));
}

bool lacksGlassThickness(LineEditor& editor, std::string_view doing) {
  Prompt* thickness = editor.linePage().find("optFgloa");
  if (!editor.onWindow() || thickness == nullptr) return false;
  if (!isIgu(editor.line()) || editor.line()[fgloa1] > 0) return false;

  editor.session().prompts().tell("Overall Thickness",
                                  fmt::format("You must select the IGU Overall Thickness before {}.", doing));
  editor.focusOn(*thickness);
  return true;
}

}  // namespace rvde
