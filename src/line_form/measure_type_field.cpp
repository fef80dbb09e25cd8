#include "line_form/measure_type_field.h"

#include <fmt/core.h>

#include <utility>

#include "geometry/frame_sizes.h"
#include "geometry/glass_sizes.h"
#include "geometry/sash_sizes.h"
#include "geometry/screen_sizes.h"
#include "line_form/entry_fields.h"
#include "line_form/line_editor.h"
#include "option_controls/entry_controls.h"
#include "option_controls/size_checks.h"
#include "orders/new_line.h"
#include "platform/base/text.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "schema/size_tables.h"
#include "session/current_line.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

constexpr int kMulled = 9;

/// The model number stands within the word GARDEN, in any letter case: the reverse of pricing's test for
/// GARDEN within the model number, which the measure type has never used.
bool isPieceOfWordGarden(std::string_view model) {
  return occursInAnyCase(model, "GARDEN");
}

/// Empty where the user has the choice. `shown` is the model in the model box, blank while a line is being
/// started; loose glass is told by the line table's row, which is then still the line left.
std::string_view onlyMeasureTypeOf(std::string_view shown, std::string_view ofLineTable) {
  if (shown == kEgressModel) return kEgressOpening;
  if (isPieceOfWordGarden(shown)) return kTipToTip;
  if (shown == "3310T") return kRoughOpening;
  return isLooseGlass(ofLineTable) ? kTipToTip : "";
}

ChoiceList measureTypes(const Session& session, std::string_view only) {
  ChoiceList types;
  for (const Row& type : session.reference(kxmma::table).rows()) {
    const std::string code = type[kxmma::fmeasurety];
    if (only.empty() ? code == kEgressOpening : code != only) continue;
    types.push_back({.caption = type[kxmma::fdescript2], .code = code, .remark = type[kxmma::fdescript]});
  }
  return types;
}

/// False when a batched order refuses it.
bool storeChange(LineEditor& editor, Prompt& list) {
  Row& line = editor.line();
  editor.armAlerts();
  if (editor.isBatched()) {
    list.select(line[fmeasurety]);
    editor.log(
        fmt::format("Attempted to change Measure Type for Serial # {}. System rejected request because "
                    "some/all items are batched.",
                    line[fserialno]));
    return false;
  }
  if (line[fmodelno] == kEgressModel || isPieceOfWordGarden(line[fmodelno])) {
    showMeasureType(editor);
    return true;
  }
  editor.log(fmt::format("Changed Measure Type from {} to {} for Serial # {}.", line[fmeasurety],
                         list.value(), line[fserialno]));
  if (list.chosen() == nullptr) {
    list.select(line[fmeasurety]);
  } else {
    line.set(fmeasurety, list.value());
  }
  if (!isPatioDoorClass(list.win())) editor.order().lastChosen().set("fmeasurety", line[fmeasurety]);
  return true;
}

void sizeSingleWindow(LineEditor& editor) {
  Session& session = editor.session();
  CurrentLine& current = editor.order().currentLine();
  updatesinglewindowsize(editor);
  comsashsizes(session, editor.line());
  if (charsAt(editor.line()[fmodelno], 2, 2) != "SO") comglassizes(session, editor.line());
  if (current.gfirstpass) editor.rebuildPages();
  current.gfirstpass = false;
  comcalcscreen(session, editor.line());
}

void sizeUnits(LineEditor& editor) {
  const Row& line = editor.line();
  if (line[fwindows] == kMulled && line[fnumunits] > 0) checkLineSize(editor);
  if (line[ftbar]) updatefnumunits(editor);
}

void pickMeasureType(Prompt& list) {
  LineWorkspace& form = list.form();
  const std::string before = list.line()[fmeasurety];
  form.updatemeasurety();
  if (isDoorModel(list.line()[fmodelno])) validatepatiodoorsizes(form);
  // Mends: deciding the hinge again on every pass through the list would undo, by a mere Tab, a hinge chosen
  // on this line for the choice last made on another; it is decided again after a new measure type only.
  if (!sameText(list.line()[fmeasurety], before)) checkforcasementegresshinge(form);
  form.refreshPricing();
}

void enterMeasureType(Prompt& list) {
  if (list.line()[fnumunits] <= 0) editorOf(list).requests().scrollOptionsHome = true;
  pickMeasureType(list);
  turnToLinePage(list);
}

}  // namespace

const OptionControl cmbfmeasurety{
    .change = pickMeasureType,
    .focus = enterMeasureType,
    .leave = [](Prompt& list) { list.form().updatemeasurety(); },
};

void showMeasureType(LineEditor& editor) {
  Prompt& list = editor.field(entry::kMeasureType);
  Row& line = editor.line();
  const Row& shownBy = editor.hasLine() ? line : editor.lineTableRow();
  const std::string_view only = onlyMeasureTypeOf(line[fmodelno], shownBy[fmodelno]);
  if (!only.empty()) line.set(fmeasurety, only);

  std::string shown = editor.hasLine() && isBlank(line[fmeasurety]) ? list.value() : line[fmeasurety];
  // Mends: the list still holds the line before's type; after an egress line a line stored "2 " would show
  // "1 ", and passing the list would store it so and size the line as a rough opening.
  if (only.empty() && shown == kEgressOpening) shown = kRoughOpening;
  list.choices = measureTypes(editor.session(), only);
  list.select(shown);
  list.locked = !onlyMeasureTypeOf(shownBy[fmodelno], shownBy[fmodelno]).empty() || isSizeless(shownBy);
}

void applyMeasureType(LineEditor& editor) {
  Prompt& list = editor.field(entry::kMeasureType);
  Row& line = editor.line();
  const bool changed = !sameText(line[fmeasurety], list.value());
  if (changed && !storeChange(editor, list)) return;

  commfsizes(editor.session(), line, list.value());
  comuisizes(line);
  const bool isSingle = line[fwindows] <= 1;
  if (isSingle) {
    sizeSingleWindow(editor);
  } else {
    sizeUnits(editor);
  }

  CurrentLine& current = editor.order().currentLine();
  const bool isUnpriced = isSingle && std::exchange(current.ginitialappend, false);
  editor.refreshdetailindex();
  editor.refreshmainwindow();
  if (changed || isUnpriced) editor.reprice();
  editor.refreshPricing();
  current.gpriced = true;
}

}  // namespace rvde
