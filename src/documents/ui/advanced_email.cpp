#include "documents/ui/advanced_email.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

void advancedemail(const OpenOrder& order) {
  notBuilt(order.session().prompts(), "the advanced e-mail options");
}

}  // namespace rvde
