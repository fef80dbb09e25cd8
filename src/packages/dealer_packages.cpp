#include "packages/dealer_packages.h"

#include <functional>

#include "packages/tier_packages.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/current_line.h"

namespace rvde {
namespace {

using TierRule = std::function<void(PostedRow&)>;

/// Writes the package code, and the package itself only while it is being chosen.
void postWithGate(const OpenOrder& order, Row& line, std::string_view code, const TierRule& rule) {
  line.set(fpackname, code);
  if (!order.currentLine().ginitialpackageselection) return;
  postLineAndUnits(order, line, rule);
}

TierRule tierRule(const TierPackage& package) {
  return [&package](PostedRow& posted) { postTier(posted, package); };
}

TierRule northluxRule(std::string_view code) {
  return [code](PostedRow& posted) { postBestOrBettr(posted, code); };
}

}  // namespace

void postspecialglasspackage_plenk(const OpenOrder& order, Row& line, std::string_view action) {
  // BEST and BETTR go by the beginning of the action and GOOD by its occurrence, so that "GOOD" alone is GOOD
  // and "BEST" alone nothing.
  if (beginsWithAnyCase(action, "BEST_PACKAGE"))
    return postWithGate(order, line, "BEST", northluxRule("BEST"));
  if (beginsWithAnyCase(action, "BETTR_PACKAGE"))
    return postWithGate(order, line, "BETTR", northluxRule("BETTR"));
  if (occursInAnyCase(trim(action), "GOOD_PACKAGE") &&
      occursInAnyCase(trim(line[fline]), "QARN1 QARN3 QARN6")) {
    postWithGate(order, line, kGoodPackage.code, tierRule(kGoodPackage));
  }
}

void postspecialglasspackage_wub(const OpenOrder& order, Row& line, std::string_view action) {
  const std::string code = trim(action);
  const bool isTorvaLine = occursInAnyCase(trim(line[fline]), "QARN3 QARN6");
  if (occursInAnyCase(code, "TORVA_PACKAGE") && isTorvaLine) {
    return postWithGate(order, line, kTorvaPackage.code, tierRule(kTorvaPackage));
  }
  if (occursInAnyCase(code, "ZELKA_PACKAGE") && isTorvaLine) {
    return postWithGate(order, line, kZelkaPackage.code, tierRule(kZelkaPackage));
  }
  if (occursInAnyCase(code, "PAVEN_PACKAGE") && occursIn(firstChars(line[fmodelno], 2), "43,46,47")) {
    postWithGate(order, line, kPavenPackage.code, tierRule(kPavenPackage));
  }
}

}  // namespace rvde
