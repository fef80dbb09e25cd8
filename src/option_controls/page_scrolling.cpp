/*
 * Chooses how the view follows the focus and computes its new top from the marker.
 */
#include "option_controls/page_scrolling.h"

#include "option_controls/option_control.h"

namespace rvde {
namespace {

constexpr int kAboveTheFocus = 250;

}  // namespace

PageScroll pageScrollOf(const OptionControl& control) {
  if (control.scroll) return *control.scroll;
  const bool isList = control.kind == PromptKind::List || control.kind == PromptKind::CheckBox;
  return isList ? PageScroll::Lists : PageScroll::IntoView;
}

std::optional<int> viewTopAfterFocus(PageScroll rule, int marker, int top) {
  if (rule != PageScroll::Lists && rule != PageScroll::BarCounts) return std::nullopt;
  const int reach = rule == PageScroll::Lists ? 450 : 250;
  // With the marker at 0, a list at 450 stays put, while one at 451 moves the view to 201.
  if (top > marker + reach) return top - kAboveTheFocus;
  if (top < marker) return top - 10 < 0 ? 0 : top + 20;
  return std::nullopt;
}

}  // namespace rvde
