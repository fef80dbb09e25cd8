#pragma once

// The product-line discount pairs that a dealer's screens show, left to right. The field names do not follow
// the series: `f2000dis` holds the 4000 series and `ftevko4dis` the 3000. The 2000 series and the Sovra line
// are not shown.

#include <array>
#include <string_view>

#include "schema/kxdlr.h"

namespace rvde {

struct SeriesDiscount {
  std::string_view heading;
  const NumberField& quote;
  const NumberField& wholesale;
};

inline const std::array<SeriesDiscount, 7> kShownSeriesDiscounts{
    {{"6000", kxdlr::fqarn6dis, kxdlr::fqarn6who},
     {"6800", kxdlr::fqarn68dis, kxdlr::fqarn68who},
     {"5000", kxdlr::fqarn5dis, kxdlr::fqarn5who},
     {"4000", kxdlr::f2000dis, kxdlr::f2000who},
     {"3000", kxdlr::ftevko4dis, kxdlr::ftevko4who},
     {"1000", kxdlr::fqarn1dis, kxdlr::fqarn1who},
     {"IGU", kxdlr::ftevko2dis, kxdlr::ftevko2who}}};

}  // namespace rvde
