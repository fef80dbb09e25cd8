#include "header_form/header_form.h"

#include "header_form/header_screen.h"
#include "orders/order_opening.h"
#include "plant/order_standing.h"
#include "platform/base/on_leaving.h"
#include "session/login.h"
#include "session/start_parameters.h"

namespace rvde {
namespace {

void askToEndRemoteSession(const OpenOrder& order) {
  std::string& document = order.session().startParameters().gautodisplaydocument;
  if (!isAtPlant(order) || document.empty()) return;
  order.session().prompts().tell("Remotely Called Sessions",
                                 "Please fully close and exit this session of the Order Entry "
                                 "Program.\r\rFailure to exit will result in "
                                 "multiple session of the same program, resulting in slower overall "
                                 "performance of your KTR applications.\r");
  document.clear();
}

}  // namespace

void rvdlrprof(OpenOrder& order, OpenedFrom origin) {
  // The right to open the order is settled before any of the opening runs, and a refusal does not run the
  // closing: those store the lines' preserve flags, the tax code "None", the outside-sales mark and the
  // pricing lock at once, and none of that may be written to an order the user is not let into.
  if (!admitToOrder(order)) return;
  std::string& restrictions = order.session().login().gdealeraccessrestrictions;
  const OnLeaving restore([&restrictions, own = restrictions] { restrictions = own; });

  openOrder(order);
  header_form::HeaderScreen(order, origin).run();
  askToEndRemoteSession(order);
  closeOrder(order);
}

}  // namespace rvde
