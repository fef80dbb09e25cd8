/*
 * Runs the lists for gas fill, breather tubes, spacer colour and protective film, all kept on the
 * order line. Gas and tubes are tied together: both work on the flags `fargon`, `fkargon` and
 * `fbreather`, and a change of tubes resets the gas and rebuilds its list. Building a list is not
 * a pure read, since the tube, spacer and film lists may correct the line as they are built.
 */
#include "option_controls/glass/glass_controls.h"
#include "option_controls/glass/glass_rules.h"
#include "option_controls/line_workspace.h"
#include "platform/base/text.h"
#include "schema/finish_codes.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

using namespace glass;

// The film list does not use this set: it copies its own value to the units, so it needs no push
// down.
constexpr Then kSharedWithUnits = Then::PushDown | Then::Reprice | Then::Reword;

// Gas.

/// Krypton is listed only for the line that has it.
ChoiceList gasChoices(Prompt& list) {
  const Choice none{"None", "N"};
  const Choice argon{"Argon", "A"};
  const Row& line = list.line();
  // This test comes first, so tubes leave None as the only row even for a model that otherwise
  // gets only argon.
  if (line[fbreather]) return {none};

  const bool onlyArgon = trim(line[fmodelno]) == "3310T" && list.win()[kxwin::farg.emsk] == "PROMPT" &&
                         list.win()[kxwin::fkar.emsk] != "PROMPT";
  if (onlyArgon) return {argon};
  if (line[fkargon]) return {none, argon, {"Krypton", "K"}};
  return {none, argon};
}

void showGas(Prompt& list) {
  const Row& line = list.line();
  if (!list.select(line[fargon] ? "A" : line[fkargon] ? "K" : "N")) list.selectAt(0);
}

void updateargon(Prompt& list) {
  Row& line = list.line();
  const std::string gas = list.value();
  list.order().lastChosen().set("fargon", gas);
  // Without this return, choosing the gas that the line already has would rebuild the list and
  // price the line again.
  if (line[fargon] == (gas == "A") && line[fkargon] == (gas == "K")) return;

  line.set(fargon, gas == "A");
  line.set(fkargon, gas == "K");
  // The rows depend on the flags just written. After a change from krypton to argon, `fkargon` is
  // false and the rebuilt list holds only None and Argon.
  list.init();
  followUp(list, kSharedWithUnits);
}

// Breather tubes, through which any gas would escape.

void showBreather(Prompt& list) {
  const Row& line = list.line();
  list.select(line[fbreather] ? kFlagLetters.yes : kFlagLetters.no);
}

void initBreather(Prompt& list) {
  buildAndShow(list);
  if (list.line()[fbreather]) list.line().set(fargon, false);
}

/// False when the user would rather keep the gas.
bool warnAboutGas(Prompts& prompts, bool tubes) {
  if (tubes) {
    return prompts.confirm(
        "Breather Tubes",
        "Selecting Breather Tubes will change the Argon or Krypton setting to \"None\".\r\r"
        "Do you want to continue and change the Breather Tube selection to \"Yes\"?.");
  }
  prompts.tell("Breather Tubes",
               "Removing Breather Tubes will change the gas fill setting to \"Argon\".\r\r"
               "If you need Kryton, you will need to change it manually.");
  // Only adding tubes can be refused; removing them shows a notice and goes on.
  return true;
}

void updatebreather(Prompt& list) {
  Row& line = list.line();
  const bool tubes = list.value() == kFlagLetters.yes;
  // Nothing has been stored yet, so a refusal only has to show the line's own value again.
  if (!warnAboutGas(list.session().prompts(), tubes)) return showBreather(list);
  if (tubes == line[fbreather]) return;

  // The return above leaves only real changes, so the old value must be the opposite of the new
  // one.
  logChange(list, "Breather Tube setting", yesOrNo(!tubes), yesOrNo(tubes));
  line.set(fbreather, tubes);
  list.order().lastChosen().set("fbreather", tubes);
  if (tubes) list.order().lastChosen().set("fargon", "N");
  // Removing tubes from a coated line without krypton turns argon on; with `flowe` at NO the line
  // stays without gas. The gas list is rebuilt after this, because it reads these flags and
  // `fbreather`.
  refillGas(line, tubes || line[flowe] == "NO");
  list.page().init({kGas});
  followUp(list, kSharedWithUnits);
}

// The spacer.

/// A colour that is no longer sold is listed only for the line that has it.
ChoiceList spacerChoices(Prompt& list) {
  Row& line = list.line();
  ChoiceList colours{{"Stainless", "SS"}, {"Black", "BK"}};
  for (const Choice& old : ChoiceList{{"Gray", "GR"}, {"Light Bronze", "LZ"}, {"Dark Bronze", "DZ"}}) {
    if (line[fglspacer] == old.code) colours.push_back(old);
  }
  // This relies on Black standing last when no old colour is added. BK then equals the last code
  // and is kept, GR equals the row just added, and SS or an unknown code becomes SS. With the
  // first two rows swapped, a stored BK would be turned into SS.
  if (line[fglspacer] != colours.back().code) line.set(fglspacer, "SS");
  return colours;
}

// The protective film.

void updatewowpreserve(Prompt& list) {
  for (Row& unit : list.order().unitsOf(list.line())) unit.set(fpreserve, list.line()[fpreserve]);
}

/// A painted line always has the film.
ChoiceList preserveChoices(Prompt& list) {
  const bool painted = isPainted(list.line(), "    ,NONO,NONE,----,????");
  if (painted) list.line().set(fpreserve, true);
  // The copy follows the painted rule, so the units receive the forced value too.
  updatewowpreserve(list);
  const ChoiceList rows = noOrYesLettered();
  return painted ? ChoiceList{rows.back()} : rows;
}

constexpr int kFlagColumnPixels[] = {72, 25};
constexpr int kSpacerColumnPixels[] = {155, 20};

}  // namespace

const OptionControl lstfargon{.choices = gasChoices, .show = showGas, .update = updateargon};

// It is made as the Preserve list is, and keeps its look and its focus.
const OptionControl lstfbreather{
    .choices = [](Prompt&) { return noOrYesLettered(); },
    .columnPixels = kFlagColumnPixels,
    .show = showBreather,
    .init = initBreather,
    .update = updatebreather,
    .dropsOnFocus = false,
    .scroll = PageScroll::Never,
};

const OptionControl lstfglspacer{
    .field = fglspacer,
    .target = Target::Line,
    .choices = spacerChoices,
    .columnPixels = kSpacerColumnPixels,
    .logTitle = "Glass Spacer value",
    .remembers = true,
    .consequences = buildAndShow,
    .then = kSharedWithUnits,
};

const OptionControl lstfpreserve{
    .field = fpreserve,
    .target = Target::Line,
    .flagCodes = kFlagLetters,
    .choices = preserveChoices,
    .columnPixels = kFlagColumnPixels,
    .logTitle = "Preserve setting",
    .remembers = true,
    .consequences = updatewowpreserve,
    .then = Then::Reprice | Then::Reword,
    // Its focus only refreshes it: the options window stays where the user had it.
    .dropsOnFocus = false,
    .scroll = PageScroll::Never,
};

}  // namespace rvde
