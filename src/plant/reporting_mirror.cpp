#include "plant/reporting_mirror.h"

#include "plant/order_standing.h"
#include "platform/base/not_built.h"
#include "session/open_order.h"
#include "session/plant_switches.h"
#include "session/session.h"

namespace rvde {

void ReportingMirror::postWorkOrder() const {
  ifInUse("writing an order to the reporting database");
}

void ReportingMirror::deleteWorkOrder() const {
  ifInUse("removing an order from the reporting database");
}

void ReportingMirror::deleteRecord(std::string_view /*lineSerial*/) const {
  ifInUse("removing a line from the reporting database");
}

void ReportingMirror::commit() const {
  ifInUse("committing to the reporting database");
}

void ReportingMirror::rollBack() const {
  ifInUse("taking changes back in the reporting database");
}

void ReportingMirror::ifInUse(std::string_view step) const {
  const Session& session = order_.session();
  if (!isPlantWorkOrder(order_) || !session.plantSwitches().gusesqlktr) return;
  notBuilt(session.prompts(), step, Missing::BackgroundStep);
}

}  // namespace rvde
