/*
 * Puts up a wait text on construction and takes it down once, by the same means.
 */
#include "orders/please_wait.h"

#include <utility>

#include "platform/base/prompts.h"

namespace rvde {

PleaseWait::PleaseWait(Prompts& prompts, std::string_view text) : prompts_(&prompts) {
  prompts.notice(text);
}

PleaseWait::PleaseWait(Prompts& prompts, InWindow, std::string_view text)
    : prompts_(&prompts), inWindow_(true) {
  prompts.openWaitWindow(text);
}

void PleaseWait::close() {
  if (prompts_ == nullptr) return;
  // Emptying the pointer here leaves the destructor nothing to do after an explicit close.
  Prompts& prompts = *std::exchange(prompts_, nullptr);
  inWindow_ ? prompts.closeWaitWindow() : prompts.clearNotice();
}

}  // namespace rvde
