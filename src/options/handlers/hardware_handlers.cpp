#include "option_controls/locks/lock_controls.h"
#include "options/handlers.h"
#include "options/masked_option.h"
#include "schema/finish_codes.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

constexpr MaskedOption kCrank{.field = fcatyp, .masks = kxwin::fcaty, .accountDefaults = "SH1 LH1"};
constexpr MaskedOption kCrankColour{.field = fcaclr, .masks = kxwin::fcacl, .accountDefaults = "CH BR WH AD"};

constexpr MaskedOption kPlungeLock{
    .field = fplunglock,
    .masks = kxwin::fpllk,
    // Settles: the plunge lock's own rule takes only "T" or "F" from the account, not its "TF".
    .accountDefaults = "T F",
    .promptAsksAccount = true,
    .remembers = true,
    .caption = "Plunge Lock: ",
    .control = &lstfplunglock,
};

/// Fills a blank field, and answers whether it is to be prompted. A prompted field starts from the value last
/// chosen, then from `suiting`, and only then from the default.
bool fillHardware(PageBuild& build, Row& record, const MaskedOption& option, std::string_view suiting = {}) {
  const ResolvedOption resolved = resolveOption(build, option);
  if (resolved.offer == Offer::Prompted) {
    fillBlank(record, option.field, build.order.lastChosen().text(option.field.name()));
    fillBlank(record, option.field, suiting);
  }
  if (resolved.offer != Offer::None) fillBlank(record, option.field, resolved.preset);
  return resolved.offer == Offer::Prompted;
}

}  // namespace

void do_fplunglock(PageBuild& build, Row& record) {
  offerOption(build, record, kPlungeLock);
}

void do_fcatyp_fcaclr(PageBuild& build, Row& record) {
  if (record[foperate] <= 0) return;
  const bool asksType = fillHardware(build, record, kCrank);
  const bool asksColour =
      fillHardware(build, record, kCrankColour, FinishCodes::of(record).isWoodInside() ? "BZ" : "");
  if (asksType || asksColour) build.page.addGlobalCaption("lblCaLock", "Hardware: ");
  if (asksType) build.page.add("optFcatyp", lstcasementhardware);
  if (asksColour) build.page.add("optFcaclr", lstcasementhardwarecolor);
}

}  // namespace rvde
