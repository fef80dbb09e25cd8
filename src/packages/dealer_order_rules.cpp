/*
 * Holds two separate rules for particular dealers. One matches the order's dealer to a group that
 * must give a purchase-order number and shows that group's message when the number is blank. The
 * other recalculates every line of a tier dealer's order. Both match accounts through isOneOf,
 * except for the one group whose accounts are kept in the settings.
 */
#include "packages/dealer_order_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "geometry/insulated_glass.h"
#include "packages/push_down.h"
#include "platform/base/text.h"
#include "pricing/line_price.h"
#include "schema/order_fields.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/settings.h"

namespace rvde {
namespace {

/// The accounts of the building-materials dealer, which change more often than its name.
constexpr AccountList kBrennickAccounts{"gbrennickpoaccounts"};

struct PoGroup {
  /// Separated by blanks.
  std::string_view accounts;
  // Shown in this order as three paragraphs of one message; vorbysnopo reads all three, so a group
  // needs each of them.
  std::array<std::string_view, 3> lines;
};

const PoGroup kVorby{
    "VORHAND VORH009 VORH013 VORH014 VORH015 VORH017",
    {"This is VORBY's order without a PO #.", "An order from Vorby's cannot be posted without a PO #.",
     "Verify that the order is valid and then enter the PO # given to you from Vorby's"}};
const PoGroup kDrellenmills{"DRELLENMILLS",
                            {"This is Drellenmills order without a PO #.",
                             "An order for Drellenmills cannot be processed without a valid PO #.",
                             "Verify that the order is valid and then enter a valid Drellenmills PO #."}};
// poGroupOf finds this group's dealers through kBrennickAccounts in the settings and does not read
// the accounts field here.
const PoGroup kBrennick{
    "",
    {"This is Brennick Building Materials order without a PO.",
     "An order for Brennick Building Materials cannot be processed without a valid PO.",
     "Verify that the order is valid and then enter a valid Brennick Building Materials PO "
     "number."}};
const PoGroup kTallowick{"TALLOWICK",
                         {"This is Tallowick order without a PO #.",
                          "An order for Tallowick cannot be processed without a valid PO #.",
                          "Verify that the order is valid and then enter a valid Tallowick PO #."}};

// The account is trimmed and must equal a whole listed word, in any case: "vorh009 " matches
// VORH009, but "VORH00" does not.
bool isOneOf(std::string_view account, std::string_view accounts) {
  return std::ranges::any_of(
      words(accounts), [&](const std::string& listed) { return sameTextAnyCase(trim(account), listed); });
}

/// The first group that lists the order's dealer.
const PoGroup* poGroupOf(const OpenOrder& order) {
  // The groups are tried in a fixed order, so a dealer listed in two gets the message of the
  // earlier one. The pointer refers to a constant of this namespace and stays valid; null means
  // that no number is demanded.
  const std::string dealer = order.dealerNumber();
  if (isOneOf(dealer, kVorby.accounts)) return &kVorby;
  if (isOneOf(dealer, kDrellenmills.accounts)) return &kDrellenmills;
  if (order.session().settings().lists(kBrennickAccounts, dealer)) return &kBrennick;
  if (isOneOf(dealer, kTallowick.accounts)) return &kTallowick;
  return nullptr;
}

bool isTierDealer(std::string_view account) {
  return isOneOf(account, "NORTHLUX NORTHLUXTAC");
}

}  // namespace

bool vorbysnopo(const OpenOrder& order) {
  const PoGroup* group = poGroupOf(order);
  if (group == nullptr || !isBlank(order.header()[fpono])) return false;
  order.session().prompts().tell("Missing PO Number", fmt::format("{}\r\r{}\r\r{}\r", group->lines[0],
                                                                  group->lines[1], group->lines[2]));
  return true;
}

void northluxspecialpackageupdate(const OpenOrder& order) {
  // Either the order's dealer or the account logged in is enough, so a tier account's session
  // recalculates the orders of other dealers too.
  if (!isTierDealer(order.dealerNumber()) && !isTierDealer(order.session().login().gaccountname)) return;
  // The lines are changed in place although the order is const. Pricing comes last, so that it
  // works on the glass strength and options that the two calls before it have left.
  for (Row& line : order.lines()) {
    comglasstrength(order.session(), order.header(), line);
    comupdateedit(order, line);
    comcalcprice(order, line);
  }
}

}  // namespace rvde
