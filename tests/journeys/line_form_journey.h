#pragma once

#include <gmock/gmock.h>

#include "line_form/line_form.h"
#include "orders/line_list.h"
#include "schema/order_fields.h"
#include "session/order_state.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {

/// A user at the line form of a new order, with messages on the screen:
///
///     TEST_F(LineFormJourney, FoamCostsExtra) {
///       open();
///       Row line = enterWindow("3121", "48", "36");
///       user.pick("optFfoam", "Frame and Sash");
///
/// Fields and prompts go by their names, such as `entry::kQuantity`, or by their captions. The list is
/// "Lines".
class LineFormJourney : public testing::Test {
 protected:
  explicit LineFormJourney(sample::Kind kind = sample::Kind::Dealer, OrderKind orderKind = OrderKind::Quote)
      : desk(kind), order(desk.newOrder(orderKind)) {
    desk.prompts.screen = &user.prompts();
    order.header().set(ftaxcode, "2717");
    order.state().geditmode = true;
    order.state().ginputaction = InputAction::New;
  }

  void open() {
    user.start([this] { runLineForm(order); });
  }

  /// Starts a new line, unless one is awaited already, and enters its model or part.
  Row enterModel(std::string_view number) {
    if (!user.text("txtFmodelno").empty()) user.press(forms::Key::F7);
    user.fill("txtFmodelno", number);
    return linesByItemNumber(order).back();
  }

  /// The same, on through size, measure type and location, to the field after that.
  Row enterWindow(std::string_view model, std::string_view width, std::string_view height,
                  std::string_view location = "") {
    const Row line = enterModel(model);
    user.fill("txtFhorsize", width);
    user.fill("txtFversize", height);
    user.fill("txtFlocation", location);
    return line;
  }

  std::string log() const { return order.header()[ftranlog]; }

  Workstation desk;
  OpenOrder& order;
  User user;
};

}  // namespace rvde
