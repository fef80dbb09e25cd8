#include "geometry/ui/call_out_picker.h"

#include "platform/forms/form.h"
#include "session/open_order.h"
#include "session/order_state.h"
#include "widgets/call_out_list.h"

namespace rvde {

std::string comcallout(const OpenOrder& order) {
  // Settles: the picker's own rule governs what it gives back: on an order with batched lines it closes as it
  // opens and gives no call-out, not even the "5050" it starts from, so the size box leaves the line's
  // measure type as it is.
  if (order.state().gsomearebatched) return "";

  std::string chosen;
  forms::Form picker("Call-Out Sizes", forms::Placement::UnderFocus);
  CallOutList list(order.session(), "5050", [&](std::string code) {
    chosen = std::move(code);
    picker.close();
  });
  picker.layOut(list);
  picker.withoutMargins();
  picker.staysOnTop();
  picker.run();
  return chosen;
}

}  // namespace rvde
