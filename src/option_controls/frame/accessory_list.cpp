#include "option_controls/frame/accessory_list.h"

#include "option_controls/line_workspace.h"
#include "platform/base/text.h"
#include "schema/finish_codes.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

bool fits(const Row& accessory, const Row& line) {
  const bool forStucco = sameAsOneOf(line[fsflange], {"T", "S"}) || line[fjchannel] || line[fcolor] == "BC";
  return codeIn(line[fline], accessory[rvaccy::faccylines]) &&
         !codeIn(firstChars(line[fmodelno], 2), accessory[rvaccy::fmodexclu]) &&
         (!forStucco || accessory[rvaccy::fincstucco]);
}

void setfilter(Prompt& list) {
  // A list built for a new page has no rows yet.
  const bool isNew = list.choices.empty();
  Row& line = list.line();
  int onOffer = 0;
  list.choices.clear();
  for (const Row& accessory : list.session().reference(rvaccy::table).rows(rvaccy::FSORTORD)) {
    if (!fits(accessory, line)) continue;
    list.choices.push_back({accessory[rvaccy::faccydesc], accessory[rvaccy::faccy]});
    onOffer += accessory[rvaccy::frowcount];
  }
  // Settles: the rows offered are only those the table's filter lets through, yet the list's own steps show
  // None when nothing else is chosen or offered; a None row is added where the table's NONE row is not among
  // them, so a line can always go back to no accessory.
  if (!list.offers("NONE")) list.choices.insert(list.choices.begin(), {"None", "NONE"});

  if (!list.select(FinishCodes::of(line).accessory)) list.select("NONE");
  // A list with nothing to choose is locked against the edit mode's switches, but on a new page it follows
  // the mode it was built in until the next switch.
  const bool noneOnly = list.value() == "NONE" && onOffer <= 1;
  list.locked = noneOnly && !isNew;
  list.locksOnModeSwitch = noneOnly && isNew;
  // Mends: trimming the whole code as the list's rule reads would drop a blank outside paint's spaces and
  // move the inside paint into the outside's place ("  BK" becoming "BK"); the paint codes keep their places.
  if (noneOnly) setAccessory(line, "NONE");
}

void updateaccessories(Prompt& list) {
  Row& line = list.line();
  if (sameTextAnyCase(list.value(), FinishCodes::of(line).accessory)) return;
  // Mends: as in the filter, only the accessory is trimmed, so the paint codes keep their places.
  setAccessory(line, list.value());
  list.order().lastChosen().set("faccy", line[faccy]);
  followUp(list, Then::PushDown | Then::Reprice | Then::Reword);
}

}  // namespace

/// The open list shows each accessory's description and code.
constexpr int kAccessoryColumnPixels[] = {225, 65};

const OptionControl lstfaccessories{
    .columnPixels = kAccessoryColumnPixels,
    .whenBatched = WhenBatched::ShowAsAtFocus,
    .init = setfilter,
    .update = updateaccessories,
    .dropsOnFocus = false,
    .scroll = PageScroll::Never,
};

}  // namespace rvde
