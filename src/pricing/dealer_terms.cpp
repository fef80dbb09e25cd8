#include "pricing/dealer_terms.h"

#include "pricing/option_codes.h"
#include "session/database.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/settings.h"

namespace rvde::pricing {
namespace {

constexpr AccountList kPreferred{"gpreferredpricingdealers"};
constexpr AccountList kNearestStockDoor{"gneareststockdoordealers"};
constexpr AccountList kAdobeAsWhite{"gadobeaswhitedealers"};
constexpr AccountList kShortTbarList{"gshorttbarlistdealers"};
constexpr AccountList kLinealHandlingExempt{"glinealhandlingexemptdealers"};
constexpr AccountList kPaintHandlingExempt{"gpainthandlingexemptdealers"};
constexpr AccountList kPreserveIncreaseExempt{"gpreserveincreaseexemptdealers"};
constexpr AccountList kFreeFoam{"gfreefoamdealers"};
constexpr AccountList kNoFoamCharge{"gnofoamchargedealers"};
constexpr AccountList kNoArgonCharge{"gnoargonchargedealers"};
constexpr AccountList kFinRemovalNet{"gfinremovalnetdealers"};
constexpr AccountList kSecondLockType{"gsecondlocktypedealers"};
constexpr AccountList kIgoLoweAsClear{"gigoloweascleardealers"};
constexpr AccountList kIgoTemperedReduced{"gigotemperedreduceddealers"};

constexpr std::string_view kVorhandAccounts = "VORHAND,VORH009,VORH013,VORH014,VORH015,VORH017";

}  // namespace

DealerTerms::DealerTerms(const OpenOrder& order) : dealer(trim(order.dealerNumber())) {
  const Session& session = order.session();
  const Settings& settings = session.settings();
  const std::string& account = session.login().gaccountname;
  // Where no dealer is current, the order's dealer stands in: it is the current one while its order is open.
  const std::string& current = isBlank(session.login().gdealerno) ? dealer : session.login().gdealerno;

  // A dealer is on most of these lists when it begins with one of their accounts, so that a sub-account
  // shares its account's terms. The adobe and stock-door lists take whole accounts, and the foam, fin, T-bar
  // and bar lists a dealer that stands anywhere in their text.
  const bool preferredAccount = settings.listsBeginningOf(kPreferred, account);
  preferredPaint = settings.listsBeginningOf(kPreferred, dealer);
  preferredCapstock = settings.listsBeginningOf(kPreferred, current);
  preferred = preferredPaint || preferredAccount;
  preferredLSupport = preferredCapstock || preferredAccount;
  preferredBars = settings.occursInList(kPreferred, dealer) || settings.occursInList(kPreferred, account);

  nearestStockDoor = settings.lists(kNearestStockDoor, dealer);
  adobeAsWhite = settings.lists(kAdobeAsWhite, dealer);
  shortTbarList = settings.occursInList(kShortTbarList, dealer);

  noLinealHandling = settings.listsBeginningOf(kLinealHandlingExempt, current);
  noPaintHandling = settings.listsBeginningOf(kPaintHandlingExempt, current);

  freePreserve = codeIn(dealer, "DRASKEL");
  earlierPreservePrice = preferred || codeIn(dealer, kVorhandAccounts) || codeIn(account, kVorhandAccounts);
  noPreserveIncrease = settings.listsBeginningOf(kPreserveIncreaseExempt, dealer);

  freeFoamWithR4 = settings.occursInList(kFreeFoam, dealer);
  noFoamCharge = settings.occursInList(kNoFoamCharge, dealer);
  noArgonCharge = settings.listsBeginningOf(kNoArgonCharge, dealer);
  finRemovalAtNet = settings.occursInList(kFinRemovalNet, dealer);
  freeKeyedLock = codeIn(session.database().gplantdatabase ? dealer : account, kVorhandAccounts);
  secondLockType = settings.listsBeginningOf(kSecondLockType, dealer) ||
                   settings.listsBeginningOf(kSecondLockType, account);

  glassOnlyLoweAsClear = settings.listsBeginningOf(kIgoLoweAsClear, dealer);
  glassOnlyTemperedReduced = settings.listsBeginningOf(kIgoTemperedReduced, dealer);
  glassOnlySurcharge = beginsWith(account, "VORH") || beginsWith(dealer, "VORH");
}

}  // namespace rvde::pricing
