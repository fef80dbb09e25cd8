#include <stdexcept>

#include "geometry/size_chain.h"
#include "harness/figure.h"
#include "line_form/line_form.h"
#include "pricing/line_price.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/order_state.h"
#include "session/settings.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

constexpr int kUnits = 4;

/// A quote of one mull of four sliders, for a dealer who sells the XV packages, in edit mode.
OpenOrder& mulledQuote(Workstation& desk) {
  desk.session.settings().set("gxvpackagedealers", "DEMO");
  Row offer = desk.changeReference(rvoptpack::table).append();
  offer.set(rvoptpack::fpackcode, "XV4");
  offer.set(rvoptpack::fpackname, "Premium Plus");

  OpenOrder& order = desk.newOrder();
  Row mull = desk.addLine(order, {"NMULL", 192, 48});
  for (int unit = 0; unit < kUnits; ++unit) desk.addUnit(order, mull, {"3121", 48, 48});
  sizeUnit(desk.session, order.header(), mull);
  comcalcprice(order, mull);
  desk.save(order);
  order.state().geditmode = true;
  return order;
}

/// From the pick in the package list to the page shown again: posting, sizes, pages and price.
const bench::Figure kPackage("line.package_ms", 33, [] {
  Workstation desk;
  OpenOrder& order = mulledQuote(desk);
  User user;
  user.start([&] { runLineForm(order); });
  user.press(forms::Key::F10);
  const Row mull = *order.lines().first();
  const auto chooseXv4 = [&] {
    user.pick("cmbFpackname", "Premium Plus");
    if (mull[fpackname] != "XV4") throw std::runtime_error("XV4 was not chosen");
  };
  const auto chooseMr = [&] { user.pick("cmbFpackname", "270/Argon"); };
  return bench::timeRuns(60, chooseXv4, chooseMr).percentile95();
});

}  // namespace
}  // namespace rvde
