/*
 * Reads the settings memo of the order's account and spreads it over the order's groups, replacing
 * what they held. Opening an order and giving it a dealer share one loading step and differ in
 * stock pricing and markups.
 */
#include "dealers/account_settings.h"

#include "dealers/settings_memo.h"
#include "platform/base/text.h"
#include "pricing/markup_formulas.h"
#include "pricing/restrictions.h"
#include "schema/accounts.h"
#include "schema/order_fields.h"
#include "session/open_order.h"
#include "session/order_state.h"

namespace rvde {
namespace {

SettingsMemo memoOf(const OpenOrder& order) {
  return SettingsMemo(accountSettingsOf(order)[rvdeini::finidata]);
}

void load(const OpenOrder& order, const SettingsMemo& memo) {
  order.group<ModelFilter>().condition = memo.productsavailable();
  order.group<OptionDefaults>().goptiondefaults = memo.optiondefaults();
  // Assigned as a whole, so a rule left from an earlier account cannot survive.
  order.group<DealerRules>() = {.gpricingadjustments = memo.pricingadjustments(),
                                .gpricingdiscounts = memo.pricingdiscounts(),
                                .goptionpriceoverride = memo.optionpriceoverride()};
}

}  // namespace

void loadAccountSettings(const OpenOrder& order) {
  load(order, memoOf(order));
}

void loadOrderMarkups(const OpenOrder& order) {
  if (order.isQuote() || compassesrestrictions(order.session(), "@MARKFORM") ||
      order.state().goutsidesalesorder) {
    getmarkups(order);
  } else {
    // Emptied rather than left alone, so that markups already in the order do not stay in force.
    order.group<Markups>() = {};
  }
}

void takeOverAccountSettings(const OpenOrder& order) {
  const SettingsMemo memo = memoOf(order);
  load(order, memo);
  // A memo without this setting leaves the order's own flag as it was.
  if (const std::optional<bool> stock = memo.systemdefaults()) order.state().gapplystockpricing = *stock;

  if (order.isQuote()) {
    comsetmarkups(order, MarkupSource::Account);
  } else {
    order.group<Markups>() = {};
  }
}

void optiondefaults(const OpenOrder& order) {
  order.group<OptionDefaults>().goptiondefaults = memoOf(order).optiondefaults();
}

void comsetpricingdiscounts(const OpenOrder& order) {
  // Replaces one member; the price adjustments and option overrides beside it stay.
  order.group<DealerRules>().gpricingdiscounts = memoOf(order).pricingdiscounts();
}

}  // namespace rvde
