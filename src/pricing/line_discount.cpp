/*
 * Finds the discount of a line from its dealer's script or, failing that, from its series.
 * `comspecialoptiondiscount` writes what it finds to the line, and takes the series value from the
 * order's header or from the dealer's row, depending on the kind of document and the database.
 * `comgetversiondiscount` only answers, and can read dated copies of the tables instead of the
 * live ones.
 */
#include "pricing/line_discount.h"

#include "costing/cost_scripts.h"
#include "platform/base/text.h"
#include "pricing/series.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "schema/price_tables.h"
#include "session/database.h"
#include "session/login.h"
#include "session/open_order.h"

namespace rvde {
namespace {

/// 0 without a script, and when it fails.
Decimal scriptDiscount(const Table& scripts, std::string_view account, const Row& line) {
  const std::optional<CostScript> script = CostScript::find(scripts, account, "OPTIONDISCOUNT");
  return script ? script->amount("qval", {}, &line).value_or(0) : Decimal();
}

/// At a dealer's, its own script serves all its customers, but not the sub-accounts that the plant keeps.
std::string scriptOwner(const OpenOrder& order, const std::optional<Row>& dealer) {
  const Session& session = order.session();
  // Without a dealer row there is no sub-account, so a dealer's database then uses the login's own
  // script.
  const bool plantSubAccount = dealer && beginsWith((*dealer)[kxdlr::fwpsubacct], "Y");
  return session.database().isDealer() && !plantSubAccount ? session.login().gaccountname
                                                           : order.dealerNumber();
}

Decimal seriesDiscount(const OpenOrder& order, const std::optional<Row>& dealer, const Row& line,
                       const DiscountOptions& options) {
  const Series& series = seriesOf(line[fline], line[fmodelno]);
  const OrderKind inHand =
      options.documentKind.value_or(order.isQuote() ? OrderKind::Quote : OrderKind::WorkOrder);
  // A work order outside the plant's database takes the dealer's values. Quotes, and work orders
  // at the plant, take the header's unless the caller forces wholesale.
  const bool wholesale = options.forceWholesale ||
                         (inHand == OrderKind::WorkOrder && !order.session().database().gplantdatabase);
  if (!wholesale) return order.header()[series.discount];
  // Without a dealer the wholesale discount is 0; the header is not used instead.
  return dealer ? series.dealerValue(*dealer) : Decimal();
}

/// The dealers' own price books go by the model's first digit, and have no 6000 series.
Decimal discountByModel(const Row& dealer, std::string_view model) {
  // Glass models begin with a letter, so they must be handled before the digit test. The series'
  // `discount` field is read from the dealer's row here, not through `dealerValue`.
  if (beginsWith(model, "IGU")) return dealer[seriesLabelled("IGU").discount];
  if (!occursIn(left(model, 1), "12345")) return 0;
  // Model 3500 reads the field of series "3000".
  return dealer[seriesLabelled(left(model, 1) + "000").discount];
}

Decimal versionDiscount(const Table& dealers, const Table& scripts, std::string_view dealerNumber,
                        std::string_view model, const Row& line) {
  const std::optional<Row> dealer = dealers.find(kxdlr::FDEALERNO, trim(dealerNumber));
  if (!dealer) return 0;
  const Decimal scripted = scriptDiscount(scripts, dealerNumber, line);
  // Any result other than 0 wins here, whereas `comspecialoptiondiscount` accepts a script's
  // result only above 0.
  return scripted != 0 ? scripted : discountByModel(*dealer, trimmedView(model));
}

}  // namespace

bool isGardenModel(std::string_view model) {
  return containsAnyCase(model, "GARDEN");
}

Decimal comspecialoptiondiscount(const OpenOrder& order, Row line, const DiscountOptions& options) {
  return comspecialoptiondiscount(order, line, options, order.dealer());
}

Decimal comspecialoptiondiscount(const OpenOrder& order, Row line, const DiscountOptions& options,
                                 const std::optional<Row>& dealer) {
  // This comes before the manual discount, so a garden window with one answers 0 and not
  // `kManualDiscountStands`.
  if (isGardenModel(line[fmodelno])) return 0;
  // The answer is a marker, not a percentage. Callers must test for it before they calculate with
  // it.
  if (line[fdiscadj] != 0 && !options.bypassManualDiscount) return kManualDiscountStands;

  const Table& scripts = order.session().reference(rvcstscrpt::table);
  Decimal discount = scriptDiscount(scripts, scriptOwner(order, dealer), line);
  if (discount <= 0) discount = seriesDiscount(order, dealer, line, options);
  // The value is written even when it is 0, and so replaces an earlier discount.
  line.set(fdiscount, discount);
  return discount;
}

Decimal comgetversiondiscount(const Session& session, std::string_view dealerNumber, std::string_view model,
                              std::string_view version, const Row& line) {
  if (isBlank(version)) {
    return versionDiscount(session.table(kxdlr::table), session.reference(rvcstscrpt::table), dealerNumber,
                           model, line);
  }
  const std::string dealers = "kxdlr" + trim(version);
  const std::string scripts = "rvcstscrpt" + trim(version);
  // Both copies must be there, so that one date's discounts are never combined with another's
  // scripts. Version "15140" needs "kxdlr15140" and "rvcstscrpt15140".
  if (!Table::exists(session.gdatadir() / dealers) || !Table::exists(session.gdatadir() / scripts)) return 0;
  return versionDiscount(session.reference(dealers), session.reference(scripts), dealerNumber, model, line);
}

}  // namespace rvde
