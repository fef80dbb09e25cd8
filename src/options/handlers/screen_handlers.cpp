/*
 * Chooses the kind and size of a unit's insect screen, has its dimensions calculated, and offers
 * the screen list and the roller upgrade. A blank fscreen is filled from the model's presets, or,
 * when prompted, from the last line's screen after promptedScreen has adapted it to this model.
 * Kind and size are stored as a pair.
 */
#include "geometry/screen_sizes.h"
#include "option_controls/screens/screen_details.h"
#include "option_controls/screens/screen_list.h"
#include "options/handlers.h"
#include "options/masked_option.h"
#include "platform/base/text.h"
#include "schema/finish_codes.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

constexpr MaskedOption kScreen{
    .field = fscreen,
    .masks = kxwin::fscty,
    .accountDefaults = "R S F V Y N L",
    .caption = "Screen: ",
    .control = &lstfscreen,
};

// Goes by the same mask as kScreen with a default of its own; only its preset is used, never its
// offer.
constexpr MaskedOption kScreenSize{
    .field = fscreensiz,
    .masks = {kxwin::fscty, kxwin::fscsz_dflt},
    .accountDefaults = "H F",
};

struct Screen {
  std::string code;
  std::string size;
};

/// What a prompted screen starts as. Only a 4622 or 4722 has the choice between a full and a half one.
Screen promptedScreen(const LastChosen& last, const Row& unit, const Screen& preset) {
  const bool door = isDoorModel(unit[fmodelno]);
  const bool hasTwoSizes = beginsWithOneOf(unit[fmodelno], {"4622", "4722"});
  // Read from the window's key even for a door, whose own choice is kept under "fscreenpd". A door
  // therefore follows its own last screen, except that "F" on the last window turns it to "R".
  const std::string onWindow = left(last.text("fscreen"), 1);
  const std::string remembered = last.text(door ? "fscreenpd" : "fscreen");

  if (isBlank(remembered)) {
    // Here the size already on the unit is kept, where the other branches take a size from the
    // preset or set "F".
    if (!hasTwoSizes && preset.code == "F") return {"R", unit[fscreensiz]};
    if (!hasTwoSizes && preset.code == "Y") return {"V", "F"};
    return preset;
  }
  // These swaps work on the last choice: "F" starts this unit as "R", and "V" starts a window as
  // "Y". Models with two sizes skip them and take the remembered letter as it is.
  if (!hasTwoSizes && onWindow == "F") return {"R", preset.size};
  if (!hasTwoSizes && onWindow == "V" && !door) return {"Y", preset.size};
  return {left(remembered, 1), preset.size};
}

void fillScreen(PageBuild& build, Row& record, const ResolvedOption& option) {
  Screen screen{option.preset, resolveOption(build, kScreenSize).preset};
  if (option.offer == Offer::Prompted) screen = promptedScreen(build.order.lastChosen(), record, screen);
  record.set(fscreen, screen.code);
  record.set(fscreensiz, screen.size);
  // The calculation needs the kind and size just stored, and is left out while either dimension is
  // still zero.
  if (record[fhormfsize] > 0 && record[fvermfsize] > 0) comcalcscreen(build.session, build.page.lineUnit());
}

}  // namespace

void do_fscreen_fscreensiz(PageBuild& build, Row& record) {
  if (record[foperate] == 0) return;
  const ResolvedOption option = resolveOption(build, kScreen);
  if (option.offer == Offer::None) return;
  // A screen already chosen is kept, but its list is still added below, so rebuilding the page
  // does not lose the prompt.
  if (isBlank(record[fscreen])) fillScreen(build, record, option);
  if (option.offer != Offer::Prompted) return;

  // The bi-fold screen's help button stands beside the caption, ahead of the list.
  build.page.addGlobalCaption("lblFscreen", std::string(kScreen.caption));
  if (beginsWithOneOf(record[fmodelno], {"6821", "6831", "6832", "6842", "6843"})) {
    build.page.add("cmdWhatIsDozOzu1", cmdwhatisdozozu1,
                   {.place = Place::BesideCaption, .caption = "?", .width = 2, .tabStop = false});
  }
  build.page.add("optFscreen", *kScreen.control);
}

void do_fuscrnroll(PageBuild& build, Row& record) {
  Prompt& rollers = build.page.add("optFuscrnroll", chkfuscrnroll,
                                   {.place = Place::NewLine, .caption = "Upgraded Screen Rollers"});
  // Worked out from fscreen as it stands now, so the screen has to be filled before this handler
  // runs.
  rollers.locked = sameAsOneOf(record[fscreen], {"Z", "N"}) || build.line[fcolor] == "BC" ||
                   isPainted(build.line, no_paint::kBothSides);
}

}  // namespace rvde
