/*
 * Checks that a catalogue row stored under the special-handling code and product line adds no
 * style to that group. The group keeps its four charges in a fixed order, and the stray style
 * leads to no models.
 */
#include "line_form/model_groups.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "schema/kxwin.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using testing::ElementsAre;

// The name must be one of the listed groups, since the result of the search is dereferenced
// without a check for the end.
const ModelGroup& groupNamed(std::string_view name) {
  const auto groups = modelGroups();
  return *std::ranges::find(groups, name, &ModelGroup::name);
}

TEST(ModelGroups, SpecialHandlingOffersOnlyItsFourChargesInTheirOrder) {
  Workstation desk;
  OpenOrder& order = desk.newOrder();
  // A catalogue row filed under the special-handling code is no style of that group.
  const Row slider = order.session().reference(kxwin::table).find(kxwin::FMODELNO, "3121")->copy();
  Row stray = desk.changeReference(kxwin::table).append();
  stray.copyFieldsFrom(slider);
  stray.set(kxwin::fmodelno, "SPECDELIV");
  stray.set(kxwin::fline, "SPEC");
  stray.set(kxwin::fclasslong, "Delivery Charge");

  EXPECT_THAT(stylesOf(order, groupNamed("Special Handling")),
              ElementsAre("Installation Charge", "Labor Charge", "Material Charge", "Surcharge"));
  EXPECT_TRUE(modelsOf(order, groupNamed("Special Handling"), "Delivery Charge").empty());
}

}  // namespace
}  // namespace rvde
