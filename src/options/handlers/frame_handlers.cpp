/*
 * Fills and prompts for the options of the frame, most of them described by a MaskedOption and
 * handed to offerOption. Foam takes its default from foamDefault instead, the jamb extension also
 * works out a quantity, and the flush fin may first copy the last choice into the record. Foam and
 * the jamb extension fill a blank field before adding the prompt.
 */
#include "geometry/brickmould_sticks.h"
#include "option_controls/captions.h"
#include "option_controls/frame/flange_and_fin.h"
#include "option_controls/frame/foam_and_stiffener.h"
#include "option_controls/frame/trim_lists.h"
#include "options/handlers.h"
#include "options/masked_option.h"
#include "packages/cleared_options.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

constexpr MaskedOption kFoam{
    .field = ffoam,
    .masks = kxwin::ffoam,
    .caption = "Foam Filled: ",
    .control = &lstffoam,
};

// The stored codes are not the account's own: T becomes S, G stays G, and the rest, an empty
// preset included, becomes N.
std::string stiffenerOf(std::string_view preset) {
  if (preset == "T") return "S";
  return preset == "G" ? "G" : "N";
}

constexpr MaskedOption kStiffener{
    .field = fmfstiff,
    .masks = kxwin::fmfs,
    .accountDefaults = "T G F",
    .translate = stiffenerOf,
    .promptAsksAccount = true,
    .caption = "Frame Stiffener: ",
    .control = &lstfmfstiff,
};

constexpr MaskedOption kJambExtension{
    .field = fvcb,
    .masks = kxwin::fvcb,
    .caption = "Jamb Ext.: ",
    .control = &lstfvcb,
};

// T and S are kept; whatever else comes in, an empty preset included, becomes F.
std::string flushFinOf(std::string_view preset) {
  return sameAsOneOf(preset, {"T", "S"}) ? std::string(preset) : "F";
}

constexpr MaskedOption kFlushFin{
    .field = fsflange,
    .masks = kxwin::fsflg,
    .accountDefaults = "T F S",
    .translate = flushFinOf,
    .fallback = "F",
    .caption = "Flush Fin: ",
    .control = &lstfsflange,
};

constexpr MaskedOption kRemoveFin{
    .field = frfin,
    .masks = kxwin::frfin,
    .accountDefaults = "T F S",
    .remembers = true,
    .caption = "Remove Fin: ",
    .control = &lstfrfin,
};

// An empty preset gives N, which keeps "no default given" apart from the F of a default that is
// not T.
std::string flatTrimOf(std::string_view preset) {
  if (preset.empty()) return "N";
  return preset == "T" ? "T" : "F";
}

constexpr MaskedOption kFlatTrim{
    .field = fflattrim,
    .masks = kxwin::fftrm,
    .accountDefaults = "T F",
    .translate = flatTrimOf,
    .remembers = true,
    .caption = "Bend Flat Trim: ",
    .control = &lstfflattrim,
};

}  // namespace

void do_ffoam(PageBuild& build, Row& record) {
  // Without a FoamDefault the field is neither filled nor prompted. With one, a blank field is
  // filled even when no prompt follows.
  const std::optional<FoamDefault> foam = foamDefault(build.order, build.win, record);
  if (!foam) return;
  fillBlank(record, ffoam, foam->code);
  if (foam->prompted) addPrompt(build, kFoam);
}

void do_fmfstiff(PageBuild& build, Row& record) {
  offerOption(build, record, kStiffener);
}

void do_fvcb(PageBuild& build, Row& record) {
  const ResolvedOption jamb = resolveOption(build, kJambExtension);
  if (jamb.offer == Offer::None) return;

  const bool prompted = jamb.offer == Offer::Prompted;
  if (record.isBlank(fvcb)) {
    // The last choice counts when the option is prompted; a silent fill goes by the preset alone.
    const std::string last = prompted ? trim(build.order.lastChosen().text("fvcb")) : "";
    const std::string preset = jamb.preset == "VC" ? "WH" : jamb.preset;
    record.set(fvcb, last.empty() ? preset : last);
    // The quantity covers the whole line, so a result of 2 on a line of 3 units stores 6. It is
    // worked out here just as a blank extension is filled; a line that already has one keeps its
    // stored quantity.
    record.set(fvcbqty, comvcladcalcs(record) * record[fqty]);
  }
  if (!prompted) return;

  addPrompt(build, kJambExtension);
  build.page.addLabel("lblFvcbqty", "13' Pcs:");
  build.page.add("optFvcbqty", txtfvcbqty, {.width = 4});
  build.page.add("lneFvcbqty", actionline);
}

void do_fsflange(PageBuild& build, Row& record) {
  const LastChosen& last = build.order.lastChosen();
  // A copy, because the caption changes for models beginning with 1 while the shared constant
  // cannot.
  MaskedOption option = kFlushFin;
  if (beginsWith(record[fmodelno], "1")) option.caption = "Flush/Channel:";

  // The flange, channel and frame settings are carried over as a set, and a line with its own
  // `fsflange` keeps all three at this step. The copying comes first so that offerOption runs on
  // the record with them in place.
  const bool carriesOver = record.isBlank(fsflange) && !isBlank(last.text("fsflange")) &&
                           resolveOption(build, option).offer == Offer::Prompted;
  if (carriesOver) {
    record.set(fsflange, last.text("fsflange"));
    record.set(fjchannel, last.isOn("fjchannel"));
    record.set(fkframe, last.isOn("fkframe"));
  }
  offerOption(build, record, option);
}

void do_frfin(PageBuild& build, Row& record) {
  offerOption(build, record, kRemoveFin);
}

void do_fflattrim(PageBuild& build, Row& record) {
  offerOption(build, record, kFlatTrim);
  // Marked like the flat trim's own caption, so that a double-click on it leaves the line alone.
  if (build.page.has("optFflattrim"))
    build.page.add("lblFflattrimPieces", globalCaption, {.caption = "12' pcs per widnow"});
}

}  // namespace rvde
