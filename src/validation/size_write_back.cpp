#include "validation/size_write_back.h"

#include "geometry/glass_sizes.h"
#include "geometry/sash_sizes.h"
#include "geometry/screen_sizes.h"
#include "geometry/size_notation.h"
#include "platform/base/prompts.h"
#include "schema/order_fields.h"
#include "session/one_time_alerts.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde {

bool writeLineSize(const OpenOrder& order, Row& line, const FrameSize& size) {
  if (size == netSizeOf(line)) return false;
  order.alerts().armSizeAlerts();

  // Mends: a mulled or T-bar rough opening stored with its bare frame size as its entered size would lose the
  // measure type's deduction again at its next size change, which works the frame out of the entered size,
  // so it keeps the half inch that a single window keeps.
  const Decimal allowance = isRoughOpening(order.session(), line) ? kRoughOpeningAllowance : 0;
  const auto write = [&](const NumberField& net, const NumberField& entered, Decimal inches) {
    if (inches == line[net]) return;
    line.set(entered, inches > 0 ? kes1b(inches + allowance) : 0);
    line.set(net, inches);
  };
  write(fhormfsize, fhorsize, size.width);
  write(fvermfsize, fversize, size.height);
  return true;
}

void writeZeroSize(const OpenOrder& order, Row& row) {
  order.alerts().armSizeAlerts();
  zeroSize(row);
}

void writeVent(Session& session, LineUnit rows, const VentOpening& vent) {
  rows.unit.set(fopening, vent.opening);
  rows.unit.set(fspcsize, vent.specialSize);
  comsashsizes(session, rows);
  comglassizes(session, rows);
  comcalcscreen(session, rows);
}

std::string limitsParagraph(const MaximumSizes& maximums) {
  const Decimal cap = maximums.exceededCap;
  return "\r\r" + maximums.wide.text() + (cap > 0 ? " AND cannot exceed " + cap.text(0) + " SF" : "") +
         "\r\r";
}

void tellOfMaximum(const OpenOrder& order, const std::string& text) {
  order.session().prompts().tell(
      "Size Restrictions", text + "Please contact the Quellmont Window Company for further assistance.");
}

}  // namespace rvde
