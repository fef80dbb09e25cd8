/*
 * Works out the foam and glass strength that a record gets when it has none of its own. ruleOf
 * gathers the dealer's override, the account's default and the model's own settings; foamDefault
 * and strengthDefault weigh these against the value last chosen; and fillFoam and fillStrength
 * store the outcome. The stages of the foam rule depend on each other, because an empty code from
 * foamAfter is settled only by foamListed.
 */
#include "packages/cleared_options.h"

#include "packages/account_option_defaults.h"
#include "packages/dealer_overrides.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"
#include "session/open_order.h"

namespace rvde {
namespace {

bool isAlwaysFoamed(std::string_view model) {
  return beginsWithOneOf(model, {"46", "47"});
}

/// The foam that a model takes in place of the one last chosen. Empty leaves it to the list.
std::string foamAfter(std::string_view last, std::string_view model) {
  // The sets nest: a model that is always filled takes sash foam, and one that takes sash foam
  // takes frame foam. A last choice of "T" becomes "M" on a 34 model, while "F" on a 46 model
  // gives an empty code, which foamListed turns into "M".
  const bool alwaysFilled = isAlwaysFoamed(model);
  const bool takesSashFoam = alwaysFilled || beginsWithOneOf(model, {"11", "12", "31", "32"});
  const bool takesFrameFoam =
      takesSashFoam || beginsWithOneOf(model, {"10", "30", "33", "34", "35", "38", "60", "63"});
  if (last == "T") return takesSashFoam ? "T" : "M";
  if (last == "M") return takesFrameFoam ? "M" : "F";
  return alwaysFilled ? "" : "F";
}

/// What holds for an option of a model: the dealer's rule for it, else the model's own mask, and the
/// defaults of the dealer's rule, the account and the model.
struct OptionRule {
  std::string mask;
  // Present but empty differs from absent: an empty preset in the dealer's rule still outranks the
  // account's and the model's, and foamPreset then ends at "F".
  std::optional<std::string> dealers;
  std::string account;
  std::string model;

  bool isPrompted() const { return beginsWith(mask, "PROMPT"); }
  bool isOffered() const { return isPrompted() || beginsWith(mask, "DEFAULT"); }
};

OptionRule ruleOf(const OpenOrder& order, const Row& win, const Row& record, const kxwin::CodeOption& masks,
                  std::string_view option) {
  const std::string model = record[fmodelno];
  const std::optional<OptionOverride> dealers =
      comdealeroverride(order.session(), win, model, option, order.dealerNumber());
  OptionRule rule{.mask = trim(dealers ? dealers->mask : win[masks.emsk]),
                  .account = comsetdefaultoption(order, option, win[kxwin::fline], model),
                  .model = win[masks.dflt]};
  if (dealers) rule.dealers = dealers->preset;
  return rule;
}

/// The dealer's default, else the account's, else the model's, "F" where all are empty.
std::string foamPreset(const OptionRule& rule) {
  std::string preset = rule.dealers.value_or(rule.account.empty() ? upper(trim(rule.model)) : rule.account);
  return preset.empty() ? "F" : preset;
}

}  // namespace

// The first letter doubles as the fallback in foamListed, so the order within each string matters.
// A "T" on a 34 model meets "FM" and becomes "F".
std::string_view foamsListed(const Row& record) {
  const std::string model = record[fmodelno];
  if (record[fpackname] == "SS1" || beginsWithOneOf(model, {"11", "12", "31", "32", "OM", "NM"}))
    return "FMT";
  return isAlwaysFoamed(model) ? "MT" : "FM";
}

std::string foamListed(const Row& record) {
  const std::string foam = record[ffoam];
  if (isBlank(foam)) return isAlwaysFoamed(record[fmodelno]) ? "M" : "F";
  const std::string_view listed = foamsListed(record);
  return contains(listed, foam) ? foam : std::string(1, listed.front());
}

std::optional<FoamDefault> foamDefault(const OpenOrder& order, const Row& win, const Row& record) {
  const OptionRule rule = ruleOf(order, win, record, kxwin::ffoam, "ffoam");
  if (!rule.isOffered()) return std::nullopt;

  const std::string model = record[fmodelno];
  const bool unfoamed =
      containsAnyCase(order.header()[fsalesman], "NOFOAM") && beginsWithOneOf(model, {"D", "C"});
  // "N" or the preset stands only if the option is not prompted or nothing was chosen before;
  // otherwise the last choice decides.
  const std::string preset = unfoamed ? "N" : foamPreset(rule);
  const std::string last = trim(order.lastChosen().text("ffoam"));
  const bool prompted = rule.isPrompted();
  return FoamDefault{.code = prompted && !last.empty() ? foamAfter(last, model) : preset,
                     .prompted = prompted};
}

void fillFoam(const OpenOrder& order, const Row& win, Row& line) {
  if (!line.isBlank(ffoam) || beginsWith(line[fmodelno], "68")) return;
  const std::optional<FoamDefault> foam = foamDefault(order, win, line);
  if (!foam) return;
  line.set(ffoam, foam->code);
  // foamListed reads the foam from the line itself, so the code has to be stored before this call.
  if (foam->prompted) line.set(ffoam, foamListed(line));
}

std::optional<std::string> strengthDefault(const OpenOrder& order, const Row& win, const Row& record,
                                           bool isBeingSetUp) {
  const OptionRule rule = ruleOf(order, win, record, kxwin::fglst, "fglstr");
  const std::string preset = rule.dealers.value_or(rule.model);
  // A strength that is not prompted is given only when all three strength fields are blank, and
  // then from the dealer's rule or the model; the account's default plays no part.
  if (!rule.isPrompted()) {
    const bool unset = isBlank(record[fglstr] + record[fglstr1] + record[fglstr2]);
    return rule.isOffered() && unset ? std::optional(preset) : std::nullopt;
  }
  const bool isDoor = isDoorModel(trim(record[fmodelno]));
  const std::string last = trim(order.lastChosen().text(isDoor ? "fglstrpd" : "fglstr"));
  // During set-up, with no earlier choice, a door's strength is always replaced, but a window's
  // only when the account has a default. In other cases a strength already present is kept. The
  // value then comes from the last choice, the account, and the dealer's or model's preset, in
  // that order.
  const bool replaces = isBeingSetUp && last.empty() && (isDoor || !rule.account.empty());
  if (!replaces && !isBlank(record[fglstr])) return std::nullopt;
  if (!last.empty()) return last;
  return rule.account.empty() ? preset : rule.account;
}

// Passes false for isBeingSetUp, as a record that already has a strength is turned away at once
// and there is nothing to replace.
void fillStrength(const OpenOrder& order, const Row& win, Row& record) {
  if (!isBlank(record[fglstr])) return;
  const std::optional<std::string> strength = strengthDefault(order, win, record, false);
  if (!strength) return;
  record.set(fglstr, *strength);
  record.setBlank(fglstr1);
  record.setBlank(fglstr2);
}

}  // namespace rvde
