#pragma once

#include "platform/forms/text_boxes.h"

namespace rvde {

class OpenOrder;

/// One of an order's production dates, typed or picked from the calendar. A change is written to the order's
/// log as the box is left: "Modified Required Date value from ... to ....". The calendar is the box's own, so
/// a picked date reaches the header as the box is left, like a typed one, and is logged in the same step.
class OrderDateBox : public forms::DateBox {
 public:
  /// The order must outlive it. `afterChange` runs once the new date is in the header.
  OrderDateBox(const OpenOrder& order, DateField field, std::string nameInLog,
               forms::Action afterChange = {});

 private:
  Date before_;
};

}  // namespace rvde
