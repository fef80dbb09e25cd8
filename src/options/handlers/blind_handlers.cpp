#include "option_controls/blinds/blind_lists.h"
#include "options/handlers.h"
#include "options/masked_option.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

/// A default of "T" names no colour, so it is stored but counts as no blind.
constexpr MaskedOption kBlinds{
    .field = fblind,
    .masks = kxwin::fblnd,
    .accountDefaults = "T F",
    .translate = [](std::string_view preset) -> std::string { return preset == "T" ? "T" : "F"; },
    .caption = "Interior Blinds: ",
    .globalCaption = false,
    .control = &lstfblind,
};

}  // namespace

void do_fblind(PageBuild& build, Row&) {
  offerOption(build, build.line, kBlinds);
  if (!build.page.has("optFblind") || !hasBlindHanding(build.line)) return;
  build.page.addLabel("lblFblindhnd", "Handing: ");
  build.page.add("optFblindhnd", lstfblindhnd);
}

}  // namespace rvde
