#pragma once

#include "line_form/line_editor.h"
#include "line_form/prompt_view.h"
#include "platform/forms/lists.h"

namespace rvde {

/// The order's lines. Picking one takes it in hand, and moving one numbers them all again.
class LineListView : public forms::ListBox {
 public:
  LineListView(LineEditor& editor, EventRunner runEvent);

  void show();

 private:
  LineEditor& editor_;
  EventRunner runEvent_;
  bool listsNoLine_ = false;
};

}  // namespace rvde
