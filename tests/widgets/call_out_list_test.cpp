/*
 * Builds the list with a callback that does nothing, and stops at a wrong heading count before
 * either heading is indexed for its width.
 */
#include "widgets/call_out_list.h"

#include <gmock/gmock.h>

#include "support/workstation.h"

namespace rvde {
namespace {

TEST(CallOutList, ShowsCodeAndSizeInColumnsOf70And113Pixels) {
  Workstation desk;
  const CallOutList list(desk.session, "5050", [](const std::string&) {});
  const std::vector<forms::RowBrowser::Heading> headings = list.headings();
  ASSERT_EQ(headings.size(), 2U);
  EXPECT_EQ(headings[0].pixels, 70);
  EXPECT_EQ(headings[1].pixels, 113);
}

}  // namespace
}  // namespace rvde
