#include "header_form/header_screen.h"

#include "header_form/commands.h"
#include "plant/reporting_mirror.h"
#include "platform/base/text.h"
#include "ratings/weighted_ratings.h"
#include "schema/order_fields.h"
#include "session/order_state.h"
#include "widgets/small_dialogs.h"

namespace rvde::header_form {

// Mends: a modeless window in the middle would leave the home screen around it open to clicks, and one could
// open a second order lookup over the order tables that this order holds in its buffers; so it fills the main
// window, as a screen that draws no close box of its own, and is run.
HeaderScreen::HeaderScreen(OpenOrder& order, OpenedFrom origin)
    : Form(" Dealer Profile", Placement::Screen),
      order(order),
      session(order.session()),
      origin(origin),
      keyCodeGate(session, [this] { return typedKeyCode = fastpass(session); }),
      primary(order),
      additional(order) {
  pages.addPage("[F3]    Primary Information", primary.arrangement());
  pages.addPage("[F9]    Additional Information", additional.arrangement());
  layOut(Column{pages, Buttons{detail, editSave, calculator, moveOn, print, deleteOrder, exit}});

  for (const auto connect :
       {connectKeys, connectDealer, connectShipTo, connectTaxes, connectProduction, connectSpecialScreens,
        connectOrderTools, connectDiscounts, connectAdditionalPage}) {
    connect(*this);
  }
  ReportingMirror(order).connect();
  fitToOrder(*this);
  onOpened([this] { greet(*this); });
  onCloseRequest([this] { exitOrder(*this); });
  holdsWorkWhile(
      [this] { return isEditing() || this->order.state().gdirtydata || this->order.state().gdirtyindex; });
}

bool HeaderScreen::isEditing() const {
  return order.state().geditmode;
}

void HeaderScreen::showOrder() {
  readedit(*this);
  refresh();
  additional.edtStamp.tooltip(header()[fedtstamp]);
  additional.edtStatus.tooltip(header()[fedtstatus]);
}

void HeaderScreen::activate() {
  // The stale ship-to address is told as the form comes to the front, also when it is about to leave
  // because another workstation saved the order meanwhile.
  refresh();
  warnOfStaleShipTo(order);
  OrderState& state = order.state();
  if (state.gexittoupdatechanges && !isEditing()) return exitOrder(*this);
  if (order.dealerNumber().empty()) takeOnlyDealer(*this);
  state.goverrideminimumrestrictions = header()[fsizerestr];
  if (!order.lines().empty()) weightednfrc(order);
  showOrder();

  const bool wasSent = header()[fedt] && beginsWith(header()[fedtstatus], "TRANSMITTED");
  additional.resetEdtStatus.visible(wasSent).enabled(wasSent && isEditing());
}

}  // namespace rvde::header_form
