#pragma once

#include "schema/order_fields.h"
#include "session/last_chosen.h"
#include "session/open_order.h"
#include "support/workstation.h"

namespace rvde {

/// An MR line whose package the whole order is to take, a QM slider filled with sash foam and a QM patio door
/// of glass strength 39; the next line would start with frame foam and strength 30.
struct PackageSpread {
  Row source;
  Row slider;
  Row door;
};

inline PackageSpread linesForTheOrdersPackage(Workstation& desk, OpenOrder& order) {
  PackageSpread lines{.source = desk.addLine(order, {"3121", 48, 36}),
                      .slider = desk.addLine(order, {"3121", 36, 80}),
                      .door = desk.addLine(order, {"3821", 36, 80})};
  lines.source.set(fpackname, "MR");
  lines.source.set(fppackage, true);
  lines.slider.set(fpackname, "QM");
  lines.slider.set(ffoam, "T");
  lines.door.set(fpackname, "QM");
  lines.door.set(fglstr, "39");
  order.lastChosen().set("ffoam", "M");
  order.lastChosen().set("fglstr", "30");
  return lines;
}

}  // namespace rvde
