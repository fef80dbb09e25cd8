/*
 * Keeps an order's header date and its log in step: validation remembers the date from before the
 * change, and the handler after entry logs only a real difference.
 */
#include "widgets/order_date_box.h"

#include <fmt/core.h>

#include "session/open_order.h"
#include "session/transaction_log.h"

namespace rvde {

OrderDateBox::OrderDateBox(const OpenOrder& order, DateField field, std::string nameInLog,
                           forms::Action afterChange)
    : order_(order), field_(field) {
  bind([&order] { return std::optional(order.header()); }, field);
  onValidate([this, &order, field] {
    before_ = beforePick_.value_or(order.header()[field]);
    beforePick_.reset();
    return true;
  });
  onEntered([this, &order, nameInLog, afterChange] {
    if (date() == before_) return;
    postwomtranlog(order,
                   fmt::format("Modified {} value from {} to {}.", nameInLog, before_.text(), date().text()));
    if (afterChange) afterChange();
  });
}

OrderDateBox& OrderDateBox::writePicksAtOnce() {
  onPicked([this] {
    if (date().isBlank()) return;
    // A second pick must not replace the kept date, or the log would start from the first pick.
    if (!beforePick_) beforePick_ = order_.header()[field_];
    order_.header().set(field_, date());
  });
  return *this;
}

}  // namespace rvde
