#include "option_controls/blinds/blind_lists.h"
#include "option_controls/captions.h"
#include "options/handlers.h"
#include "options/masked_option.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

/// A default of "T" names no colour, so it is stored but counts as no blind.
constexpr MaskedOption kBlinds{
    .field = fblind,
    .masks = kxwin::fblnd,
    // An account's "TF" is taken too, and reads as no blind: the account's default has been checked
    // against those two letters, not against the two codes.
    .accountDefaults = "T F TF",
    .translate = [](std::string_view preset) -> std::string { return preset == "T" ? "T" : "F"; },
    // Its caption is marked as the whole-order ones are, though blinds have no such update: a double-click on
    // it does nothing, where one on a plain caption would swap the units of a two-unit T-bar line.
    .caption = "Interior Blinds: ",
    .control = &lstfblind,
};

}  // namespace

void do_fblind(PageBuild& build, Row&) {
  offerOption(build, build.line, kBlinds);
  if (!build.page.has("optFblind") || !hasBlindHanding(build.line)) return;
  build.page.add("lblFblindhnd", globalCaption, {.caption = "Handing: "});
  build.page.add("optFblindhnd", lstfblindhnd);
}

}  // namespace rvde
