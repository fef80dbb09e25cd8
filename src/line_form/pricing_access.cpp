#include "line_form/pricing_access.h"

#include "pricing/net_price.h"
#include "pricing/restrictions.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/preferences.h"

namespace rvde {
namespace {

using enum FigureAccess;

/// The price of a part from the parts file is only a proposal.
FigureAccess listPriceAccess(const Row& line) {
  return isAccessoryLine(line) && line[ffromkxitm] ? Editable : Shown;
}

bool isOffLimitsToDealers(const OpenOrder& order) {
  return order.isWorkOrder() || order.session().login().gquotesonly;
}

PricingAccess forDealerAtHome(const OpenOrder& order, const Row& line) {
  Session& session = order.session();
  const auto unlessRestricted = [&](std::string_view area, FigureAccess access) {
    return compassesrestrictions(session, area) ? access : Hidden;
  };
  // A dealer's user sees the prices of a work order, but only the dealer's administrator changes them.
  const bool setsPrices = session.login().authorityIn("ADMIN") || !isOffLimitsToDealers(order);
  const FigureAccess entry = setsPrices ? Editable : Shown;
  return {.listPrice = unlessRestricted("@RETAIL", setsPrices ? listPriceAccess(line) : Shown),
          .listAddOn = unlessRestricted("@LISTADD", entry),
          .discount = unlessRestricted("@DISC", entry),
          .netAddOn = unlessRestricted("@NETADD", entry)};
}

/// At a plant the reason for a price of nothing is offered to whoever is logged in.
PricingAccess forDealerAtPlant(const OpenOrder& order) {
  if (isOffLimitsToDealers(order)) return {.zeroPriceReason = true};
  return {.listPrice = Shown,
          .listAddOn = Editable,
          .discount = Editable,
          .netAddOn = Editable,
          .zeroPriceReason = true};
}

PricingAccess forOwnPeople(const OpenOrder& order, const Row& line) {
  const bool office = order.session().login().authorityIn("SUPER STAFF");
  // Settles: the accessory line record holds no `fsupp_cost` (its own layout governs), so an accessory's
  // supplemental cost is shown and never typed.
  const FigureAccess supplementalCost = isAccessoryLine(line) ? Shown : Editable;
  return {.listPrice = office ? listPriceAccess(line) : Shown,
          .listAddOn = Editable,
          .discount = office || order.isQuote() ? Editable : Shown,
          .netAddOn = Editable,
          .supplementalCost = office ? supplementalCost : Hidden,
          .zeroPriceReason = true,
          .costReports = order.session().database().gplantdatabase};
}

PricingAccess byAuthority(const OpenOrder& order, const Row& line) {
  const Session& session = order.session();
  if (!session.login().isDealerSide()) return forOwnPeople(order, line);
  return session.database().gplantdatabase ? forDealerAtPlant(order) : forDealerAtHome(order, line);
}

}  // namespace

PricingAccess pricingAccess(const OpenOrder& order, const Row& line) {
  Session& session = order.session();
  PricingAccess access = byAuthority(order, line);
  access.separateNetAddOn =
      !session.preferences().gincludenetaddoninmarkup && compassesrestrictions(session, "@NETADD");
  return access;
}

}  // namespace rvde
