#include "option_controls/page_scrolling.h"

#include <gmock/gmock.h>

#include "option_controls/frame/trim_lists.h"
#include "option_controls/glass/glass_controls.h"
#include "option_controls/option_control.h"
#include "option_controls/units/unit_controls.h"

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

// The Preserve film list and the door's brick mould list have a focus of their own, which leaves the window
// where it is, wherever they stand.
TEST(PageScrolling, ThePreserveAndBrickMouldListsLeaveTheWindowWhereItIs) {
  for (const OptionControl* control : {&lstfpreserve, &lstdfbrickclr}) {
    EXPECT_EQ(viewTopAfterFocus(pageScrollOf(*control), 0, 700), std::nullopt);
    EXPECT_EQ(viewTopAfterFocus(pageScrollOf(*control), 300, 5), std::nullopt);
  }
}

// The glass type and glazing upgrade lists, and the breather tube list with the focus of the Preserve list
// it is made from, leave the window where it is when they get the focus.
TEST(PageScrolling, TheGlassTypeGlazingUpgradeAndBreatherListsLeaveTheWindowWhereItIs) {
  const std::pair<const char*, const OptionControl*> lists[] = {
      {"glass type", &lstfglassty}, {"glazing upgrade", &lstfglovride}, {"breather tube", &lstfbreather}};
  for (const auto& [name, control] : lists) {
    SCOPED_TRACE(name);
    EXPECT_EQ(viewTopAfterFocus(pageScrollOf(*control), 0, 700), std::nullopt);
    EXPECT_EQ(viewTopAfterFocus(pageScrollOf(*control), 300, 5), std::nullopt);
  }
}

// The standard bay configurations button follows the focus with the reach of 250, not a list's 450, and not
// merely into view.
TEST(PageScrolling, TheStandardBayConfigurationsButtonMovesTheViewBeyond250BelowTheMarker) {
  const PageScroll rule = pageScrollOf(cmdstandardconfig);
  EXPECT_EQ(viewTopAfterFocus(rule, 0, 300), 50);
  EXPECT_FALSE(viewTopAfterFocus(rule, 0, 250).has_value());
  EXPECT_EQ(viewTopAfterFocus(rule, 300, 200), 220);
  EXPECT_EQ(viewTopAfterFocus(rule, 300, 5), 0);
}

// The low-E list takes the focus without moving the options window, as it takes it without dropping open.
TEST(PageScrolling, TheLowECoatingListLeavesTheWindowWhereItIs) {
  const PageScroll rule = pageScrollOf(lstflowe);
  EXPECT_EQ(viewTopAfterFocus(rule, 0, 700), std::nullopt);
  EXPECT_EQ(viewTopAfterFocus(rule, 300, 5), std::nullopt);
}

}  // namespace
}  // namespace rvde
