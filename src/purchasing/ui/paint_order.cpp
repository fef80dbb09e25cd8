#include "purchasing/ui/paint_order.h"

#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "purchasing/paint_order_run.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

// The order numbers of the work-order table are so wide: a longer entry matches none.
constexpr int kOrderNumberWidth = 10;

/// Work orders typed one after another, each written as soon as it is entered.
class PaintOrderForm : public Form {
 public:
  explicit PaintOrderForm(Session& session) : Form(session.caption("Paint PO")), session_(session) {
    layOut(Column{Fields{{"Enter Work Order #", workOrder_}}, Buttons{create_, exit_}});
    workOrder_.named("Enter Work Order #").upperCase().maxLength(kOrderNumberWidth).width(12);
    create_.accessKey('C').primary().onRun([this] { createOne(); });
    exit_.accessKey('E').cancels().onRun([this] { close(); });
    staysOnTop();
    workOrder_.focus();
  }

 private:
  void createOne() {
    (void)writePaintOrderOf(session_, workOrder_.text(), false);
    workOrder_.setText("");
    workOrder_.focus();
  }

  Session& session_;
  TextBox workOrder_;
  Button create_{"Create Paint PO"};
  Button exit_{"Exit"};
};

}  // namespace

void comcomputeprintpaintpo(Session& session, std::string_view workOrder, std::string_view /*dealer*/,
                            PaintOrderMode mode) {
  if (mode == PaintOrderMode::Sweep) return sweepPaintOrders(session);
  if (mode == PaintOrderMode::Cycle) {
    PaintOrderForm(session).run();
    return;
  }
  (void)writePaintOrderOf(session, workOrder, false);
}

}  // namespace rvde
