#include "option_controls/frame/foam_and_stiffener.h"
#include "options/handlers.h"
#include "options/masked_option.h"
#include "platform/base/not_built.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

constexpr MaskedOption kFoam{
    .field = ffoam,
    .masks = kxwin::ffoam,
    .fallback = "F",
    .caption = "Foam Filled: ",
    .control = &lstffoam,
};

/// The foam that a model takes in place of the one last chosen. Empty leaves it to the list.
std::string foamAfter(std::string_view last, std::string_view model) {
  const bool alwaysFilled = beginsWithOneOf(model, {"46", "47"});
  const bool takesSashFoam = alwaysFilled || beginsWithOneOf(model, {"11", "12", "31", "32"});
  const bool takesFrameFoam =
      takesSashFoam || beginsWithOneOf(model, {"10", "30", "33", "34", "35", "38", "60", "63"});
  if (last == "T") return takesSashFoam ? "T" : "M";
  if (last == "M") return takesFrameFoam ? "M" : "F";
  return alwaysFilled ? "" : "F";
}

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

}  // namespace

void do_ffoam(PageBuild& build, Row& record) {
  ResolvedOption foam = resolveOption(build, kFoam);
  if (foam.offer == Offer::None) return;

  const std::string model = record[fmodelno];
  if (containsAnyCase(build.order.header()[fsalesman], "NOFOAM") && beginsWithOneOf(model, {"D", "C"}))
    foam.preset = "N";

  const std::string last = trim(build.order.lastChosen().text("ffoam"));
  const bool prompted = foam.offer == Offer::Prompted;
  fillBlank(record, ffoam, prompted && !last.empty() ? foamAfter(last, model) : foam.preset);
  if (prompted) addPrompt(build, kFoam);
}

void do_fmfstiff(PageBuild& build, Row& record) {
  offerOption(build, record, kStiffener);
}

void do_decor(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option decor", Missing::BackgroundStep);
}

void do_fvcb(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fvcb", Missing::BackgroundStep);
}

void do_fsflange(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fsflange", Missing::BackgroundStep);
}

void do_frfin(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option frfin", Missing::BackgroundStep);
}

void do_fflattrim(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the option fflattrim", Missing::BackgroundStep);
}

}  // namespace rvde
