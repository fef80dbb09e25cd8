/*
 * Decides which window models an order may use. setproductfilter turns a dealer's restrictions
 * into a condition and stores it in the order's ModelFilter, and the two lookups pass the model
 * table through that filter. They do not read the dealer themselves, so new restrictions count
 * only after setproductfilter has run again.
 */
#include "orders/model_filter.h"

#include "platform/base/text.h"
#include "schema/kxdlr.h"
#include "schema/kxwin.h"
#include "session/database.h"
#include "session/open_order.h"
#include "session/order_state.h"

namespace rvde {
namespace {

/// Models that only a plant enters.
bool isPlantsOwn(const Row& model) {
  const std::string number = upper(model[kxwin::fmodelno]);
  return contains(number, "*MS") || beginsWithOneOf(number, {"44", "45", "AM"}) ||
         (beginsWith(number, "1") && beginsWith(trim(model[kxwin::fclass]), "SBAY"));
}

bool isOfferedUnder(const std::string& restrictions, const Row& model) {
  if (isPlantsOwn(model)) return false;
  // Without restrictions, models starting with 3433 or 3533 are held back. A dealer with
  // restrictions is judged by product line alone, so those two can then be offered.
  if (restrictions.empty()) return !occursIn(firstChars(model[kxwin::fmodelno], 4), "3433,3533");
  return !occursInAnyCase(trim(model[kxwin::fline]), restrictions);
}

Rows admitted(const OpenOrder& order, const Rows& models) {
  return models.where(
      [filter = order.group<ModelFilter>()](const Row& model) { return filter.admits(model); });
}

}  // namespace

Rows availableModels(const OpenOrder& order) {
  return admitted(order, order.session().reference(kxwin::table).rows(kxwin::FMODELNO));
}

std::optional<Row> availableModel(const OpenOrder& order, std::string_view modelNumber) {
  return admitted(order, order.session().reference(kxwin::table).rowsWith(kxwin::FMODELNO, modelNumber))
      .first();
}

std::string productRestrictionsOf(const Session& session, std::string_view dealerNumber) {
  if (isBlank(dealerNumber)) return {};
  const std::optional<Row> dealer = session.table(kxdlr::table).find(kxdlr::FDEALERNO, dealerNumber);
  return dealer ? upper(trim((*dealer)[kxdlr::fprodrestr])) : "";
}

ModelCondition setproductfilter(const OpenOrder& order, std::string_view dealerNumber) {
  const std::string restrictions =
      productRestrictionsOf(order.session(), isBlank(dealerNumber) ? order.dealerNumber() : dealerNumber);
  // Recorded for a plant too, although its condition stays empty below.
  order.state().gprodrestr = restrictions;

  ModelCondition condition;
  if (!order.session().database().gplantdatabase) {
    // Holds its own copy of the restrictions, because the condition outlives this call.
    condition = [restrictions](const Row& model) { return isOfferedUnder(restrictions, model); };
  }
  order.group<ModelFilter>().condition = condition;
  return condition;
}

}  // namespace rvde
