#include "pricing/dealer_books.h"

#include "platform/base/not_built.h"
#include "pricing/option_codes.h"

namespace rvde::pricing {

bool hasOwnPriceBook(const PricingRun& run) {
  return upper(run.terms.dealer) == "ASHMEDOW" && !occursInAnyCase(firstChars(run.line[fmodelno], 3), "LIT");
}

Decimal comcalcpriceashmeadow(PricingRun& run) {
  notBuilt(run.session.prompts(), "pricing from a dealer's own price book", Missing::BackgroundStep);
  throw NoPrice();
}

Decimal comcalcpriceashmeadow15140(PricingRun& run) {
  notBuilt(run.session.prompts(), "pricing from a dealer's earlier price book", Missing::BackgroundStep);
  throw NoPrice();
}

}  // namespace rvde::pricing
