#pragma once

#include <gmock/gmock.h>

#include "line_form/line_commands.h"
#include "line_form/line_editor.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/order_state.h"
#include "support/workstation.h"

namespace rvde {

/// The line editor of a new order in edit mode, without a screen.
struct EditorDesk : Workstation {
  explicit EditorDesk(sample::Kind kind = sample::Kind::Dealer, OrderKind orderKind = OrderKind::Quote)
      : Workstation(kind), order(newOrder(orderKind)), editor(order) {
    order.state().geditmode = true;
  }

  /// Types or picks into an entry field and leaves it. False when it keeps the focus.
  bool enter(std::string_view name, std::string_view value) {
    Prompt& field = editor.field(name);
    field.focus();
    field.setValue(value);
    if (!field.change()) return false;
    field.leave();
    return true;
  }

  /// As [F7] and a model or part number.
  bool startLine(std::string_view number) {
    editor.dropLine();
    return enter(entry::kModel, number);
  }

  std::string log() const { return order.header()[ftranlog]; }

  OpenOrder& order;
  LineEditor editor;
};

}  // namespace rvde
