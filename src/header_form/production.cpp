/*
 * Connects the route, priority, service, preserve, field-install and caption controls of the
 * primary page to the open order. connectProduction fills the route lists, then attaches handlers
 * that run later, on the user's actions. The route, priority and service handlers read the order's
 * header and not the control, so they count on the new value being stored there before they run.
 */
#include <fmt/core.h>

#include "deferred_screens/screen_routes.h"
#include "documents/ui/confirmation_runs.h"
#include "header_form/commands.h"
#include "header_form/header_screen.h"
#include "orders/recalculation.h"
#include "plant/batched_order.h"
#include "plant/delivery_charge.h"
#include "plant/order_standing.h"
#include "purchasing/ui/paint_order.h"
#include "schema/header_lookups.h"
#include "schema/order_fields.h"
#include "session/login.h"
#include "session/order_state.h"
#include "session/transaction_log.h"

namespace rvde::header_form {
namespace {

void passRouteToScreens(HeaderScreen& screen) {
  Row& header = screen.header();
  const std::string handling = header[fspecscrn];
  // With "B" the screens follow the order's route each time; with "D" they take it only while they
  // have none. Deferred screens on route 7 stay there when the order moves to route 9.
  if (handling == "B" || (handling == "D" && header[fscdistrib].empty()))
    header.set(fscdistrib, header[fdistrib]);
  screen.primary.screenRoute.refresh();
}

void checkHold(HeaderScreen& screen) {
  if (!isAtPlant(screen.order) || !screen.session.login().authorityIn("SUPER STAFF")) return;
  const int wanted = screen.header()[fpriority];
  if (wanted != priority::kOnHold && wanted != priority::kNew) return;
  const auto isInBatch = [&](const Row& line) { return hasBatchRow(screen.session, line[fserialno]); };
  if (screen.order.lines().where(isInBatch).empty()) return;
  screen.prompts().tell(
      " Sorry!",
      "This Work Order has one or more items that have\rbeen batched.\r\rAll batched items must be "
      "unbatched before you can\rplace this Work Order on hold.\r",
      Icon::Warning);
  // The priority from before the change is not kept, so a refused hold ends as scheduled whatever
  // stood there earlier.
  screen.primary.priority.setNumber(priority::kScheduled);
}

void markServiceOrder(HeaderScreen& screen) {
  const bool isService = isServiceOrder(screen.header());
  screen.primary.service.bold(isService).colour(isService ? std::optional(kAlertColour) : std::nullopt);
}

void changeService(HeaderScreen& screen) {
  // Clears only on the way into service; changing back does not restore the charge.
  if (isServiceOrder(screen.header())) clearDeliveryCharge(screen.header());
  markServiceOrder(screen);
  setformcaption(screen);
  screen.refresh();
}

void switchPreserve(HeaderScreen& screen) {
  CheckBox& box = screen.primary.noPreserve;
  // The box has already flipped when this runs, so flipping it again undoes the click, and
  // resetnopreserve is not reached.
  if (screen.order.state().gsomearebatched) return box.setChecked(!box.isChecked());
  resetnopreserve(screen.order);
}

void orderPaint(HeaderScreen& screen) {
  // Checked left to right: other orders are neither validated nor saved by the double-click, and a
  // refused entry or failed save stops before the paint order is computed.
  if (!isPlantWorkOrder(screen.order) || !screen.acceptEntry() || !saveIfEditing(screen)) return;
  comcomputeprintpaintpo(screen.session, screen.order.number(), screen.order.dealerNumber());
}

}  // namespace

void listRoutes(HeaderScreen& screen) {
  if (screen.session.login().isDealerSide()) {
    // Mends: the empty list empties the order's route, so a dealer's user who opened and saved one of the
    // plant's own orders would take it off the route and the deferred screens' route the plant gave it.
    if (!isAtPlant(screen.order)) {
      screen.header().set(fdistrib, "");
      screen.header().set(fscdistrib, "");
    }
    return;
  }
  const TextRows routes = openRoutes(screen.session);
  screen.primary.route.setRows(routes);
  screen.primary.screenRoute.setRows(routes);
}

void connectProduction(HeaderScreen& screen) {
  PrimaryPage& page = screen.primary;
  listRoutes(screen);
  // The handlers outlive this call. Their [&] reaches only the caller's screen, which must live as
  // long as the controls; a local variable used inside one would dangle.
  page.route
      .onChange([&] {
        postwomtranlog(screen.order,
                       fmt::format("Distribution Route set to {}.", screen.header().padded(fdistrib)));
      })
      .onFocusLost([&] { passRouteToScreens(screen); });
  onRealChange(page.priority, [&] { checkHold(screen); });

  markServiceOrder(screen);
  if (offersServiceOrders(screen.order)) setformcaption(screen);
  page.service.onChange([&] { changeService(screen); });
  page.noPreserve.onChange([&] { switchPreserve(screen); });
  page.fieldInstall.onChange([&] { recalculate(screen); });

  for (Label* caption : {&page.squarePaintCaption, &page.linealPaintCaption}) {
    caption->onDoubleClick([&] { orderPaint(screen); });
  }
  for (Label* caption : {&page.requiredCaption, &page.deliveryDateCaption}) {
    caption->onDoubleClick([&] {
      processpendingconfirmations(screen.order.tables(), screen.order.dealerNumber(), screen.order.number());
    });
  }
}

}  // namespace rvde::header_form
