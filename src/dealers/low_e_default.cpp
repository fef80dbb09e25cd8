#include "dealers/low_e_default.h"

#include <algorithm>

#include "dealers/account_settings.h"
#include "platform/base/text.h"
#include "schema/accounts.h"
#include "session/database.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/session.h"
#include "session/settings.h"

namespace rvde {
namespace {

constexpr AccountList kLowEDealers{"glowedefaultdealers", "VORHAND,VORH009,VORH013,VORH014,VORH015,VORH017"};
constexpr std::string_view kEntry = "flowe=270{}[]()";
constexpr std::string_view kSection = "[OPTIONDEFAULTS]";
constexpr std::string_view kEmptySections =
    "[OPTIONDEFAULTS]\r[SYSTEMDEFAULTS]\r[PRODUCTSAVAILABLE]\r[PRICINGDISCOUNTS]\r[OPTIONPRICEOVERRIDE]\r"
    "[PRICINGADJUSTMENTS]\r[END]\r";

std::vector<Row> settingsToCheck(const OpenOrder& order) {
  const Session& session = order.session();
  const Table& settings = session.table(rvdeini::table);
  if (session.database().gplantdatabase) {
    const std::optional<Row> dealers = settings.find(rvdeini::FDEALERNO, order.dealerNumber());
    return dealers ? std::vector{*dealers} : std::vector<Row>();
  }
  if (!settings.find(rvdeini::FDEALERNO, session.login().gaccountname)) return {};
  return settings.rows().toVector();
}

/// Where the line that follows `position` starts, or the memo's end.
size_t nextLine(std::string_view memo, size_t position) {
  return std::min(memo.find_first_not_of("\r\n", memo.find_first_of("\r\n", position)), memo.size());
}

}  // namespace

std::string withLowEDefault(std::string_view memo) {
  std::string text(isBlank(memo) ? kEmptySections : memo);
  if (!text.ends_with('\r') && !text.ends_with('\n')) text += '\r';
  if (!containsAnyCase(text, kSection)) {
    text.insert(std::min(upper(text).find("[END]"), text.size()), std::string(kSection) + "\r");
  }
  size_t place = nextLine(text, upper(text).find(kSection));
  while (place < text.size() && !trimLeft(text.substr(place)).starts_with('[')) place = nextLine(text, place);
  return text.insert(place, std::string(kEntry) + "\r");
}

void ensureLowEDefault(const OpenOrder& order) {
  if (!order.session().settings().listsBeginningOf(kLowEDealers, order.dealerNumber())) return;
  bool changed = false;
  for (Row& settings : settingsToCheck(order)) {
    if (containsAnyCase(settings[rvdeini::finidata], kEntry)) continue;
    // Mends: replacing the whole memo by the skeleton would erase the account's other settings, its
    // discounts, products and price adjustments; the entry joins them instead.
    settings.set(rvdeini::finidata, withLowEDefault(settings[rvdeini::finidata]));
    changed = true;
  }
  if (changed) optiondefaults(order);
}

}  // namespace rvde
