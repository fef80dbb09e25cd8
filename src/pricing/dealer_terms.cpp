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
  // Settles: where no dealer is current, a pricing run makes the order's dealer the current one for as long
  // as it runs, so every rule of the run that asks for the current dealer (the paint and lineal handling, the
  // black capstock) is asked of the order's dealer.
  const std::string& current = isBlank(session.login().gdealerno) ? dealer : session.login().gdealerno;

  // Settles: a dealer "among" or "one of" a list's accounts is one of them as a whole account, not one that
  // begins with an account; only the lists whose rules say "begins with" take beginnings, and those that say
  // "occurs in" take a dealer that stands anywhere in their text.
  const bool preferredAccount = settings.lists(kPreferred, account);
  preferredPaint = settings.lists(kPreferred, dealer);
  preferredCapstock = settings.lists(kPreferred, current);
  preferred = preferredPaint || preferredAccount;
  preferredLSupport = preferredCapstock || preferredAccount;
  preferredBars = settings.occursInList(kPreferred, dealer) || settings.occursInList(kPreferred, account);

  nearestStockDoor = settings.lists(kNearestStockDoor, dealer);
  adobeAsWhite = settings.lists(kAdobeAsWhite, dealer);
  shortTbarList = settings.occursInList(kShortTbarList, dealer);

  noLinealHandling = settings.lists(kLinealHandlingExempt, current);
  noPaintHandling = settings.lists(kPaintHandlingExempt, current);

  freePreserve = codeIn(dealer, "DRASKEL");
  earlierPreservePrice = preferred || codeIn(dealer, kVorhandAccounts) || codeIn(account, kVorhandAccounts);
  noPreserveIncrease = settings.lists(kPreserveIncreaseExempt, dealer);

  freeFoamWithR4 = settings.occursInList(kFreeFoam, dealer);
  noFoamCharge = settings.occursInList(kNoFoamCharge, dealer);
  noArgonCharge = settings.listsBeginningOf(kNoArgonCharge, dealer);
  finRemovalAtNet = settings.occursInList(kFinRemovalNet, dealer);
  freeKeyedLock = codeIn(session.database().gplantdatabase ? dealer : account, kVorhandAccounts);
  secondLockType = settings.lists(kSecondLockType, dealer) || settings.lists(kSecondLockType, account);

  glassOnlyLoweAsClear = settings.listsBeginningOf(kIgoLoweAsClear, dealer);
  glassOnlyTemperedReduced = settings.listsBeginningOf(kIgoTemperedReduced, dealer);
  glassOnlySurcharge = beginsWith(account, "VORH") || beginsWith(dealer, "VORH");
}

}  // namespace rvde::pricing
