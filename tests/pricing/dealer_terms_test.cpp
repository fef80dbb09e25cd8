#include "pricing/dealer_terms.h"

#include <gtest/gtest.h>

#include <utility>

#include "pricing_desk.h"
#include "session/login.h"
#include "session/settings.h"

namespace rvde::pricing {
namespace {

TEST(DealerTerms, EachListTellsItsDealersAsItsRulesSay) {
  // The order's dealer and the login account are DEMO: "DEM" and "dem" begin it, and it occurs within
  // "DEMO2".
  struct Case {
    const char* setting;
    bool DealerTerms::*term;
    bool byBeginning;
    bool byOccurring;
  };
  const Case cases[] = {
      {"gpreferredpricingdealers", &DealerTerms::preferred, false, false},
      {"gpreferredpricingdealers", &DealerTerms::preferredPaint, false, false},
      {"gpreferredpricingdealers", &DealerTerms::preferredCapstock, false, false},
      {"gpreferredpricingdealers", &DealerTerms::preferredLSupport, false, false},
      {"gpreferredpricingdealers", &DealerTerms::preferredBars, false, true},
      {"glinealhandlingexemptdealers", &DealerTerms::noLinealHandling, false, false},
      {"gpainthandlingexemptdealers", &DealerTerms::noPaintHandling, false, false},
      {"gpreserveincreaseexemptdealers", &DealerTerms::noPreserveIncrease, false, false},
      {"gsecondlocktypedealers", &DealerTerms::secondLockType, false, false},
      {"gadobeaswhitedealers", &DealerTerms::adobeAsWhite, false, false},
      {"gneareststockdoordealers", &DealerTerms::nearestStockDoor, false, false},
      {"gnoargonchargedealers", &DealerTerms::noArgonCharge, true, false},
      {"gigoloweascleardealers", &DealerTerms::glassOnlyLoweAsClear, true, false},
      {"gfreefoamdealers", &DealerTerms::freeFoamWithR4, false, true},
      {"gshorttbarlistdealers", &DealerTerms::shortTbarList, false, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.setting);
    const auto termWith = [&](std::string_view listed) {
      PricingDesk desk;
      desk.session.settings().set(each.setting, listed);
      return DealerTerms(desk.order).*each.term;
    };
    EXPECT_EQ(termWith("DEM"), each.byBeginning);
    EXPECT_EQ(termWith("dem"), each.byBeginning);
    EXPECT_EQ(termWith("DEMO2"), each.byOccurring);
    EXPECT_TRUE(termWith("NODISC, DEMO"));
  }
}

// The handling exemptions and the black capstock go by the current dealer, which a pricing run takes from the
// order where none is current: a listed order's dealer then counts, and another current dealer does not.
TEST(DealerTerms, TheCurrentDealerTermsTakeTheOrdersDealerWhereNoneIsCurrent) {
  const std::pair<const char*, bool DealerTerms::*> terms[] = {
      {"glinealhandlingexemptdealers", &DealerTerms::noLinealHandling},
      {"gpainthandlingexemptdealers", &DealerTerms::noPaintHandling},
      {"gpreferredpricingdealers", &DealerTerms::preferredCapstock},
  };
  for (const auto& [setting, term] : terms) {
    SCOPED_TRACE(setting);
    const auto termWith = [&](std::string_view current) {
      PricingDesk desk;
      desk.session.settings().set(setting, "DEMO");
      desk.session.login().gdealerno = std::string(current);
      return DealerTerms(desk.order).*term;
    };
    EXPECT_TRUE(termWith("DEMO"));
    EXPECT_FALSE(termWith("OTHER"));
    EXPECT_TRUE(termWith(""));
  }
}

}  // namespace
}  // namespace rvde::pricing
