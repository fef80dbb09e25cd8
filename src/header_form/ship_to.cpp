#include "header_form/header_screen.h"
#include "orders/order_dealer.h"
#include "plant/delivery_charge.h"
#include "plant/ui/delivery_dialogs.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"

namespace rvde::header_form {
namespace {

/// The dealer's row has its own shipping address under the same names.
constexpr TextField kShipToAddress[] = {fcompany, fsaddr1, fsaddr2, fscity, fsstate, fszip};

void showCharge(HeaderScreen& screen, std::optional<DeliveryAlert> alert) {
  screen.refresh();
  if (alert) deliverychargealert(screen.order, *alert);
  screen.refresh();
}

void followSwitch(HeaderScreen& screen) {
  Row& header = screen.header();
  const std::optional<Row> dealer = header[fshiptodlr] ? screen.order.dealer() : std::nullopt;
  for (const TextField& part : kShipToAddress) header.set(part, dealer ? (*dealer)[part] : "");
  for (Control* box : screen.primary.shipToAddress())
    box->setEnabled(!header[fshiptodlr] && screen.isEditing());
}

// A box is validated before it is stored, so the header then still holds what it had when the user came.

void connectSwitch(HeaderScreen& screen) {
  const auto before = std::make_shared<bool>();
  screen.primary.shipToDealer
      .onValidate([&screen, before] {
        *before = screen.header()[fshiptodlr];
        return true;
      })
      .onFocusLost([&screen, before] {
        // Only a switch from one to the other moves the address; a stale one is put right by N and then Y.
        // The delivery charge is checked on every leaving, the switch unchanged too.
        if (screen.header()[fshiptodlr] != *before) followSwitch(screen);
        checkDeliveryCharge(screen);
      });
}

void connectLine(HeaderScreen& screen, TextBox& box, TextField field, const TextBox& billingLine) {
  const auto before = std::make_shared<std::string>();
  box.onValidate([&screen, field, before] {
    *before = screen.header()[field];
    return true;
  });
  box.onFocusLost([&screen, &billingLine, field, before] {
    validateexemptdeliverychargeaddress(screen.order);
    if (isNewShipToLine(*before, screen.header()[field], billingLine.text())) checkDeliveryCharge(screen);
    screen.refresh();
  });
}

void switchCharge(HeaderScreen& screen) {
  PrimaryPage& page = screen.primary;
  const bool charged = screen.header()[fdelchg];
  if (charged) showCharge(screen, priceRequestedDelivery(screen.order));
  page.deliveryAmount.enabled(charged);
  if (const std::optional<Row> dealer = screen.order.dealer(); dealer && (*dealer)[kxdlr::ftaxexempt]) return;
  page.deliveryTaxed.enabled(charged);
  page.deliveryTaxRate.enabled(charged && screen.header()[fdelchgtax]);
}

void switchTax(HeaderScreen& screen) {
  Row& header = screen.header();
  const bool taxed = header[fdelchgtax];
  if (!taxed || header[fdeltaxamt] <= 0) header.set(fdeltaxamt, taxed ? taxRateOf(header) : 0);
  screen.primary.deliveryTaxRate.enabled(taxed).refresh();
}

void pickExemptAddress(HeaderScreen& screen) {
  if (const std::optional<Row> address = displayexemptaddresses(screen.order)) {
    shipToExemptAddress(screen.order, *address);
  }
  screen.showOrder();
}

}  // namespace

void checkDeliveryCharge(HeaderScreen& screen) {
  showCharge(screen, validatedeliverycharges(screen.order));
  // Settles: which delivery controls are open is the header's one edit-mode rule, run again after every
  // change of the order's state, and not the check's own: on a dealer's database the add-on opens only on a
  // quote that carries a charge, and the tax rate whenever the amount is above 0.
  applyDeliveryRules(screen);
}

void connectShipTo(HeaderScreen& screen) {
  PrimaryPage& page = screen.primary;
  connectSwitch(screen);
  connectLine(screen, page.shipTo.line1, fsaddr1, page.billing.line1);
  connectLine(screen, page.shipTo.line2, fsaddr2, page.billing.line2);
  page.shipToState.onChange([&] { deriveSalesAccount(screen); });
  page.deliveryCharged.onChange([&] { switchCharge(screen); });
  page.deliveryTaxed.onChange([&] { switchTax(screen); });
  page.exemptAddresses.onRun([&] { pickExemptAddress(screen); });
}

}  // namespace rvde::header_form
