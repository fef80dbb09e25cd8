/*
 * Joins one header row to its set of tables and hands out the values shared while the order is
 * open. The constructor seeds the OrderState from the header, the tables and the session's clock,
 * and each accessor below fetches its group by type.
 */
#include "session/open_order.h"

#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/last_chosen.h"
#include "session/one_time_alerts.h"
#include "session/order_output.h"
#include "session/order_state.h"

namespace rvde {

OpenOrder::OpenOrder(const OrderTables& tables, Row header) : tables_(tables), header_(std::move(header)) {
  // Copied once: a later change to the header's `fackreq` does not move the pricing lock.
  state().gackreq = header_[fackreq];
  state().gnotaudited = tables.isHeld();
  state().gopenstartdatetime = session().clock().now();
}

std::string OpenOrder::number() const {
  return header_[fwkorderno];
}

std::string OpenOrder::dealerNumber() const {
  return header_[fdealerno];
}

std::optional<Row> OpenOrder::line(std::string_view serial) const {
  return tables_.line(number(), serial);
}

std::optional<Row> OpenOrder::accessory(std::string_view serial) const {
  return tables_.accessory(number(), serial);
}

std::optional<Row> OpenOrder::dealer() const {
  if (dealerNumber().empty()) return std::nullopt;
  // Looked up at each call, so a new dealer number in the header takes effect with the next one.
  return session().table(kxdlr::table).find(kxdlr::FDEALERNO, dealerNumber());
}

OrderState& OpenOrder::state() const {
  return group<OrderState>();
}

OneTimeAlerts& OpenOrder::alerts() const {
  return group<OneTimeAlerts>();
}

CurrentLine& OpenOrder::currentLine() const {
  return group<CurrentLine>();
}

LastChosen& OpenOrder::lastChosen() const {
  return group<LastChosen>();
}

OrderOutput& OpenOrder::output() const {
  return group<OrderOutput>();
}

}  // namespace rvde
