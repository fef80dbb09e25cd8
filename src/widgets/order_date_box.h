#pragma once

#include "platform/forms/text_boxes.h"

namespace rvde {

class OpenOrder;

/// One of an order's production dates, typed or picked from the calendar. A change is written to the order's
/// log as the box is left: "Modified Required Date value from ... to ....". A picked date reaches the header
/// as the box is left, like a typed one, unless the box writes picks at once.
class OrderDateBox : public forms::DateBox {
 public:
  /// The order must outlive it. `afterChange` runs once the new date is in the header.
  OrderDateBox(const OpenOrder& order, DateField field, std::string nameInLog,
               forms::Action afterChange = {});

  /// A picked date goes into the header as it is picked. The log still compares, as the box is left, the
  /// date that the header held before the first pick.
  OrderDateBox& writePicksAtOnce();

 private:
  const OpenOrder& order_;
  DateField field_;
  Date before_;
  std::optional<Date> beforePick_;
};

}  // namespace rvde
