/*
 * Works out the starting value of the glass options of a unit and decides which of them are put to
 * the user. The handlers mostly follow one path: resolve the offer, store the preset when it is
 * silent, and when it is prompted give the field a starting value and add the list to the page.
 * The glazing upgrade is split in two: do_fglovride_default fills the fields and leaves its
 * verdict in build.lCreateFglovride, while do_fglovride_object adds the list. Choices from the
 * last line generally come before presets, but what is allowed to carry over differs by option.
 */
#include "option_controls/glass/glass_controls.h"
#include "option_controls/glass/glass_rules.h"
#include "options/handlers.h"
#include "options/masked_option.h"
#include "packages/dealer_overrides.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/last_chosen.h"
#include "validation/glazing_eligibility.h"

namespace rvde {
namespace {

// Handed whole to offerOption by do_filt, so its remembered choice and account defaults are dealt
// with there and not by a rule in this namespace.
constexpr MaskedOption kInLiteTempering{
    .field = filt,
    .masks = kxwin::filt,
    .accountDefaults = "T F TF",
    .remembers = true,
    .caption = "DuDazo Tempered: ",
    .control = &lstfilt,
    .pixels = 70,
};

// Serves addPrompt only. It names no account defaults because resolveUpgrade works out the offer
// by hand from two masks.
constexpr MaskedOption kGlazingUpgrade{
    .field = fglovride1, .masks = kxwin::ftrgl, .caption = "Glazing Upgrade: ", .control = &lstfglovride};

// The prompt is tied to fargon, but the choice is kept in two flags, fargon and fkargon, which
// do_fargon sets together.
constexpr MaskedOption kGasFill{
    .field = fargon, .masks = kxwin::farg, .caption = "Argon/Krypton: ", .control = &lstfargon, .pixels = 70};

constexpr MaskedOption kSpacer{
    .field = fglspacer,
    .masks = kxwin::fgspc,
    .accountDefaults = "GR WH BK",
    .caption = "Colored Spacer: ",
    .control = &lstfglspacer,
    .pixels = 175,
};

constexpr MaskedOption kBreatherTubes{
    .field = fbreather,
    .masks = kxwin::fbtub,
    .accountDefaults = "T F",
    .translate = flagOfFirstLetter,
    .caption = "Breather Tube: ",
    .control = &lstfbreather,
    .pixels = 70,
};

constexpr MaskedOption kPreserve{
    .field = fpreserve,
    .masks = kxwin::fpsv,
    .accountDefaults = "T F",
    .translate = flagOfFirstLetter,
    .caption = "Preserve: ",
    .control = &lstfpreserve,
};

// Null means the last line holds no answer, so the preset decides. A stored false is an answer and
// wins: with preset "T", null gives true and false gives false.
bool lastChosenOrDefault(const PageBuild& build, std::string_view flag, const ResolvedOption& option) {
  const LastChosen& last = build.order.lastChosen();
  return last[flag].isNull() ? option.preset == "T" : last.isOn(flag);
}

/// A model has two masks for the one list: that of triple glazing counts only where it is the default.
ResolvedOption resolveUpgrade(const PageBuild& build, const Row& record) {
  const Row& win = build.win;
  // A dealer's override settles the matter alone: neither the model's masks nor the account's
  // default is read after it. Its preset can only lead to "TS" or to nothing, never to "TG".
  const std::optional<OptionOverride> dealers =
      comdealeroverride(build.session, win, record[fmodelno], "FGLOVRIDE", build.order.dealerNumber());
  if (dealers) return {offerOf(dealers->mask), beginsWith(dealers->preset, "T") ? "TS" : ""};

  const std::string accounts = setdefaultoption(build, "fglovride");
  // Triple glazing is tried first, and the first option with both a mask and a default ends the
  // search. A triple mask without its default is passed over, so "TS" gets its turn.
  for (const auto& [option, code] : {std::pair{kxwin::ftrgl, "TG"}, std::pair{kxwin::ftdgl, "TS"}}) {
    if (isBlank(win[option.emsk]) || !win[option.dflt]) continue;
    // An account declines with a piece of the code: "T" lies within "TG" without being "TG", so
    // the upgrade starts blank. The full code "TG" keeps it.
    const bool declined = occursIn(accounts, code) && accounts != code;
    return {offerOf(win[option.emsk]), declined ? "" : code};
  }
  // With no default on either side the mask of the second option still decides the offer, but
  // nothing is preselected.
  return {offerOf(win[kxwin::ftdgl.emsk])};
}

/// Of all upgrades, only triple glazing carries over from the last line.
std::string promptedUpgrade(const PageBuild& build, const Row& record, const ResolvedOption& option) {
  const std::string last = trim(build.order.lastChosen().text("fglovride"));
  if (last.empty()) return option.preset;
  // Once the last line has an upgrade, the preset is out of play: a last choice of "TS" gives a
  // blank start, not the preset. A "TG" or "3S" must also be allowed for this record.
  return sameAsOneOf(last, {"TG", "3S"}) && comcanhaveglassoverride(build.session, record, last) ? last : "";
}

}  // namespace

void do_fglovride_default(PageBuild& build, Row& record) {
  const ResolvedOption option = resolveUpgrade(build, record);
  // Silent triple glazing fills the fields by number of lites and returns without a prompt: with
  // fglass 1 only fglovride1 becomes "TG", with fglass 2 both do. Joining the two fields tests
  // them at once, so a record with either one filled goes on to the code below.
  if (offerOf(build.win[kxwin::ftrgl.emsk]) == Offer::Silently &&
      isBlank(record[fglovride1] + record[fglovride2])) {
    if (option.preset == "TG" && record[fglass] > 0) record.set(fglovride1, "TG");
    if (option.preset == "TG" && record[fglass] > 1) record.set(fglovride2, "TG");
    return;
  }
  // Set before the blank test, so that a record which already holds an upgrade is still marked as
  // prompted although its values are left alone.
  build.lCreateFglovride = option.offer == Offer::Prompted;
  if (!build.lCreateFglovride || !isBlank(record[fglovride1])) return;

  const std::string upgrade = promptedUpgrade(build, record, option);
  record.set(fglovride1, upgrade);
  if (record[fglass] > 1) record.set(fglovride2, upgrade);
  // Has to follow the upgrade just stored: "TG" or "3S" records triple panes, and any other start
  // puts the figure back to 0.
  record.set(fig_lites, sameAsOneOf(upgrade, {"TG", "3S"}) ? glass::kTriplePanes : 0);
}

void do_fglovride_object(PageBuild& build, Row&) {
  addPrompt(build, kGlazingUpgrade);
}

void do_filt(PageBuild& build, Row& record) {
  offerOption(build, record, kInLiteTempering);
}

void do_fargon(PageBuild& build, Row& record) {
  // Neither a dealer's override nor an account's default has a say in the gas.
  const Offer offer = offerOf(build.win[kxwin::farg.emsk]);
  // This overwrites what the record holds, so a silent gas returns to the model's default on every
  // build.
  if (offer == Offer::Silently) record.set(fargon, build.win[kxwin::farg.dflt]);
  if (offer != Offer::Prompted) return;

  // The two flags are written as a pair. No last choice or "A" gives argon on and krypton off, "K"
  // gives the reverse, and any other text turns both off.
  if (record.isBlank(fargon)) {
    const std::string last = trim(build.order.lastChosen().text("fargon"));
    record.set(fargon, last.empty() || last == "A");
    record.set(fkargon, last == "K");
  }
  addPrompt(build, kGasFill);
}

void do_fbreather(PageBuild& build, Row& record) {
  const ResolvedOption option = resolveOption(build, kBreatherTubes);
  // Taken before the flag is set, because the last step needs to know whether this call was the
  // one that answered it.
  const bool unanswered = record.isNull(fbreather);
  if (option.offer == Offer::Silently && !unanswered) fillBlank(record, fbreather, option.preset);
  if (option.offer != Offer::Prompted) return;

  if (unanswered) record.set(fbreather, lastChosenOrDefault(build, "fbreather", option));
  addPrompt(build, kBreatherTubes);
  // The gas was offered before the line was known to have tubes.
  if (unanswered && record[fbreather]) build.page.init({glass::kGas});
}

void do_fglspacer(PageBuild& build, Row& record) {
  const ResolvedOption option = resolveOption(build, kSpacer);
  if (option.offer == Offer::Silently) fillBlank(record, fglspacer, option.preset);
  if (option.offer != Offer::Prompted) return;

  const std::string last = trim(build.order.lastChosen().text("fglspacer"));
  // An account default of "GR" or "WH" goes ahead of the resolved preset, while "BK" does not and
  // leaves option.preset in force. The last line's spacer beats both, and a spacer already on the
  // record is kept.
  const std::string preset = occursIn(option.accountDefault, "GR WH") ? option.accountDefault : option.preset;
  fillBlank(record, fglspacer, last.empty() ? preset : last);
  addPrompt(build, kSpacer);
}

void do_fpreserve(PageBuild& build, Row& record) {
  const ResolvedOption option = resolveOption(build, kPreserve);
  if (option.offer == Offer::Silently) record.set(fpreserve, option.preset == "T");
  if (option.offer != Offer::Prompted) return;

  // The first pass in edit mode is the first build of a line just entered: an open order's lines are shown
  // with the first pass off, and a new order in read mode enters nothing.
  if (build.order.currentLine().gfirstpass && build.form.isEditing()) {
    // The flag is overwritten here, not just filled when blank. Outside that first pass the stored
    // answer must stand, or each rebuild would undo what the user picked.
    record.set(fpreserve, lastChosenOrDefault(build, "fpreserve", option));
  }
  addPrompt(build, kPreserve);
}

}  // namespace rvde
