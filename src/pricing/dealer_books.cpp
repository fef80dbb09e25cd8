#include "pricing/dealer_books.h"

#include "pricing/option_codes.h"
#include "pricing/own_book.h"

namespace rvde::pricing {
namespace {

/// A line that the book does not price keeps the rows it was given, and the maker's books go on from there.
Decimal priceFromOwnBook(PricingRun& run, const OwnBookEdition& edition) {
  try {
    return OwnBook(run, edition).priceLine();
  } catch (const NotInOwnBook&) {
    run.price = run.paintAddOn = 0;
    run.doorScreenFlag = false;
    return 0;
  }
}

}  // namespace

bool hasOwnPriceBook(const PricingRun& run) {
  // The whole account, as the line pricing that hands lines over asks: ASHMEDOW2 keeps the maker's books.
  return upper(run.terms.dealer) == "ASHMEDOW" && !occursInAnyCase(firstChars(run.line[fmodelno], 3), "LIT");
}

Decimal comcalcpriceashmeadow(PricingRun& run) {
  return priceFromOwnBook(run, kCurrentOwnBook);
}

Decimal comcalcpriceashmeadow15140(PricingRun& run) {
  return priceFromOwnBook(run, kEarlierOwnBook);
}

}  // namespace rvde::pricing
