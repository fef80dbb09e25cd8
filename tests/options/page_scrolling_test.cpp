#include "option_controls/page_scrolling.h"

#include <gmock/gmock.h>

namespace rvde {
namespace {

TEST(PageScrolling, ListsAndBarCountsMoveTheViewOnlyBeyondTheirReachOfTheMarker) {
  struct Case {
    PageScroll rule;
    int marker;
    int top;
    std::optional<int> viewTop;
  };
  const Case cases[] = {
      {PageScroll::Lists, 0, 700, 450},
      {PageScroll::Lists, 0, 451, 201},
      {PageScroll::Lists, 0, 450, std::nullopt},
      {PageScroll::Lists, 0, 300, std::nullopt},
      {PageScroll::Lists, 300, 200, 220},
      {PageScroll::Lists, 300, 5, 0},
      {PageScroll::Lists, 300, 10, 30},
      {PageScroll::BarCounts, 0, 300, 50},
      {PageScroll::BarCounts, 0, 251, 1},
      {PageScroll::BarCounts, 0, 250, std::nullopt},
      {PageScroll::BarCounts, 450, 700, std::nullopt},
      {PageScroll::BarCounts, 450, 701, 451},
      {PageScroll::BarCounts, 450, 400, 420},
      {PageScroll::BarCounts, 450, 9, 0},
      {PageScroll::Never, 0, 900, std::nullopt},
      {PageScroll::Never, 500, 100, std::nullopt},
  };
  for (const Case& given : cases) {
    EXPECT_EQ(viewTopAfterFocus(given.rule, given.marker, given.top), given.viewTop)
        << static_cast<int>(given.rule) << " marker " << given.marker << " top " << given.top;
  }
}

}  // namespace
}  // namespace rvde
