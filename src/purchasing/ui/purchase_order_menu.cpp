/*
 * Opens the glass, screen and paint order forms from a column of buttons, each with its own
 * function key, and hands the same session to whichever is started. The paint sweep starts
 * directly and is offered to SUPER alone.
 */
#include "purchasing/ui/purchase_order_menu.h"

#include "platform/forms/forms.h"
#include "purchasing/ui/aluminium_screen_order.h"
#include "purchasing/ui/paint_order.h"
#include "purchasing/ui/purchase_order_form.h"
#include "session/login.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

class PurchaseOrderMenu : public Form {
 public:
  explicit PurchaseOrderMenu(Session& session) : Form(session.caption("Purchase Orders")), session_(session) {
    layOut(Column{Width{320, Column{glass_.large(), screens_.large(), schedule_.large(), paint_.large(),
                                    sweep_.large()}},
                  Buttons{quit_}});
    glass_.key(Key::F2).onRun([this] { (void)comglasspo(session_, "IGU"); });
    screens_.key(Key::F3).onRun([this] { (void)comglasspo(session_, "SCREEN"); });
    schedule_.key(Key::F4).onRun([this] { createscreenpo(session_); });
    // The empty texts are the work order and the dealer: Cycle asks for its numbers on its own
    // form.
    paint_.key(Key::F5).onRun([this] { comcomputeprintpaintpo(session_, "", "", PaintOrderMode::Cycle); });
    sweep_.key(Key::F6).visible(session.login().authorityIn("SUPER")).onRun([this] { sweepPaint(); });
    quit_.key(Key::F12).cancels().onRun([this] { close(); });
  }

 private:
  void sweepPaint() {
    // The button's visibility was settled when the menu was built; this asks the login again at
    // the moment of the press.
    if (!session_.login().authorityIn("SUPER")) return;
    comcomputeprintpaintpo(session_, "", "", PaintOrderMode::Sweep);
  }

  Session& session_;
  Button glass_{"[F2]  IGU PO"};
  Button screens_{"[F3]  Screen PO"};
  Button schedule_{"[F4]  Screen PO from Schedule"};
  Button paint_{"[F5]  Paint PO"};
  Button sweep_{"[F6]  Paint PO Sweep"};
  Button quit_{"[F12]  Quit"};
};

}  // namespace

void runPurchaseOrderMenu(Session& session) {
  PurchaseOrderMenu(session).run();
}

}  // namespace rvde
