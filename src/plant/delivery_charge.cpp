/*
 * Works out whether an order's ship-to address calls for a delivery charge, changes the charge
 * fields of the header to match, and returns the alert that tells the dealer.
 * `validateexemptdeliverychargeaddress` and `shipToExemptAddress` keep the exemption flag in the
 * order's state, and `validatedeliverycharges` reads it before anything else, so the flag has to
 * be up to date by then. A dealer with a standing charge takes one path and a dealer without takes
 * the other. Addresses are compared with their punctuation and spaces removed.
 */
#include "plant/delivery_charge.h"

#include <algorithm>
#include <vector>

#include "plant/order_standing.h"
#include "platform/base/text.h"
#include "schema/dealer_lists.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/open_order.h"
#include "session/order_state.h"
#include "session/session.h"

namespace rvde {
namespace {

// The advisory in `whatWasDone` spells this amount out as "$350", so the two have to change
// together.
constexpr Decimal kDefaultCharge = 350;

/// The dealer's row has these under the same names.
constexpr FieldName kCharge[] = {fdelchg, fdelchgamt, fdelchgtax, fdeltaxamt};

// Spaces go too, but letters keep their case: "12 Oak St." becomes "12OakSt".
std::string stripped(std::string_view address) {
  return withoutChars(address, "~`!@#$%^&*()_+=-<>?/., ");
}

// "12 Oak St." and "12 OAK ST" are both "12OAKST", while "12 Oak Street" remains another place.
std::string placeOf(std::string_view address) {
  return upper(stripped(address));
}

// An order without a dealer gets an empty row, so callers can read its fields without a test and
// find no standing charge there.
Row dealerOf(const OpenOrder& order) {
  return order.dealer().value_or(Row(kxdlr::table.layout()));
}

void takeStandingCharge(Row& header, const Row& dealer) {
  for (const FieldName field : kCharge) header.copyField(field, dealer);
}

std::optional<DeliveryAlert> alertIf(bool due, DeliveryAlert alert) {
  return due ? std::optional(alert) : std::nullopt;
}

std::optional<DeliveryAlert> removeCharge(Row& header) {
  // Read before the clearing, which zeroes it. A charge that was ticked but had no amount is
  // cleared without an alert.
  const bool hadAmount = header[fdelchgamt] != 0;
  clearDeliveryCharge(header);
  return alertIf(hadAmount, DeliveryAlert::Removed);
}

// A requested delivery copies all four standing fields over the header's, and a standing amount of
// 0 is applied silently.
std::optional<DeliveryAlert> followStandingCharge(Row& header, const Row& dealer, bool requested) {
  if (requested) {
    takeStandingCharge(header, dealer);
    return alertIf(header[fdelchgamt] != 0, DeliveryAlert::StandingApplied);
  }
  // `removeCharge` zeroes the add-on with the rest, so it is kept aside and put back.
  const Decimal addOn = header[fdelchgmup];
  const std::optional<DeliveryAlert> alert = removeCharge(header);
  header.set(fdelchgmup, addOn);
  return alert;
}

std::optional<DeliveryAlert> followDefaultCharge(Row& header, const Row& dealer, bool requested) {
  if (header[fdelchg]) return removeCharge(header);
  if (!requested) return std::nullopt;
  header.set(fdelchg, true);
  if (header[fdeltaxamt] == 0) header.set(fdeltaxamt, dealer[kxdlr::fdeltaxamt]);
  // An amount that is already there wins over the default. With 200 on an unticked charge, the box
  // is ticked, the 200 stays and no alert is given.
  if (header[fdelchgamt] != 0) return std::nullopt;
  header.set(fdelchgamt, kDefaultCharge);
  return DeliveryAlert::DefaultApplied;
}

std::string headingOf(DeliveryAlert alert) {
  return alert == DeliveryAlert::DefaultApplied ? "Delivery Charge Request and Fee"
                                                : "Delivery Charge Advisory";
}

std::string whatWasDone(DeliveryAlert alert) {
  switch (alert) {
    case DeliveryAlert::DefaultApplied:
      return "Checking the \"Delivery Charge\" box, or entering a \"Ship To\" address different from your "
             "company location, indicates you are requesting a local delivery and a default delivery charge "
             "of "
             "$350 will be applied to the order.";
    case DeliveryAlert::StandingApplied:
      return "The \"Ship to\" address is different than your company location. A default delivery charge "
             "will "
             "be applied to this order.";
    case DeliveryAlert::Removed:
      return "The \"Ship to\" address is blank or the same as the company location. The default delivery "
             "charge has been removed from this order.";
  }
  return "";
}

std::string whatFollows(DeliveryAlert alert) {
  if (alert == DeliveryAlert::DefaultApplied) {
    return "The delivery request will be reviewed by The Quellmont Window Company and the default delivery "
           "charge may be adjusted or removed if the requested delivery is outside the delivery parameters.";
  }
  return "The delivery charge will be reviewed by The Quellmont Window Company and may be adjusted or "
         "removed "
         "if the requested delivery is outside the delivery parameters.";
}

/// Whether each piece of an address begins with that of an exempt place, as the order screens compare texts:
/// a place that names no second line takes any second line.
bool beginsAsPlace(const std::vector<std::string>& address, const std::vector<std::string>& place) {
  // The index runs over `address`, so `place` must have at least as many pieces. A place of
  // "12OAKST" and a blank second line covers "12OAKSTREET", "UNIT4".
  for (size_t piece = 0; piece < address.size(); ++piece) {
    if (!beginsWith(address[piece], place[piece])) return false;
  }
  return true;
}

}  // namespace

std::string deliveryAdvisoryText(DeliveryAlert alert, std::string_view makerPhone) {
  const std::string contact = "Please contact The Quellmont Window Company at " + std::string(makerPhone) +
                              " for further information.";
  return ".\r" + headingOf(alert) + "\r\r" + whatWasDone(alert) + "\r\r" + whatFollows(alert) + "\r\r" +
         contact;
}

// Street lines and city decide; state and zip are not compared, so an address that differs from
// the dealer's only in its zip asks for no charge. A wholly blank ship-to asks for none either.
// The early exit needs the flag on both the dealer and the order.
bool deliverychargerequired(const OpenOrder& order) {
  const Row& header = order.header();
  const Row dealer = dealerOf(order);
  if (dealer[kxdlr::fshiptodlr] && header[fshiptodlr]) return false;

  const auto placeIn = [](const Row& row) {
    return std::vector{placeOf(row[fsaddr1]), placeOf(row[fsaddr2]), placeOf(row[fscity])};
  };
  const std::vector<std::string> shipTo = placeIn(header);
  // The dealer's own location is compared character for character and whole.
  return !std::ranges::all_of(shipTo, &std::string::empty) && shipTo != placeIn(dealer);
}

std::optional<DeliveryAlert> validatedeliverycharges(const OpenOrder& order) {
  Row& header = order.header();
  if (order.state().gqualifiedexemptaddress || isServiceOrder(header)) return std::nullopt;
  const bool requested = deliverychargerequired(order);
  // Only a charge that is still called for is left as it stands. When the address no longer asks
  // for a delivery, the code goes on, so that the charge can be removed.
  if (requested && header[fdelchg] && header[fdelchgamt] != 0) return std::nullopt;

  const Row dealer = dealerOf(order);
  return dealer[kxdlr::fdelchg] ? followStandingCharge(header, dealer, requested)
                                : followDefaultCharge(header, dealer, requested);
}

// A standing charge is taken whatever the ship-to address is, since the address is tested only
// before the default. The default sets the amount alone and leaves the tick to the caller.
std::optional<DeliveryAlert> priceRequestedDelivery(const OpenOrder& order) {
  Row& header = order.header();
  if (header[fdelchgamt] != 0) return std::nullopt;
  if (const Row dealer = dealerOf(order); dealer[kxdlr::fdelchg]) {
    takeStandingCharge(header, dealer);
    return DeliveryAlert::StandingApplied;
  }
  if (!deliverychargerequired(order)) return std::nullopt;
  header.set(fdelchgamt, kDefaultCharge);
  return DeliveryAlert::DefaultApplied;
}

void clearDeliveryCharge(Row& header) {
  header.set(fdelchg, false);
  header.set(fdelchgtax, false);
  for (const NumberField& amount : {fdelchgamt, fdelchgmup, fdeltaxamt}) header.set(amount, 0);
}

bool isNewShipToLine(std::string_view before, std::string_view now, std::string_view billingLine) {
  const std::string was = placeOf(before);
  const std::string is = placeOf(now);
  // With a blank on one side the billing line is not consulted: filling an empty line counts as
  // new even when it repeats the billing line. Between two filled lines, a change to the billing
  // line's own text does not count.
  if (is.empty() || was.empty()) return is != was;
  return is != was && is != placeOf(billingLine);
}

// Letter case is ignored on both sides here, while the picker's list below needs the stored number
// in capitals. A row stored as "ab12" therefore exempts an order of dealer "AB12" but is not
// offered to it.
Rows exemptAddressesOf(const OpenOrder& order) {
  return order.session()
      .table(nodelivfee::table)
      .rows(nodelivfee::FINDADDR)
      .where([dealer = trim(order.dealerNumber())](const Row& address) {
        return sameTextAnyCase(trim(address[nodelivfee::fdealerno]), dealer);
      });
}

Rows pickableExemptAddressesOf(const OpenOrder& order) {
  return order.session()
      .table(nodelivfee::table)
      .rows(nodelivfee::FINDADDR)
      .where([dealer = upper(trim(order.dealerNumber()))](const Row& address) {
        return trim(address[nodelivfee::fdealerno]) == dealer;
      });
}

void validateexemptdeliverychargeaddress(const OpenOrder& order) {
  Row& header = order.header();
  bool& exempt = order.state().gqualifiedexemptaddress;
  const std::vector<std::string> shipTo{stripped(header[fsaddr1]), stripped(header[fsaddr2])};
  for (const Row& address : exemptAddressesOf(order)) {
    // Assigned anew for each address, so it ends false when none matches. The return at the first
    // match keeps a later address from overwriting it.
    exempt =
        beginsAsPlace(shipTo, {stripped(address[nodelivfee::faddr1]), stripped(address[nodelivfee::faddr2])});
    if (exempt) return clearDeliveryCharge(header);
  }
}

void shipToExemptAddress(const OpenOrder& order, const Row& address) {
  constexpr std::pair<TextField, TextField> kParts[] = {
      {fcompany, nodelivfee::fcompany}, {fsaddr1, nodelivfee::faddr1}, {fsaddr2, nodelivfee::faddr2},
      {fscity, nodelivfee::fcity},      {fsstate, nodelivfee::fstate}, {fszip, nodelivfee::fzip}};
  // An address without a company name is ignored whole: neither the flag, the charge nor the
  // ship-to fields change.
  if (isBlank(address[nodelivfee::fcompany])) return;
  Row& header = order.header();
  order.state().gqualifiedexemptaddress = true;
  clearDeliveryCharge(header);
  header.set(fshiptodlr, false);
  for (const auto& [to, from] : kParts) header.set(to, upper(trim(address[from])));
}

}  // namespace rvde
