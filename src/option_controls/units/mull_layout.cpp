// How the units of a mulled line share its size: their orientation, their places and their custom sizes.

#include "geometry/model_adjustments.h"
#include "geometry/split_axis.h"
#include "option_controls/button_keys.h"
#include "option_controls/entry_controls.h"
#include "option_controls/frame/foam_and_stiffener.h"
#include "option_controls/line_workspace.h"
#include "option_controls/size_box.h"
#include "option_controls/size_checks.h"
#include "option_controls/sizes/part_sizes.h"
#include "option_controls/sizes/width_and_height.h"
#include "option_controls/units/unit_controls.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "pricing/line_price.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr std::string_view kCustom = "C";

SplitAxis customAxis(const Row& line, const Row& unit) {
  return SplitAxis::ofCustomSize(line, unit);
}

void showCustomSize(Prompt& box) {
  box.text.clear();
  const std::optional<Row> unit = unitNumbered(box.order(), box.line(), box.index());
  if (!unit) return;
  const Decimal inches = customSizeOf(box.line(), *unit);
  if (inches > 0) showSize(box, inches);
}

/// Typing the size that a unit has anyway does not make it custom.
// Mends: a transom's entry sets its height whatever the orientation, so it is weighed against that size too;
// weighed against the split's dimension alone, a height typed equal to the unit's width would be dropped.
bool isNewEntry(const Row& line, const Row& unit, Decimal inches) {
  if (inches == 0) return hasCustomSize(unit);
  return inches != unit[SplitAxis::of(line).net] || inches != unit[customAxis(line, unit).net];
}

/// Whether the split has to be made again.
bool storeCustomSize(const Row& line, Row& unit, Decimal inches) {
  unit.set(fbasecal, inches > 0 ? kCustom : "");
  if (inches == 0) return true;
  const SplitAxis axis = customAxis(line, unit);
  if (inches == unit[axis.net]) return false;
  setNetAndEntered(unit, axis.net, axis.entered, inches);
  return true;
}

void checkUnits(LineWorkspace& form) {
  if (form.line()[ftbar]) return updatetbarsizes(form);
  for (int tries = form.line()[fnumunits]; tries > 0; --tries) {
    if (updateunitsizes(form)) return;
  }
}

void updatemullsize(Prompt& box, Row& unit, Decimal inches) {
  LineWorkspace& form = box.form();
  const bool changed = storeCustomSize(box.line(), unit, inches);
  if (changed) checkUnits(form);
  // Mends: as after a new overall size, a unit made taller or wider here must not keep offering no stiffener.
  if (changed) fitStiffenersToSizes(form);
  refreshdata(form);
  if (changed) comcalcprice(box.order(), box.line(), {.quiet = true});
  followUp(box, Then::ShowPrice | Then::Reword | Then::Redraw);
  refreshallmullsizevalues(form);
}

void takeCustomSize(Prompt& box) {
  std::optional<Row> unit = unitNumbered(box.order(), box.line(), box.index());
  if (!unit) return;
  const std::optional<Decimal> inches = isBlank(box.text) ? Decimal(0) : typedSize(box);
  if (inches && *inches >= 0 && isNewEntry(box.line(), *unit, *inches)) {
    updatemullsize(box, *unit, *inches);
  } else {
    showCustomSize(box);
  }
}

ChoiceList orientations(Prompt& list) {
  Row& line = list.line();
  const bool isDoorTransom = isTransomDoorModel(line[fmodelno]);
  if (isBlank(line[forient])) line.set(forient, isDoorTransom ? "O" : "S");
  if (isDoorTransom || isMultiDirectionTbar(line[fmodelno])) return {{"Over/Under", "O"}};
  return {{"Side by Side", "S"}, {"Over/Under", "O"}};
}

void showOrientation(Prompt& list) {
  if (!list.select(list.line()[forient])) list.selectAt(0);
}

void dropUnitSizes(LineWorkspace& form) {
  for (Row& unit : form.order().unitsOf(form.line())) {
    setNetAndEntered(unit, fhormfsize, fhorsize, 0);
    setNetAndEntered(unit, fvermfsize, fversize, 0);
    unit.set(fbasecal, "");
  }
  refreshallmullsizevalues(form);
}

void updateorient(Prompt& list) {
  LineWorkspace& form = list.form();
  Row& line = list.line();
  if (list.chosen() == nullptr || list.value() == line[forient]) return;

  line.set(forient, list.value());
  if (Prompt* caption = list.page().find("lblCustomSizes")) {
    caption->look.caption = line[forient] == "S" ? "Custom Width's:" : "Custom Height's:";
  }
  dropUnitSizes(form);
  checkLineSize(form);
  // The vent prompts of these casements depend on the orientation.
  if (beginsWithOneOf(line[fmodelno], {"3421", "3422", "3432"})) rebuildUnitPages(form);
  followUp(list, Then::Reprice | Then::Reword | Then::Redraw);
}

/// Red arrows and no words; the arrows sink while the button is held down.
void captionFlip(Prompt& button) {
  const Installation& installation = button.session().installation();
  button.look.caption.clear();
  button.look.picture = installation.programPicture("images\\redarrow32.bmp");
  button.look.pressedPicture = installation.programPicture("images\\redarrow32b.bmp");
  button.look.tooltip = "Click to \"flip\" the window positions";
}

void flip(Prompt& button) {
  swapdualcombounits(button.form());
  button.form().drawWindow();
}

}  // namespace

const OptionControl txtmullsize{
    .kind = PromptKind::TextBox,
    .whenBatched = WhenBatched::ShowAsAtFocus,
    .show = showCustomSize,
    .update = takeCustomSize,
};

const OptionControl lstforient{.choices = orientations, .show = showOrientation, .update = updateorient};

const OptionControl flipbutton{
    .kind = PromptKind::Button,
    .init = captionFlip,
    .update = flip,
    .key = enterMovesOn,
};

void clearmullcustomsizes(LineWorkspace& form) {
  std::vector<Row> custom = form.order().unitsOf(form.line()).where(hasCustomSize).toVector();
  if (custom.empty()) return;
  for (Row& unit : custom) unit.set(fbasecal, "");
  refreshallmullsizevalues(form);
  form.session().prompts().tell(
      "Overall Size",
      "The overall dimension has been changed to where it will affect the individual unit sizes. Any "
      "previously "
      "entered custom sizes will be removed, and an \"even\" size distribution will be applied.\r\r"
      "You will need to reconfigure, and re-enter, any custom sizes.");
}

}  // namespace rvde
