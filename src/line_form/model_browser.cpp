#include "line_form/model_browser.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

std::string combrowmodsalternate(const OpenOrder& order) {
  notBuilt(order.session().prompts(), "browsing the models");
  return "";
}

}  // namespace rvde
