/*
 * Passes a label's mouse events to its handlers and redraws pictures and progress bars when their
 * values change.
 */
#include "platform/forms/displays.h"

#include <algorithm>

#include "platform/forms/qt/view.h"

namespace rvde::forms {

Label::Label(std::string text, TextStyle style) : style_(style) {
  caption_ = std::move(text);
}

void Label::userPressed() {
  fire(onPress_);
}

void Label::userReleased(bool over) {
  if (!fire(onRelease_) || !over) return;
  fire(onClick_[static_cast<size_t>(Click::Left)]);
}

Picture& Picture::size(int width, int height) {
  style_.width = width;
  return show(style_.height, height);
}

void ProgressBar::setProgress(int done, int total) {
  // In 64 bits, 100 times a large count cannot overflow; 1 of 3 gives 33, and a total of 0 gives
  // 0.
  const int percent = total > 0 ? static_cast<int>(std::clamp(100LL * done / total, 0LL, 100LL)) : 0;
  if (percent == percent_) return;
  show(percent_, percent);
  if (View* shown = viewIfAny()) shown->repaintNow();
}

}  // namespace rvde::forms
