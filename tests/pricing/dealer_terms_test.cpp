#include "pricing/dealer_terms.h"

#include <gtest/gtest.h>

#include "pricing_desk.h"
#include "session/settings.h"

namespace rvde::pricing {
namespace {

TEST(DealerTerms, EachListTellsItsDealersAsItsRulesSay) {
  // The order's dealer is DEMO: "DEM" and "dem" begin it, and it occurs within "DEMO2".
  struct Case {
    const char* setting;
    bool DealerTerms::*term;
    bool byBeginning;
    bool byOccurring;
  };
  const Case cases[] = {
      {"gpreferredpricingdealers", &DealerTerms::preferred, true, false},
      {"gpreferredpricingdealers", &DealerTerms::preferredCapstock, true, false},
      {"glinealhandlingexemptdealers", &DealerTerms::noLinealHandling, true, false},
      {"gpainthandlingexemptdealers", &DealerTerms::noPaintHandling, true, false},
      {"gpreserveincreaseexemptdealers", &DealerTerms::noPreserveIncrease, true, false},
      {"gsecondlocktypedealers", &DealerTerms::secondLockType, true, false},
      {"gadobeaswhitedealers", &DealerTerms::adobeAsWhite, false, false},
      {"gneareststockdoordealers", &DealerTerms::nearestStockDoor, false, false},
      {"gfreefoamdealers", &DealerTerms::freeFoamWithR4, false, true},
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

}  // namespace
}  // namespace rvde::pricing
