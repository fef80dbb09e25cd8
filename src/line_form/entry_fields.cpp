#include "line_form/entry_fields.h"

#include <fmt/core.h>

#include "geometry/typed_size.h"
#include "line_form/frame_colour_field.h"
#include "line_form/line_editor.h"
#include "line_form/measure_type_field.h"
#include "line_form/model_field.h"
#include "line_form/quantity_field.h"
#include "line_form/stock_door_sizes.h"
#include "option_controls/entry_controls.h"
#include "orders/new_line.h"
#include "plant/order_standing.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

void enterLocation(Prompt& box) {
  box.form().updatemeasurety();
  turnToLinePage(box);
}

/// Where a window goes changes nothing about how it is made, so a batched order allows it.
void storeLocation(Prompt& box) {
  Row& line = box.line();
  if (sameText(box.text, line[flocation])) return;
  box.log(fmt::format("Changed Location from {} to {} for Serial # {}.", line[flocation], trim(box.text),
                      line[fserialno]));
  line.set(flocation, box.text);
  box.form().updatemodeltext();
}

const OptionControl txtflocation{
    .kind = PromptKind::TextBox,
    .whenBatched = WhenBatched::Allow,
    .update = storeLocation,
    .focus = enterLocation,
};

const OptionControl cmdstockdoorsizes{
    .kind = PromptKind::Button,
    .change = [](Prompt& button) { button.form().offerStockDoorSizes(); },
};

bool isScreenBox(const Row& line) {
  return occursInAnyCase(line[fmodelno], "BX/HOLD BX/SHIP");
}

void present(Prompt& field, bool visible) {
  field.visible = visible;
  field.locked = !visible;
}

void showSizes(LineEditor& editor, const Row& shownBy, bool hasSize) {
  const auto show = [&](std::string_view name, const NumberField& size) {
    Prompt& box = editor.field(name);
    box.text = hasSize && editor.hasLine()
                   ? shownPackedSize(editor.line()[size], entryNotation(editor.session()))
                   : "";
    box.locked = !hasSize || shownBy[fmodelno] == kEgressModel;
  };
  show(entry::kWidth, fhorsize);
  show(entry::kHeight, fversize);
}

// Mends: a trim's colour changed in view mode is made without the order's lock, and another workstation's
// save would overwrite it or be overwritten by it; so it waits for edit mode like every entry.
void showColourAndPackage(LineEditor& editor, const Row& shownBy) {
  const Row& line = editor.line();
  const bool isGlass = contains(shownBy[fline], "IG");
  const bool isColourless = editor.hasLine() && isBlank(line[fcolor]);
  present(editor.field(entry::kColour), !isGlass && !isScreenBox(shownBy) && shownBy[fmodelno] != "ADDMULL");
  present(editor.field(entry::kPackage), !isGlass && !isColourless && !isSizeless(shownBy));
  editor.field(entry::kColour).select(line[fcolor]);
  editor.field(entry::kPackage).select(line[fpackname]);
}

void showUnits(LineEditor& editor) {
  Prompt& units = editor.field(entry::kUnits);
  present(units, editor.line()[fwindows] > 1);
  if (!units.visible) return;
  units.readOnly = charAt(editor.line()[fmodelno], 2) != '7';
  units.init();
}

/// While a line is being started its fields are blank, but the rules go by the window line last in hand,
/// which is still the line table's own: after a screen box the new line too hides its colour and holds its
/// quantity at 1.
void showWindow(LineEditor& editor) {
  const Row& line = editor.line();
  const Row& shownBy = editor.hasLine() ? line : editor.lineTableRow();
  const std::string model = line[fmodelno];
  showColourAndPackage(editor, shownBy);
  showSizes(editor, shownBy, !isSizeless(shownBy));
  showMeasureType(editor);
  showUnits(editor);
  present(editor.field(kStockSizesName), isDoorModel(model) || model == "3310T");

  Prompt& quantity = editor.field(entry::kQuantity);
  quantity.locked = isScreenBox(shownBy);
  if (quantity.locked) quantity.text = "1";
  editor.field(entry::kLocation).text = line[flocation];
  editor.field(entry::kLocation).locked = false;
}

void showAccessory(LineEditor& editor, bool ofScreens) {
  for (const std::string_view name :
       {entry::kPackage, entry::kColour, entry::kUnits, std::string_view(kStockSizesName)}) {
    present(editor.field(name), false);
  }
  for (const std::string_view name : {entry::kWidth, entry::kHeight, entry::kMeasureType}) {
    editor.field(name).setValue("");
    editor.field(name).locked = true;
  }
  // The location box keeps what it showed, for the accessory has none of its own.
  editor.field(entry::kLocation).locked = true;
  // Each screen is a line of its own. A new one is finished by passing its quantity.
  // Mends: another accessory's quantity changed in view mode is made without the order's lock, and another
  // workstation's save would overwrite it or be overwritten by it; so it waits for edit mode like every
  // entry.
  const bool isScreen = editor.line()[fpartno] == "SCRN" && editor.isPriced();
  editor.field(entry::kQuantity).locked = ofScreens || isScreen;
}

/// A T-bar line of an 831T or 842T door, whose stock sizes give the door's height and not the whole
/// opening's.
bool takesStockDoorHeightOnly(const Row& line) {
  return line[ftbar] && sameAsOneOf(charsAt(line[fmodelno], 2, 4), {"831T", "842T"});
}

}  // namespace

void addEntryFields(OptionPage& entries) {
  const auto add = [&entries](std::string_view name, const OptionControl& control, PromptLook look) {
    entries.add(std::string(name), control, std::move(look));
  };
  const std::string callOutTip = "Double-Click to Select System \"Call-Out\"";
  add(entry::kModel, txtfmodelno,
      {.width = 15,
       .maxLength = 15,
       .upperCase = true,
       .tooltip = "F2 or \"Double-Click\" to view Window/Door Models\r"
                  "Ctrl+F2 or \"Middle-Click\" to view Miscellaneous Parts"});
  add(entry::kPackage, packageList, {.width = 24});
  add(entry::kColour, cmbfcolor, {.width = 4});
  // Takes more digits than a line may have, so that leaving it can say why a quantity is refused.
  add(entry::kQuantity, txtfqty, {.width = 4, .maxLength = 9});
  add(entry::kWidth, txtfhorsize, {.width = 9, .tooltip = callOutTip});
  add(kSizeSwitchName, sizeRestrictionSwitch, {.caption = "X"});
  add(entry::kHeight, txtfversize, {.width = 9, .tooltip = callOutTip});
  add(entry::kMeasureType, cmbfmeasurety, {.width = 5});
  add(kStockSizesName, cmdstockdoorsizes,
      {.caption = "&Sz", .tooltip = "Available Model Sizes", .tabStop = false});
  add(entry::kLocation, txtflocation, {.width = 25, .maxLength = 25, .upperCase = true});
  add(entry::kUnits, lstfnumunits, {.width = 3});
}

void showEntryFields(LineEditor& editor) {
  const bool ofScreens = isScreenOrder(editor.order().header());
  editor.field(entry::kModel).text = modelOrPart(editor.line());
  editor.field(entry::kModel).locked = ofScreens;
  editor.field(entry::kQuantity).text = std::to_string(editor.line()[fqty]);
  if (editor.onAccessory()) {
    showAccessory(editor, ofScreens);
  } else {
    showWindow(editor);
  }
}

void openEntryFields(LineEditor& editor) {
  if (editor.onAccessory()) return;
  const Row& shownBy = editor.hasLine() ? editor.line() : editor.lineTableRow();
  if (isScreenBox(shownBy)) {
    editor.field(entry::kQuantity).text = "1";
    editor.field(entry::kQuantity).locked = true;
    return;
  }
  for (const std::string_view name :
       {entry::kQuantity, entry::kWidth, entry::kHeight, entry::kLocation, entry::kMeasureType}) {
    editor.field(name).locked = false;
  }
}

void setwidthheightreadonly(LineEditor& editor, bool readOnly) {
  editor.field(entry::kWidth).readOnly = readOnly;
  editor.field(entry::kHeight).readOnly = readOnly;
}

void pickStockSize(LineEditor& editor) {
  editor.focusOnField(entry::kWidth);
  const std::optional<StockDoorSize> size = comstockdoorsizes(editor.order(), editor.line());
  // A size that lacks its width or its height is no choice: the line keeps the sizes it has.
  if (!size || size->width <= 0 || size->height <= 0) return;

  // Taking a new size shows the line afresh, which would put its old measure type back in the list.
  Row& line = editor.line();
  const bool isNewSize = kes1a(line[fhorsize]) != size->width || kes1a(line[fversize]) != size->height;
  if (isNewSize && !editor.isBatched()) line.set(fmeasurety, kRoughOpening);
  editor.field(entry::kMeasureType).select(kRoughOpening);
  editor.field(entry::kWidth).text = trimmedStr(size->width, 8, 4);
  editor.field(entry::kHeight).text = trimmedStr(size->height, 8, 4);
  if (!takesStockDoorHeightOnly(line)) return;

  // The stock height is the door's alone, and the user must give the whole opening's.
  editor.field(entry::kHeight).text.clear();
  editor.focusOnField(entry::kHeight);
}

void turnToLinePage(Prompt& field) {
  if (!field.form().activePage().isLinePage()) field.form().showPage(1);
}

void enterAfresh(Prompt& field) {
  field.session().prompts().discardTypeAhead();
  turnToLinePage(field);
}

}  // namespace rvde
