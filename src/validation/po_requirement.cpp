/*
 * Keeps a plant from scheduling an order that still lacks a required purchase-order number.
 * `needsPoNumber` looks only at the dealer's side of the question. `checkforpo` adds the place and
 * the number itself, and when the order fails it tells the user and blanks the production dates on
 * the header.
 */
#include "validation/po_requirement.h"

#include "plant/order_standing.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/open_order.h"
#include "session/session.h"
#include "session/settings.h"

namespace rvde {
namespace {

constexpr AccountList kPoRequiredDealers{"gporequireddealers"};

}  // namespace

bool needsPoNumber(const OpenOrder& order) {
  return isCashInAdvance(order.header()) ||
         order.session().settings().occursInList(kPoRequiredDealers, order.dealerNumber());
}

bool checkforpo(const OpenOrder& order, PoNotice notice) {
  Row& header = order.header();
  // Away from a plant, or once anything is entered as the number, the dates are left alone. What
  // was entered is not examined.
  if (!isAtPlant(order) || !needsPoNumber(order) || !isBlank(header[fpono])) return true;

  std::string text =
      "This account requires that a PO # be assigned before it can be scheduled for production.\r\rAll "
      "production dates entered will be removed. The production dates can be re-entered after a valid PO # "
      "is "
      "posted.";
  if (notice == PoNotice::WithAssurance) text += " All other data changes will be saved.";
  Prompts& prompts = order.session().prompts();
  prompts.clearNotice();
  prompts.tell("PO # Required", text);

  for (const DateField& date : {fpaintdate, flpntdate, fcompldate, feshpdate}) header.set(date, Date());
  return false;
}

}  // namespace rvde
