#include "option_controls/frame/accessory_list.h"
#include "options/handlers.h"
#include "options/masked_option.h"
#include "platform/base/text.h"
#include "schema/finish_codes.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

constexpr MaskedOption kAccessory{
    .field = faccy,
    .masks = kxwin::faccy,
    .caption = "Accessories: ",
    .globalCaption = false,
    .control = &lstfaccessories,
};

/// In capitals whatever case a default was typed in, so that an accessory is always stored the one way.
std::string accessoryIn(std::string_view finish) {
  return upper(FinishCodes::read(finish).accessory);
}

/// An override names the accessory alone, where the account and the model give a whole field.
std::string defaultAccessory(const PageBuild& build, const ResolvedOption& option) {
  // Mends: all of an override after its mask, tildes taken out, runs its exclusion list onto the accessory
  // code, which then names no accessory; the override's default part alone is the code.
  if (option.overridden) return option.preset;
  const std::string accounts = accessoryIn(option.accountDefault);
  return accounts.empty() ? accessoryIn(build.win[kxwin::faccy.dflt]) : accounts;
}

}  // namespace

void do_faccy(PageBuild& build, Row& record) {
  const ResolvedOption option = resolveOption(build, kAccessory);
  const std::string preset = defaultAccessory(build, option);
  const FinishCodes stored = FinishCodes::of(record);
  if (option.offer == Offer::Silently && stored.accessory.empty()) setAccessory(record, preset);
  if (option.offer != Offer::Prompted || preset.empty()) return;

  if (stored.accessory.empty()) {
    // An account default that names a paint alone is no accessory default.
    const std::string last = build.order.lastChosen().text("faccy");
    const std::string accounts = accessoryIn(option.accountDefault);
    if (isBlank(stored.decor())) setDecor(record, "NONO");
    if (!isBlank(last)) {
      setAccessory(record, accessoryIn(last));
    } else {
      setAccessory(record, accounts.empty() ? preset : accounts);
    }
  }
  addPrompt(build, kAccessory);
}

}  // namespace rvde
