#include "edt/ui/order_mailing_screen.h"

#include <optional>
#include <string>

#include "edt/order_mailing.h"
#include "platform/base/text.h"
#include "session/database.h"
#include "session/open_order.h"
#include "session/session.h"
#include "widgets/small_dialogs.h"

namespace rvde {

void calledtemailtransmit(const OpenOrder& order) {
  const std::string method = lower(trim(order.session().database().gcompmeth));
  if (method == "email") return emailOrderToPlant(order);
  if (method != "manual") return;
  if (const std::optional<std::string> instructions = makeManualOrderFile(order))
    commessageeditbox(order.session(), *instructions);
}

}  // namespace rvde
