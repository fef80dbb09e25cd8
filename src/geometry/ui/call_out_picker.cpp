#include "geometry/ui/call_out_picker.h"

#include "platform/forms/form.h"
#include "session/open_order.h"
#include "session/order_state.h"
#include "widgets/call_out_list.h"

namespace rvde {

std::string comcallout(const OpenOrder& order) {
  if (order.state().gsomearebatched) return "";

  std::string chosen;
  // A card over the line form like every other dialog, not a bare list under the size boxes.
  forms::Form picker("Call-Out Sizes");
  CallOutList list(order.session(), "5050", [&](std::string code) {
    chosen = std::move(code);
    picker.close();
  });
  picker.layOut(list);
  picker.run();
  return chosen;
}

}  // namespace rvde
