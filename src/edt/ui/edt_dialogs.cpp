#include "edt/ui/edt_dialogs.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde {

void chooseEdtDiscount(const OpenOrder& order) {
  notBuilt(order.session().prompts(), "setting an EDT discount");
}

bool resetedt(const OpenOrder& order) {
  return notBuilt(order.session().prompts(), "checking an EDT reset code");
}

}  // namespace rvde
