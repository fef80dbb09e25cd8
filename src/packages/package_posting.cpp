#include "packages/package_posting.h"

#include <functional>

#include "packages/offered_packages.h"
#include "packages/series_packages.h"
#include "platform/base/not_built.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/login.h"
#include "session/settings.h"

namespace rvde {
namespace {

/// The actions that the order's dealer has a routine of its own for.
std::string_view dealersOwnActions(const OpenOrder& order) {
  const Settings& settings = order.session().settings();
  const std::string dealer = trim(order.dealerNumber());
  const std::string& account = order.session().login().gaccountname;
  const auto either = [&](const auto& test) { return test(dealer) || test(account); };

  bool sellsXv = settings.occursInList(kXvPackageDealers, account);
  for (const std::string& code : settings[kXvPackageDealers]) sellsXv |= containsAnyCase(dealer, code);
  if (sellsXv) return "XV1_PACKAGE XV2_PACKAGE XV3_PACKAGE XV4_PACKAGE XV4_ALTERNATE";
  if (either([](const std::string& name) { return occursInAnyCase(name, "NORTHLUX,NORTHLUXTAC"); })) {
    return "BEST_PACKAGE,BETTR_PACKAGE,GOOD_PACKAGE";
  }
  if (either([&](const std::string& name) { return settings.occursInList(kTorvaTierDealers, name); })) {
    return "TORVA_PACKAGE,ZELKA_PACKAGE,PAVEN_PACKAGE";
  }
  if (either([](const std::string& name) { return beginsWith(name, "KELDROWAN"); }))
    return "STRIP_PACKAGE CPLUS_PACKAGE";
  return "";
}

/// A tempered pane does not fit the thin triple unit of P1N, except in a patio door.
bool needsTemperedVariant(const Row& line) {
  const auto isThinAndTempered = [&line](const NumberField& thickness, const LogicalField& tempered) {
    return line[tempered] && line[thickness] != 0 && line[thickness] <= 0.8125;
  };
  if (occursIn(firstChars(line[fmodelno], 2), "38 48")) return false;
  return isThinAndTempered(fgloa1, fgltmprd1) || isThinAndTempered(fgloa2, fgltmprd2);
}

bool hasFixedGlass(std::string_view action, const Row& line) {
  if (beginsWith(action, "NP_PACKAGE")) {
    const std::string family = trim(line[fline]);
    return occursInAnyCase(family, "QARN1") ||
           (occursInAnyCase(family, "QARN3") && beginsWith(line[fmodelno], "38"));
  }
  return beginsWithOneOf(action, {"P1N_PACKAGE", "P1N_MOD_PACKAGE", "P1N_ALTERNATE", "i81E_PACKAGE",
                                  "R4_PACKAGE", "SS1_PACKAGE"});
}

/// The rule for each row of the line. Empty where the action does not apply to it.
std::function<void(PostedRow&)> seriesRuleFor(std::string_view action, const Row& line) {
  const std::string family = trim(line[fline]);
  if (beginsWith(action, "QM_PACKAGE")) return postQm;
  if (beginsWith(action, "MR_PACKAGE") && !occursInAnyCase(family, "QARN1 QARN3")) return postMr;
  if (occursInAnyCase(action, "MR_PACKAGE,CR_PACKAGE") && occursInAnyCase(family, "QARN1 QARN3 QARN6")) {
    return [code = left(action, 2)](PostedRow& posted) { postMrOrCr(posted, code); };
  }
  return nullptr;
}

}  // namespace

void postspecialglasspackage(const OpenOrder& order, Row& line, std::string_view identifier) {
  std::string action = trim(identifier);
  if (action.empty() || action == "_PACKAGE") return;
  if (beginsWith(action, "P1N_PACKAGE") && needsTemperedVariant(line)) action = "P1N_MOD_PACKAGE";
  if (occursInAnyCase(action, dealersOwnActions(order)) || hasFixedGlass(action, line)) {
    notBuilt(order.session().prompts(), "posting " + action, Missing::BackgroundStep);
    return;
  }

  const std::function<void(PostedRow&)> rule = seriesRuleFor(action, line);
  if (!rule) return;
  PostedRow posted(order, line);
  rule(posted);
  if (line[fnumunits] <= 0) return;
  for (const Row& unit : order.unitsOf(line)) {
    PostedRow postedUnit(order, {line, unit});
    rule(postedUnit);
  }
}

}  // namespace rvde
