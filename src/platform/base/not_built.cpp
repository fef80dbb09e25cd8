/*
 * Logs each call, also tells the user when the kind is Command, and gives callers false to pass
 * on.
 */
#include "platform/base/not_built.h"

#include <fmt/core.h>

#include "platform/base/prompts.h"

namespace rvde {

bool notBuilt(Prompts& prompts, std::string_view what, Missing kind) {
  prompts.log(fmt::format("Not built: {}", what));
  if (kind == Missing::Command) {
    prompts.tell("Not Available", fmt::format("This version cannot do this yet: {}.", what));
  }
  return false;
}

}  // namespace rvde
