#include "packages/account_option_defaults.h"

#include <algorithm>

#include "platform/base/text.h"
#include "schema/model_kinds.h"
#include "session/database.h"
#include "session/open_order.h"

namespace rvde {
namespace {

bool namesModel(std::string_view list, std::string_view model) {
  const std::string keys[] = {left(model, 1) + "*", left(model, 2) + "*", left(model, 3) + "*",
                              left(model, 4), "*"};
  return std::ranges::any_of(
      keys, [list](const std::string& key) { return occursInAnyCase("," + key + ",", list); });
}

bool applies(const OptionDefault& entry, std::string_view option, std::string_view productLine) {
  if (!beginsWithAnyCase(trim(option), trim(entry.option))) return false;
  return contains(entry.line, ",*,") || beginsWithAnyCase(trim(productLine), trim(entry.line));
}

/// The second plant glazes its patio doors with 366 for accounts that have no defaults of their own.
std::string plantDefault(const Session& session, std::string_view option, std::string_view model) {
  const bool secondPlant = beginsWithAnyCase(trim(session.database().gplantcode), "CRV");
  return secondPlant && sameTextAnyCase(trim(option), "flowe") && isDoorModel(model) ? "366" : "";
}

}  // namespace

std::string comsetdefaultoption(const OpenOrder& order, std::string_view option, std::string_view productLine,
                                std::string_view model) {
  // The entries belong to the open order, so there is no lookup without them: empty is an account with none.
  const std::vector<OptionDefault>& entries = order.group<OptionDefaults>().goptiondefaults;
  // The plant rule reads the model number as it is held; only the entries' model keys trim it.
  if (entries.empty() || isBlank(entries.front().option)) return plantDefault(order.session(), option, model);
  model = trimmedView(model);

  std::string result;
  for (const OptionDefault& entry : entries) {
    if (!applies(entry, option, productLine)) continue;
    if (namesModel(entry.excluded, model)) {
      result.clear();
    } else if (isBlank(entry.included) || namesModel(entry.included, model)) {
      result = upper(trim(entry.value));
    }
  }
  return result;
}

}  // namespace rvde
