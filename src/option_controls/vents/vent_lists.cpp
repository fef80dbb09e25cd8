#include "option_controls/vents/vent_lists.h"

#include "option_controls/line_workspace.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/order_state.h"

namespace rvde {
namespace {

constexpr const char* kVentTitle = "Fresh Air Vents";

bool isTooNarrowForVent(const Row& unit) {
  return beginsWithOneOf(unit[fmodelno], {"34", "35"}) && unit[fhormfsize] < 24;
}

bool overridesMinimum(const Prompt& list) {
  return list.order().state().goverrideminimumrestrictions &&
         list.session().prompts().confirm(
             kVentTitle,
             "The STANDARD minimum size for a 3000 Series Casement/Awning with fresh "
             "air vents is 24\".\r\rDo you want to OVERRIDE?",
             Answer::Yes, Icon::Stop);
}

void refuseVent(Prompt& list) {
  list.session().prompts().tell(kVentTitle,
                                "The minimum size for a 3000 Series Casement/Awning with fresh air vents is "
                                "24\".\r\rThis setting be reset to \"No\".");
  list.row().set(fvntl, false);
  showStored(list);
  followUp(list, Then::Reprice | Then::Reword);
}

void updatevntl(Prompt& list) {
  const bool wanted = list.value() == yesOrNo(true);
  if (wanted == list.row()[fvntl]) return;
  if (wanted && isTooNarrowForVent(list.row())) {
    if (!overridesMinimum(list)) return refuseVent(list);
    // A vent let through below the minimum is only recorded: its sizes, price and option text wait for the
    // line's next change.
    list.row().set(fvntl, true);
    return;
  }
  applyValue(list);
}

void pickVentilator(Prompt& list) {
  if (refusedWhenBatched(list)) return;
  if (list.value() == yesOrNo(true)) {
    list.session().prompts().tell(
        kVentTitle,
        "Fresh Air Vent vinyl material for window color \"BC\" requires painting and "
        "could extend your leadtime.");
  }
  list.update();
}

ChoiceList sideChoices(Prompt& list) {
  const Row& unit = list.row();
  ChoiceList sides{{"Left", "L"}, {"Right", "R"}};
  if (unit[fwindows] == 0 && unit[fglass] == 3 && unit[foperate] == 1)
    sides.insert(sides.end(), {{"Center - Slide Left", "1"}, {"Center - Slide Right", "2"}});
  return sides;
}

void showSide(Prompt& list) {
  if (!list.select(list.row()[fventopn])) list.selectAt(0);
}

ChoiceList stopChoices(Prompt& list) {
  const Choice stop{"Vent Stop", "T"};
  const Choice wocd{"WOCD Lock", "S"};
  const Choice none{"None", "F"};
  const Row& unit = list.row();
  const char style = unit[foperate] > 0 ? charAt(unit[fmodelno], 2) : ' ';

  if (style == '4' || style == '5') return {wocd, none};
  if (style == '2' && !sameAsOneOf(unit[fcolor], {"BC", "bc", "BK", "bk", "mv"})) return {stop, wocd, none};
  return {stop, {"Plunge Lock", "H"}, wocd, none};
}

}  // namespace

const OptionControl lstfvntl{
    .field = fvntl,
    .choices = noOrYes,
    .then = Then::Resize | Then::Reprice | Then::Reword,
    .show = [](Prompt& list) { list.select(yesOrNo(list.row()[fvntl])); },
    .update = updatevntl,
    .change = pickVentilator,
};

// The side of the vent changes no grid caption or count, so the redraw is all that the grid prompts need.
// Settles: the vent side's own rule draws the unit before the option text is rebuilt, ahead of the usual
// order of a change, which draws last.
const OptionControl lstfventopn{
    .field = fventopn,
    .choices = sideChoices,
    .whenBatched = WhenBatched::ShowAsAtFocus,
    .consequences = [](Prompt& list) { list.form().drawWindow(); },
    .then = Then::Reword,
    .show = showSide,
    .dropsOnFocus = false,
    // Its focus handling is its own: the options window stays where the user had it.
    .scroll = PageScroll::Never,
};

const OptionControl lstfvstop{
    .field = fvstop, .choices = stopChoices, .remembers = true, .then = Then::Reprice | Then::Reword};

}  // namespace rvde
