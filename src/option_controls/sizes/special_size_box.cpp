#include "geometry/sash_sizes.h"
#include "geometry/screen_sizes.h"
#include "option_controls/line_workspace.h"
#include "option_controls/size_box.h"
#include "option_controls/size_checks.h"
#include "option_controls/sizes/opening_list.h"
#include "option_controls/sizes/part_sizes.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "session/order_state.h"
#include "session/session.h"
#include "validation/frame_size.h"

namespace rvde {
namespace {

constexpr Decimal kWidestEndVent = 33.5;
constexpr Decimal kLargestSingleVent = 33.3125;

Decimal defaultSizeOf(const Row& row) {
  return row[row[forientn] == "O" ? fvermfsize : fhormfsize] / (row[fglass] == 3 ? 4 : 2);
}

bool isRestricted(const Prompt& box, std::initializer_list<std::string_view> models) {
  return !box.order().state().goverrideminimumrestrictions && beginsWithOneOf(box.row()[fmodelno], models);
}

/// What is typed, in decimal inches. A call-out code is no vent size: like a size not above 0 it is refused
/// without a word of its own, and only a text that reads as nothing is told, by the reading.
std::optional<Decimal> typedVentSize(const Prompt& box) {
  return comconvertnumbers(box.session(), box.line(), box.text).size;
}

enum class Stored { AsTyped, CutDown, Nothing };

Stored storeSize(Prompt& box, Decimal size) {
  Row& row = box.row();
  const Decimal stored = row[fspcsize];
  Prompts& prompts = box.session().prompts();
  if (size > kWidestEndVent && isRestricted(box, {"1132", "3132", "6132"})) {
    prompts.tell("Over Sized Vent",
                 "XOX Sliders are restricted to a maximum 33.50 inch vent Opening Size.\r");
    showSize(box, stored > 0 ? stored : kWidestEndVent);
    return Stored::Nothing;
  }
  if (size > kLargestSingleVent && isRestricted(box, {"1121", "1221", "3121", "3221", "6121", "6221"})) {
    prompts.tell(
        "Over Sized Vent",
        "XO/OX Sliders and Single Hungs are restricted to a maximum 33.3125 inch vent Opening Size.\r");
    row.set(fspcsize, stored > 0 ? min(stored, kLargestSingleVent) : kLargestSingleVent);
    showStoredSize(box);
    return Stored::CutDown;
  }
  row.set(fspcsize, size);
  if (row.has(fliteno) && row[fliteno] <= 0) row.set(fliteno, 1);
  return Stored::AsTyped;
}

/// On the line of a door under a transom, mulled or in one frame, the door is to leave the transom its
/// height.
bool leavesRoomForTransom(const Prompt& box) {
  const Row& row = box.row();
  const Decimal tallestDoor = row[fvermfsize] - kLowestTransom;
  const bool isDoorLine = row.has(fnumunits) && isTransomDoor(row);
  // Mends: a line without a height yet has no transom to leave room for; tested all the same, every door size
  // would be refused with a largest door of less than nothing.
  if (!isDoorLine || row[fvermfsize] <= 0 || row[fspcsize] <= tallestDoor) return true;
  box.session().prompts().tell("Invalid Height",
                               "The Net Frame Height of the Picture Unit cannot be less than 6 inches.\r\r"
                               "The maximum hieght of your patio door cannot exceed " +
                                   decimalInches(tallestDoor) + " inches.\r\r");
  return false;
}

void followNewSize(Prompt& box) {
  LineWorkspace& form = box.form();
  if (Prompt* list = box.page().find("optFopening")) checkminimumsashrestrictions(*list);
  checkLineSize(form);
  // Any model that holds "SO" keeps its glass sizes and strength here, not only a special shape.
  if (contains(box.row()[fmodelno], "SO")) {
    comsashsizes(box.session(), box.page().lineUnit());
    comcalcscreen(box.session(), box.page().lineUnit());
  } else {
    sizeParts(box.page());
  }
  form.reprice();
  form.refreshmfsizesonly();
}

/// A door's height moves its transom too, so it is applied even when it has not changed.
bool isAlwaysApplied(const Row& row) {
  return isDoorModel(row[fmodelno]) || containsAnyCase(row[fmodelno], "T");
}

void enterSize(Prompt& box) {
  if (!updatespcsize(box)) box.keepFocus();
}

void leaveBox(Prompt& box) {
  if (!box.form().isBatched() && sameAsOneOf(box.row()[fopening], {"2", "3"}))
    box.page().remove({box.name()});
}

}  // namespace

// On a batched order the size shown before comes back and the box may be left.
const OptionControl txtfspcsize{
    .kind = PromptKind::TextBox,
    .field = fspcsize,
    .refusalKeepsFocus = false,
    .show = showStoredSize,
    .update = enterSize,
    .leave = leaveBox,
};

bool updatespcsize(Prompt& box) {
  const Row& row = box.row();
  const bool takesDefault = isBlank(box.text);
  const std::optional<Decimal> size = takesDefault ? defaultSizeOf(row) : typedVentSize(box);
  if (takesDefault) showSize(box, *size);
  if (!takesDefault && size == row[fspcsize] && !isAlwaysApplied(row)) return true;
  if (!size || *size <= 0) return false;

  const Stored stored = box.win()[kxwin::fmodelno].empty() ? Stored::AsTyped : storeSize(box, *size);
  if (stored == Stored::Nothing || !leavesRoomForTransom(box)) return false;

  // Mends: a size that was cut down is stored and goes on through the sash, glass and price; stopping here,
  // the capped size would never reach the unit's geometry or its price. Leaving the box with it changes
  // nothing more.
  followNewSize(box);
  return stored == Stored::AsTyped || takesDefault;
}

}  // namespace rvde
