/*
 * Carries a delivery charge from the header into an editable form and back, and words it for
 * display. The type is kept as a code: "A" and "1" are both read as a flat rate, "M" and "2" as
 * mileage, but saving writes only digits. Saving an unedited "A" thus stores "1", and the caption
 * then names "User Input" in place of the "System".
 */
#include "plant/delivery_charge_editing.h"

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

std::string amount(Decimal number) {
  return trimmedStr(number, 14, 2);
}

bool isFlat(std::string_view code) {
  return code == "A" || code == "1";
}

bool isMileage(std::string_view code) {
  return code == "M" || code == "2";
}

}  // namespace

DeliveryChargeEdit DeliveryChargeEdit::of(const Row& header, const std::optional<Row>& dealer) {
  const std::string code = trim(header[fshptyp]);
  DeliveryChargeEdit edit;
  if (isFlat(code)) {
    edit.type = DeliveryChargeType::FlatRate;
    edit.flatAmount = header[fshpamt];
  } else if (isMileage(code)) {
    edit.type = DeliveryChargeType::Mileage;
    // Without a dealer the rate is 0, and the header's own `fshpmile` is not used instead.
    edit.amountPerMile = dealer ? (*dealer)[kxdlr::fshpmile] : Decimal();
    edit.miles = header[fshpqty];
  }
  edit.taxable = occursIn(code, "ST67");
  // The stored amount is shown as it is, not worked out again. With 10 miles stored at 15.00 and a
  // dealer's rate that is now 2, it stays 15.00 until `workOutAmount` makes it 20.00.
  edit.newAmount = header[fshpamt];
  return edit;
}

// The boxes are zeroed before the amount is worked out. Going from a flat 75 to mileage gives 0
// until both miles and a rate are entered, as the dealer's rate is not fetched again.
void DeliveryChargeEdit::choose(DeliveryChargeType chosen) {
  type = chosen;
  if (chosen != DeliveryChargeType::FlatRate) flatAmount = 0;
  if (chosen != DeliveryChargeType::Mileage) {
    amountPerMile = 0;
    miles = 0;
  }
  workOutAmount();
}

void DeliveryChargeEdit::workOutAmount() {
  switch (type) {
    case DeliveryChargeType::FlatRate:
      newAmount = round(flatAmount, 2);
      return;
    case DeliveryChargeType::Mileage:
      // 12.4 miles at 1.33 is 16.492, which becomes 16.49.
      newAmount = round(miles * amountPerMile, 2);
      return;
    case DeliveryChargeType::None:
      newAmount = 0;
      return;
  }
}

// Stores `newAmount` as it stands, so `workOutAmount` must have run after the last change to a
// box. Each type writes all four fields, which leaves no miles or rate behind from the type
// before.
void DeliveryChargeEdit::saveTo(Row& header) const {
  switch (type) {
    case DeliveryChargeType::FlatRate:
      header.set(fshptyp, "1");
      header.set(fshpqty, 1);
      header.set(fshpamt, newAmount);
      header.set(fshpmile, 0);
      return;
    case DeliveryChargeType::Mileage:
      header.set(fshptyp, "2");
      header.set(fshpqty, miles);
      header.set(fshpamt, newAmount);
      header.set(fshpmile, amountPerMile);
      return;
    case DeliveryChargeType::None:
      header.set(fshptyp, "3");
      header.set(fshpqty, 0);
      header.set(fshpamt, 0);
      header.set(fshpmile, 0);
      return;
  }
}

std::string defaultDeliveryChargeLine(const std::optional<Row>& dealer) {
  // No dealer gives an empty kind, which matches neither letter, so the dealer is dereferenced
  // below only when there is one.
  const std::string kind = dealer ? trim((*dealer)[kxdlr::fshplab]) : "";
  if (kind == "A") return "Four or Less Windows, Flat Rate of $" + amount((*dealer)[kxdlr::fshpflat]);
  if (kind == "M") {
    return "Four or Less Windows, Mileage Rate of $" + amount((*dealer)[kxdlr::fshpmile]) +
           " Times Total Miles";
  }
  return "The default delivery charge cannot be determined";
}

std::string currentDeliveryChargeCaption(const Row& header) {
  const std::string code = trim(header[fshptyp]);
  std::string caption = "The currently set Delivery Charge";
  // "establihsed" is as the plant's staff know it.
  if (code == "A" || code == "M") return caption + ", establihsed by the \"System\", is: ";
  if (code == "1" || code == "2" || code == "3") return caption + ", established by \"User Input\", is: ";
  return caption + " cannot be determined. Please report this for corrective action.";
}

// The total is the stored one and is not multiplied out here: "10.00 miles times $1.50 = $15.00".
// An unknown code gives an empty line.
std::string currentDeliveryChargeLine(const Row& header) {
  const std::string code = trim(header[fshptyp]);
  if (isFlat(code)) return "Flat Rate of $" + amount(header[fshpamt]);
  if (isMileage(code)) {
    return amount(header[fshpqty]) + " miles times $" + amount(header[fshpmile]) + " = $" +
           amount(header[fshpamt]);
  }
  return code == "3" ? "No Delivery Charges" : "";
}

}  // namespace rvde
