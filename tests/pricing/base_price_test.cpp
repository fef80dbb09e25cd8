// The finish of a unit: which of its decor codes count as paint, and which column prices it.

#include <gtest/gtest.h>

#include "pricing_desk.h"

namespace rvde {
namespace {

const SampleWindow kSlider{"3121", 36, 48};

// The interior half of the decor is read against "NO -- NN NE  ", whose closing blanks let a code that
// ends in a blank, such as "E ", count as no finish: the unit is then priced in its plain colour.
TEST(BasePrice, AnInteriorCodeWithinTheNoFinishListWithItsBlanksIsNoPaint) {
  PricingDesk desk;
  expectPrices(desk, {{"interior E", kSlider, {{fcolor, "WH"}, {faccy, "NOE "}}, {}, 405}});
}

}  // namespace
}  // namespace rvde
