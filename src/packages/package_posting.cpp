#include "packages/package_posting.h"

#include <functional>

#include "packages/dealer_packages.h"
#include "packages/fixed_glass_packages.h"
#include "packages/glorand_packages.h"
#include "packages/keldrowan_packages.h"
#include "packages/offered_packages.h"
#include "packages/series_packages.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/login.h"
#include "session/settings.h"

namespace rvde {
namespace {

using DealerProgram = void (*)(const OpenOrder&, Row&, std::string_view);

/// A dealer's own packages, and the program that posts them.
struct DealersPackages {
  std::string_view actions;
  DealerProgram program = nullptr;
};

/// The first dealer that the order or the signed-in account is, decides.
DealersPackages dealersOwnPackages(const OpenOrder& order) {
  const Settings& settings = order.session().settings();
  const std::string dealer = trim(order.dealerNumber());
  const std::string& account = order.session().login().gaccountname;
  const auto either = [&](const auto& test) { return test(dealer) || test(account); };

  bool sellsXv = settings.occursInList(kXvPackageDealers, account);
  for (const std::string& code : settings[kXvPackageDealers]) sellsXv |= containsAnyCase(dealer, code);
  if (sellsXv)
    return {"XV1_PACKAGE XV2_PACKAGE XV3_PACKAGE XV4_PACKAGE XV4_ALTERNATE", postspecialpackageglorand};
  if (either([](const std::string& name) { return occursInAnyCase(name, "NORTHLUX,NORTHLUXTAC"); })) {
    return {"BEST_PACKAGE,BETTR_PACKAGE,GOOD_PACKAGE", postspecialglasspackage_plenk};
  }
  if (either([&](const std::string& name) { return settings.occursInList(kTorvaTierDealers, name); })) {
    return {"TORVA_PACKAGE,ZELKA_PACKAGE,PAVEN_PACKAGE", postspecialglasspackage_wub};
  }
  if (either([](const std::string& name) { return beginsWith(name, "KELDROWAN"); }))
    return {"STRIP_PACKAGE CPLUS_PACKAGE", postspecialglasspackage_keldrowan};
  return {};
}

/// A tempered pane does not fit the thin triple unit of P1N, except in a patio door.
bool needsTemperedVariant(const Row& line) {
  return !occursIn(firstChars(line[fmodelno], 2), "38 48") && hasThinTemperedLite(line);
}

/// The rule for each row of the line. Empty where the action does not apply to it.
std::function<void(PostedRow&)> ruleFor(std::string_view action, const Row& line) {
  const std::string family = trim(line[fline]);
  if (beginsWith(action, "P1N_PACKAGE")) return postP1n;
  if (beginsWith(action, "P1N_MOD_PACKAGE")) return postP1nTempered;
  if (beginsWithOneOf(action, {"P1N_ALTERNATE", "i81E_PACKAGE"})) {
    return [code = std::string(action)](PostedRow& posted) { postP1nAlternate(posted, code); };
  }
  if (beginsWith(action, "R4_PACKAGE")) return postR4;
  if (beginsWith(action, "QM_PACKAGE")) return postQm;
  if (beginsWith(action, "MR_PACKAGE") && !occursInAnyCase(family, "QARN1 QARN3")) return postMr;
  if (occursInAnyCase(action, "MR_PACKAGE,CR_PACKAGE") && occursInAnyCase(family, "QARN1 QARN3 QARN6")) {
    return [code = left(action, 2)](PostedRow& posted) { postMrOrCr(posted, code); };
  }
  const bool takesNp = occursInAnyCase(family, "QARN1") ||
                       (occursInAnyCase(family, "QARN3") && beginsWith(line[fmodelno], "38"));
  if (beginsWith(action, "NP_PACKAGE") && takesNp) return postNp;
  if (beginsWith(action, "SS1_PACKAGE")) return postSs1;
  return nullptr;
}

}  // namespace

void postspecialglasspackage(const OpenOrder& order, Row& line, std::string_view identifier) {
  std::string action = trim(identifier);
  // A line without a package posts "_PACKAGE" alone: a fragment of every dealer's actions, yet no package.
  if (action.empty() || action == "_PACKAGE") return;
  if (const DealersPackages own = dealersOwnPackages(order);
      own.program && occursInAnyCase(action, own.actions)) {
    return own.program(order, line, action);
  }
  if (beginsWith(action, "P1N_PACKAGE") && needsTemperedVariant(line)) action = "P1N_MOD_PACKAGE";

  const std::function<void(PostedRow&)> rule = ruleFor(action, line);
  if (!rule) return;
  postLineAndUnits(order, line, rule);
}

}  // namespace rvde
