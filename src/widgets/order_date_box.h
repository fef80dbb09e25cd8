#pragma once

#include "platform/forms/text_boxes.h"

namespace rvde {

class OpenOrder;

/// One of an order's production dates, typed or picked from the calendar. A change is written to the order's
/// log as the box is left: "Modified Required Date value from ... to ....".
class OrderDateBox : public forms::DateBox {
 public:
  /// The order must outlive it. `afterChange` runs once the new date is in the header.
  OrderDateBox(const OpenOrder& order, DateField field, std::string nameInLog,
               forms::Action afterChange = {});

 private:
  Date before_;
};

}  // namespace rvde
