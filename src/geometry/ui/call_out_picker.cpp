#include "geometry/ui/call_out_picker.h"

#include "platform/forms/form.h"
#include "session/open_order.h"
#include "session/order_state.h"
#include "widgets/call_out_list.h"

namespace rvde {

std::string comcallout(const OpenOrder& order) {
  // Mends: the dialog starts from "5050", and that answer would have the size box take the call-out and make
  // a batched line, already in the plant, a rough opening.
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
