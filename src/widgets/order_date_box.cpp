#include "widgets/order_date_box.h"

#include <fmt/core.h>

#include "session/open_order.h"
#include "session/transaction_log.h"

namespace rvde {

OrderDateBox::OrderDateBox(const OpenOrder& order, DateField field, std::string nameInLog,
                           forms::Action afterChange) {
  bind([&order] { return std::optional(order.header()); }, field);
  onValidate([this, &order, field] {
    before_ = order.header()[field];
    return true;
  });
  onEntered([this, &order, nameInLog, afterChange] {
    if (date() == before_) return;
    postwomtranlog(order,
                   fmt::format("Modified {} value from {} to {}.", nameInLog, before_.text(), date().text()));
    if (afterChange) afterChange();
  });
}

}  // namespace rvde
