#include "option_controls/sizes/width_and_height.h"

#include <fmt/core.h>

#include "geometry/glass_sizes.h"
#include "geometry/sash_sizes.h"
#include "geometry/typed_size.h"
#include "geometry/ui/call_out_picker.h"
#include "option_controls/entry_controls.h"
#include "option_controls/line_workspace.h"
#include "option_controls/size_box.h"
#include "option_controls/size_checks.h"
#include "option_controls/sizes/opening_list.h"
#include "orders/new_line.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/one_time_alerts.h"
#include "session/order_state.h"
#include "session/session.h"
#include "session/transaction_log.h"
#include "validation/door_size_rules.h"
#include "validation/frame_size.h"

namespace rvde {
namespace {

/// One of the two boxes.
struct Measure {
  std::string_view box;
  std::string_view name;
  NumberField entered;

  /// The arrangement of units whose custom sizes lie along it.
  std::string_view arrangement;

  Decimal FrameSize::*inches;
};

constexpr Measure kMeasures[] = {
    {entry::kWidth, "Width", fhorsize, "S", &FrameSize::width},
    {entry::kHeight, "Height", fversize, "O", &FrameSize::height},
};

bool hasSizeBoxes(const LineWorkspace& form) {
  return !form.onAccessory() && !form.line().isDetached() && form.entries().has(entry::kWidth);
}

Prompt& boxOf(const LineWorkspace& form, const Measure& measure) {
  return *form.entries().find(measure.box);
}

void showEnteredSize(Prompt& box) {
  if (box.form().onAccessory()) return;
  const Decimal packed = box.line().value(*box.control().field).number();
  box.text = shownPackedSize(packed, entryNotation(box.session()));
}

void makeRoughOpening(LineWorkspace& form) {
  form.line().set(fmeasurety, kRoughOpening);
  if (Prompt* list = form.entries().find(entry::kMeasureType)) list->select(kRoughOpening);
}

void pickCallOut(Prompt& box) {
  if (!hasSizeBoxes(box.form()) || !box.isEnabled() || box.readOnly) return;
  const std::string code = comcallout(box.order());
  if (code.empty()) return;
  box.text = code;
  makeRoughOpening(box.form());
}

bool takeKey(Prompt& box, PromptKey key) {
  if (key == PromptKey::F2) pickCallOut(box);
  return key == PromptKey::F2;
}

/// As a box is left, a call-out code becomes both sizes and an invalid text goes. Nothing is stored yet.
void readBox(Prompt& box) {
  LineWorkspace& form = box.form();
  if (!hasSizeBoxes(form)) return;

  // Read as if typed, even unchanged: a whole size shown in sixteenths reads as decimal inches.
  const TypedSize typed = comconvertnumbers(box.session(), box.line(), box.text);
  // Mends: a batched line keeps its sizes and its measure type; made a rough opening, its stored sizes would
  // be cut as another measure on an order already in the plant. Leaving the pair shows them again.
  if (typed.callOut && !form.isBatched()) {
    makeRoughOpening(form);
    showSize(*form.entries().find(entry::kWidth), typed.callOut->width);
    showSize(*form.entries().find(entry::kHeight), typed.callOut->height);
  } else if (!typed.size || *typed.size < 0) {
    // The refused text goes and the stored size stays; the focus moves on as the user asked.
    showEnteredSize(box);
  }
}

constexpr OptionControl sizeBoxOf(FieldName field) {
  return {
      .kind = PromptKind::TextBox,
      .field = field,
      .show = showEnteredSize,
      .change = readBox,
      .focus = [](Prompt& box) { box.session().prompts().discardTypeAhead(); },
      .leave = [](Prompt&) {},
      .doubleClick = pickCallOut,
      .key = takeKey,
  };
}

/// A box that holds no size counts as unchanged. Reading a size in a notation, as one that the blind limits
/// show in decimal inches, makes it the user's notation.
FrameSize sizeInBoxes(const LineWorkspace& form) {
  FrameSize size = enteredSizeOf(form.line());
  for (const Measure& measure : kMeasures) {
    const TypedSize typed = comconvertnumbers(form.session(), form.line(), boxOf(form, measure).text);
    if (typed.size && *typed.size >= 0) size.*measure.inches = *typed.size;
  }
  return size;
}

bool differs(const Row& line, const Measure& measure, const FrameSize& size) {
  return round(kes1b(size.*measure.inches), 2) != line[measure.entered];
}

/// A call-out can turn the very same size into a rough opening.
/// Mends: going by the sizes alone, such a line would keep the net sizes of its earlier measure type.
bool isNewSize(LineWorkspace& form, const FrameSize& size) {
  const Row& line = form.line();
  if (differs(line, kMeasures[0], size) || differs(line, kMeasures[1], size)) return true;
  return !form.isBatched() && line[fmeasurety] == kRoughOpening && size.isGiven() &&
         netSizeOf(line) == enteredSizeOf(line);
}

void refuseSizeWhenBatched(LineWorkspace& form) {
  postwomtranlog(form.order(), form.line(),
                 fmt::format("Attempted to changed Width or Height for Serial # {}. System rejected request "
                             "becuase some/all items are batched.",
                             form.line()[fserialno]));
  showWidthAndHeight(form);
}

/// The log has the old size in sixteenths and the new one in decimal inches.
void validatewidthheight(LineWorkspace& form, const FrameSize& size) {
  Row& line = form.line();
  bool movesUnits = false;
  for (const Measure& measure : kMeasures) {
    if (!differs(line, measure, size)) continue;
    const Decimal inches = size.*measure.inches;
    postwomtranlog(form.order(), line,
                   fmt::format("Changed {} for Serial # {} from {} to {}.", measure.name, line[fserialno],
                               line[measure.entered].text(2), inches.text(2)));
    line.set(measure.entered, kes1b(inches));
    movesUnits |= line[forient] == measure.arrangement;
  }
  if (movesUnits && line[fnumunits] > 0) clearmullcustomsizes(form);
}

DoorSizeOutcome takeSize(LineWorkspace& form, const FrameSize& size) {
  if (!isNewSize(form, size)) return DoorSizeOutcome::Nothing;
  if (form.isBatched()) {
    refuseSizeWhenBatched(form);
    return DoorSizeOutcome::Nothing;
  }

  validatewidthheight(form, size);
  const DoorSizeOutcome outcome = enteredSizeOf(form.line()).isGiven()
                                      ? applyDoorSizeRules(form.order(), form.line())
                                      : DoorSizeOutcome::Nothing;
  followEnteredSize(form);
  return outcome;
}

void zeroUnits(LineWorkspace& form) {
  Row& line = form.line();
  zeroSize(line);
  for (Row& unit : form.order().unitsOf(line)) {
    zeroSize(unit);
    unit.set(fbasecal, "");
    comsashsizes(form.session(), {line, unit});
    comglassizes(form.session(), {line, unit});
  }
  refreshMullSizesAfterNewSize(form);
}

void demandLargerVent(LineWorkspace& form) {
  Prompt* opening = form.activePage().find("optFopening");
  // Mends: a batched line keeps its sizes, and resetting its opening for them would change a line already in
  // the plant.
  if (opening == nullptr || form.isBatched() || checkminimumsashrestrictions(*opening)) return;
  showZeroWidthAndHeight(form);
  // Mends: with the focus gone on, the next field would show the line again, and with it the refused size in
  // place of the 0 that asks for the size anew; so the focus is held in the pair.
  form.focusOn(boxOf(form, kMeasures[0]));
}

void switchRestrictions(Prompt& label) {
  if (!label.session().database().gplantdatabase) return;
  bool& areOff = label.order().state().goverrideminimumrestrictions;
  const char* question = areOff ? "Enforce Size Restrictions?" : "Turn Off Size Restrictions?";
  if (!label.session().prompts().confirm("Size Restrictions", question)) return;
  areOff = !areOff;
  label.order().header().set(fsizerestr, areOff);
}

}  // namespace

const OptionControl txtfhorsize = sizeBoxOf(fhorsize);
const OptionControl txtfversize = sizeBoxOf(fversize);
const OptionControl sizeRestrictionSwitch{.kind = PromptKind::Label, .doubleClick = switchRestrictions};

void showWidthAndHeight(LineWorkspace& form) {
  form.entries().init({entry::kWidth, entry::kHeight});
}

void showZeroWidthAndHeight(LineWorkspace& form) {
  if (!hasSizeBoxes(form)) return;
  for (const Measure& measure : kMeasures) boxOf(form, measure).text = "0";
}

void refreshdata(LineWorkspace& form) {
  if (!hasSizeBoxes(form)) return;
  if (takeSize(form, sizeInBoxes(form)) == DoorSizeOutcome::PickStockSize) form.offerStockDoorSizes();
}

void leaveWidthHeight(LineWorkspace& form) {
  if (!hasSizeBoxes(form) || !form.isEditing()) return;
  if (form.isBatched()) showWidthAndHeight(form);
  form.updateqty();

  for (const Measure& measure : kMeasures) {
    if (trim(boxOf(form, measure).text) == form.line()[measure.entered].text(2)) continue;
    form.order().alerts().gfirstpricingalert = true;
  }
  // The steps below show the line again, and with it the boxes.
  const FrameSize size = sizeInBoxes(form);
  const FrameSize netBefore = netSizeOf(form.line());
  const DoorSizeOutcome outcome = takeSize(form, size);
  checkforblindsizerestrictions(form);
  if (enteredSizeOf(form.line()) == FrameSize{} && form.line()[fnumunits] > 0) zeroUnits(form);
  form.displaycadheadertext();
  // Mends: passing through the boxes without a change would give the line the hardware last chosen on
  // another line in place of the hardware chosen for it, since the egress rule resets any width but 29.50.
  if (netSizeOf(form.line()) != netBefore) checkforcasementegresshinge(form);
  demandLargerVent(form);
  if (outcome == DoorSizeOutcome::PickStockSize) form.offerStockDoorSizes();
}

void validatepatiodoorsizes(LineWorkspace& form) {
  const FrameSize before = enteredSizeOf(form.line());
  if (!before.isGiven() || form.isBatched()) return;
  const DoorSizeOutcome outcome = applyDoorSizeRules(form.order(), form.line());
  if (enteredSizeOf(form.line()) != before) followEnteredSize(form);
  if (outcome == DoorSizeOutcome::PickStockSize) form.offerStockDoorSizes();
}

}  // namespace rvde
