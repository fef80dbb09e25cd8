#include "store/upgrade/step_lists.h"

#include "schema/order_fields.h"
#include "session/program_version.h"

namespace rvde::upgrade {
namespace {

/// Later programs leave the tag on the job address as they find it.
constexpr std::string_view kFirstWithoutJobAddressStep = "1.5.80";

}  // namespace

Steps tableSteps(std::string_view version) {
  Steps steps;
  const auto then = [&](const Steps& more) { steps.insert(steps.end(), more.begin(), more.end()); };

  if (compareprogramversions(version, "<", kFirstWithoutJobAddressStep)) then(jobAddressTagSteps());
  then(modelSteps());
  then(heldHeaderSteps());
  then(productSteps());
  // Before the headers, which take their dealer's company name from it.
  then(dealerSteps());
  for (const OrderSet set : {OrderSet::WorkOrders, OrderSet::Quotes, OrderSet::EdtCopies}) {
    then(headerSteps(set));
    then(lineSteps(set));
    then(subUnitSteps(set));
    then(accessorySteps(set));
  }
  then(plungeLockSteps());
  then(loginSteps());
  then(accountAndReportSteps());
  then(specialScreenSteps());
  return steps;
}

Change dealerNumberWidth() {
  return retype(fdealerno, Retype::UnlessSameTypeAndWidth);
}

Change plantCodes() {
  return together({fpriplant, fmfgplant, finvplant}, fmfgplant);
}

}  // namespace rvde::upgrade
