/*
 * Maps a model number's first characters, in either letter case, to a flat 7, 25 or 2. No prefix
 * falls in two groups, and unmatched models get 0.
 */
#include "pricing/dated_increases.h"

#include "platform/base/text.h"

namespace rvde {

Decimal priceincreasemay172021(std::string_view model) {
  const std::string number = upper(model);
  if (beginsWithOneOf(number, {"38", "48", "58"})) return 7;
  if (beginsWithOneOf(number, {"NMULL", "OMULL", "PMULL", "RMULL", "SMULL"})) return 25;
  if (beginsWithOneOf(number, {"10", "11", "12", "13", "30", "31", "32", "33", "34", "35", "40", "41", "42",
                               "43", "44", "45", "46", "47"})) {
    return 2;
  }
  return 0;
}

}  // namespace rvde
