/*
 * Keeps a line's blind colour and handing in step with its glass, grids and frame colour. Building
 * the colour list clears blinds that the line cannot have and passes its lock on to the handing
 * list. Choosing a colour stores it on the line first, since the size checks, repricing and
 * handing list that follow work from the line.
 */
#include "option_controls/blinds/blind_lists.h"

#include "option_controls/entry_controls.h"
#include "option_controls/glass/glass_controls.h"
#include "option_controls/line_workspace.h"
#include "platform/base/text.h"
#include "schema/finish_codes.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

constexpr const char* kGlassWithBlinds =
    "Blinds can be ordered in the following glass combinations: \r"
    "  366 Neat / Valtis\r  270 Neat / Valtis\r  366 / Clear\r  270 / Clear\r  Clear / Clear";

// A glass override or a grid rules blinds out before the glass is looked at. After that the
// coating and glass type must fit each other: "366N" with "84" passes, as does "366" with "CL",
// but "366N" with "CL" does not.
bool canHaveBlinds(const Row& line) {
  if (!sameAsOneOf(line[fglovride1], {"", "N"}) || !sameAsOneOf(line[fgrid], {"", "N"})) return false;
  if (sameAsOneOf(line[flowe], {"366N", "270N"}))
    return sameAsOneOf(line[fglassty1], {"81", "84", "85", "87"});
  return sameAsOneOf(line[flowe], {"366", "270", "NO", ""}) && line[fglassty1] == "CL";
}

// A blank field counts as "F", so choosing "No" on a line that never had blinds is not taken for a
// change.
std::string blindOf(const Row& line) {
  return line.isBlank(fblind) ? "F" : line[fblind];
}

ChoiceList blindColours(const Row& line) {
  const Choice none{"No", "F"};
  const Choice white{"White", "W"};
  const Choice tan{"Tan", "A"};
  const Choice slate{"Slate", "B"};
  const Choice espresso{"Espresso", "E"};

  const std::string frame = line[fcolor];
  // Paint is tested first, so a painted line is offered all the colours whatever its frame code. A
  // frame code that no test knows is offered only "No".
  if (isPainted(line, no_paint::kBothSidesOrNone)) return {none, white, tan, slate, espresso};
  if (sameAsOneOf(frame, {"WH", "BW", "bW", "mW"})) return {none, white, espresso, slate};
  if (sameAsOneOf(frame, {"AD", "BA", "bA", "mA"})) return {none, tan, espresso, slate};
  if (frame == "BC" || sameAsOneOf(upper(frame), {"BK", "MV"})) return {none, slate, espresso};
  return {none};
}

void showBlind(Prompt& list) {
  list.select(blindOf(list.line()));
}

void initBlinds(Prompt& list) {
  Row& line = list.line();
  list.look.tooltip = kGlassWithBlinds;
  list.locked = !canHaveBlinds(line);
  if (list.locked) {
    line.set(fblind, "F");
    line.set(fblindhnd, "");
  }
  list.choices = blindColours(line);
  showBlind(list);

  // The handing list may not be on this page. Where it is, it shows the stored side again, which
  // may just have been cleared above.
  if (Prompt* handing = list.page().find("optFblindhnd")) {
    showStored(*handing);
    handing->locked = list.locked;
  }
}

void updatefblind(Prompt& list) {
  Row& line = list.line();
  LineWorkspace& form = list.form();
  // Choosing the colour that already stands stops here, without checks or repricing.
  if (list.value() == blindOf(line)) return;

  line.set(fblind, list.value());
  checkforblindsizerestrictions(form);
  leaveWidthHeight(form);
  form.refreshmainwindow();
  form.refreshdetailindex();

  if (Prompt* handing = form.linePage().find("optFblindhnd")) {
    handing->init();
    handing->locked = false;
  }
  form.reprice();
  form.linePage().init({glass::kGas});
  followUp(list, Then::ShowPrice | Then::Reword);
}

// Does more than list choices: it locks the list and clears the side where there are no blinds,
// and stores "L" where a side is needed but none is set. A 4622 with white blinds and a blank side
// thus becomes left-handed as soon as the list is built.
ChoiceList handings(Prompt& list) {
  Row& line = list.line();
  list.locked = blindOf(line) == "F";
  if (list.locked) line.set(fblindhnd, "");
  if (list.locked || !hasBlindHanding(line)) return {};
  if (line.isBlank(fblindhnd)) line.set(fblindhnd, "L");
  return {{"Left", "L"}, {"Right", "R"}};
}

}  // namespace

// Only the beginning is compared, so a 4622 with a suffix counts too.
bool hasBlindHanding(const Row& line) {
  return beginsWithOneOf(line[fmodelno], {"4622", "3411", "3410", "3511"});
}

const OptionControl lstfblind{
    .whenBatched = WhenBatched::Allow,
    .init = initBlinds,
    .update = updatefblind,
};

const OptionControl lstfblindhnd{
    .field = fblindhnd,
    .target = Target::Line,
    .choices = handings,
    .whenBatched = WhenBatched::Allow,
};

}  // namespace rvde
