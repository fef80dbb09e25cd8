#include "dealers/low_e_default.h"
#include "dealers/ui/dealer_search.h"
#include "header_form/header_screen.h"
#include "orders/model_filter.h"
#include "orders/order_access.h"
#include "orders/order_dealer.h"
#include "plant/order_standing.h"
#include "plant/plant_codes.h"
#include "platform/base/text.h"
#include "schema/kxdlr.h"
#include "session/login.h"

namespace rvde::header_form {
namespace {

// Mends: whole numbers, for DEMO2 begins with DEMO, and choosing it for an order of DEMO would otherwise
// leave the order with DEMO although the search shows DEMO2 chosen.
bool isOrdersDealer(const OpenOrder& order, std::string_view number) {
  return sameTextAnyCase(trim(number), trim(order.dealerNumber()));
}

std::optional<Row> search(const OpenOrder& order, std::string_view near) {
  return combrowdlr2(order.session(), near,
                     [&order](const Row& dealer) { return isOfferedAsDealer(order, dealer); });
}

/// A dealer found by its number is taken, or refused if inactive, without a search; a number that is not
/// found, or not one this desk may order for, opens the search near it.
// Settles: the order lookup shows a dealer's desk its active dealers only, under which an inactive dealer
// typed here would not be found and would open the search. The box's own refill rule governs what a typed
// number does: an inactive dealer is refused without a search, and away from the plants without a message.
std::optional<Row> findOrSearch(const OpenOrder& order, std::string_view number) {
  const std::optional<Row> dealer = order.session().table(kxdlr::table).find(kxdlr::FDEALERNO, number);
  if (dealer && (!(*dealer)[kxdlr::factive] || isOfferedAsDealer(order, *dealer))) return dealer;
  return search(order, number);
}

/// True when the header was refilled from `dealer`.
bool updatewom(HeaderScreen& screen, const std::optional<Row>& dealer) {
  const OpenOrder& order = screen.order;
  if (!dealer) return false;
  const std::string number = trim((*dealer)[kxdlr::fdealerno]);
  if (!(*dealer)[kxdlr::factive]) {
    if (isAtPlant(order) && !(*dealer)[kxdlr::fallow]) {
      screen.prompts().tell("Dealer File",
                            number +
                                " is not an active Dealer Account.\r\rYou must activate this dealer "
                                "using the\rDealer Profile Maintenance Screen.\r\r");
    }
    return false;
  }
  if (isOrdersDealer(order, number)) return false;

  screen.primary.dealerNumber.setText(number);
  listRoutes(screen);
  fillinwom(order, *dealer);
  screen.showOrder();
  checkDeliveryCharge(screen);
  return true;
}

void applyDealersRules(HeaderScreen& screen) {
  if (!isAtPlant(screen.order)) setproductfilter(screen.order);
  screen.showOrder();
  deriveSalesAccount(screen);
  ensureLowEDefault(screen.order);
}

}  // namespace

bool acceptDealer(HeaderScreen& screen) {
  const OpenOrder& order = screen.order;
  TextBox& box = screen.primary.dealerNumber;
  const std::string typed = trim(box.text());
  if (typed.empty()) {
    screen.prompts().tell("Dealer Code",
                          "No Dealer Code is entered. Please enter a Dealer Code to continute");
    return false;
  }
  // A table that could not be stored has been reported, and stays pending for the save.
  if (!isAtPlant(order)) static_cast<void>(postplantassignments(order));

  const bool isChange = !isOrdersDealer(order, typed);
  if (isChange && !mayChangeDealer(order)) {
    box.setText(order.dealerNumber());
    return true;
  }
  const bool isValid = !isChange || updatewom(screen, findOrSearch(order, typed));
  applyDealersRules(screen);
  return isValid;
}

void browseDealers(HeaderScreen& screen) {
  // Mends: outside edit mode the refill would be stored by the closing's store of the header, without the
  // order's lock, giving a stored order another dealer although nobody is editing it.
  if (!screen.isEditing()) return;
  // Mends: an order invoiced or shipped in part would leave its invoices and ship files with the dealer
  // that a typed number is refused for.
  if (!mayChangeDealer(screen.order)) return;
  // The search opens near the order's dealer, not near what is half typed in the box.
  // Mends: the label's click leaves no focus in the dealer box, whose leaving takes the new dealer's rules;
  // without them here the line form would offer the former dealer's models, and the sales account and the
  // low-E default would stay the former dealer's.
  if (updatewom(screen, search(screen.order, screen.session.login().gdealerno))) applyDealersRules(screen);
}

void takeOnlyDealer(HeaderScreen& screen) {
  // Mends: outside edit mode the refill would be stored by the closing's store of the header, without the
  // order's lock, giving a stored order without a dealer the only dealer although nobody is editing it.
  if (!screen.isEditing()) return;
  const OrderAccess access(screen.session, screen.order.tables().kind());
  std::vector<std::string> dealers;
  for (const Row& dealer : screen.session.table(kxdlr::table).rows()) {
    if (dealer[kxdlr::factive] && access.maySee(dealer[kxdlr::fdealerno]))
      dealers.push_back(dealer[kxdlr::fdealerno]);
    if (dealers.size() > 1) return;
  }
  screen.primary.dealerNumber.setText(dealers.empty() ? "" : dealers.front());
  acceptDealer(screen);
}

void connectDealer(HeaderScreen& screen) {
  PrimaryPage& page = screen.primary;
  page.dealerNumber.onValidate([&] { return acceptDealer(screen); })
      .onDoubleClick([&] { browseDealers(screen); })
      .onKey([&](KeyStroke stroke) {
        if (stroke == Key::F2) browseDealers(screen);
        return stroke == Key::F2;
      });
  page.dealerCaption
      .onClick([&] {
        if (!isPlantScreenOrder(screen.order)) browseDealers(screen);
      })
      .onRightClick([&] {
        if (isAtPlant(screen.order) && !isPlantScreenOrder(screen.order)) convertOrderSeries(screen);
      });
}

}  // namespace rvde::header_form
