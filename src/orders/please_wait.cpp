#include "orders/please_wait.h"

#include <utility>

#include "platform/base/prompts.h"

namespace rvde {

PleaseWait::PleaseWait(Prompts& prompts, std::string_view text) : prompts_(&prompts) {
  prompts.notice(text);
}

void PleaseWait::close() {
  if (prompts_ != nullptr) std::exchange(prompts_, nullptr)->clearNotice();
}

}  // namespace rvde
