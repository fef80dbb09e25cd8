#pragma once

#include "line_form/line_editor.h"
#include "line_form/prompt_view.h"
#include "line_form/size_readouts.h"
#include "platform/forms/containers.h"
#include "platform/forms/text_boxes.h"

namespace rvde {

/// The sizes of the record on the active page, and below them the order's totals. A right click on a caption
/// tells its area.
class SizePanel : public forms::Panel {
 public:
  SizePanel(LineEditor& editor, EventRunner runEvent);

  void show();

 private:
  /// A caption, a width and a height.
  struct SizeLine {
    explicit SizeLine(const std::string& name);
    forms::Element boxes();
    void show(const SizeReadout& size);

    forms::Label caption{"", forms::TextStyle::Caption};
    forms::TextBox width;
    forms::TextBox height;
  };

  void explainSizes();
  void explainTotals();
  void tellArea(std::string_view what, Decimal squareInches) const;
  const Row& record() const { return editor_.activePage().row(); }

  LineEditor& editor_;
  EventRunner runEvent_;

  SizeLine frame_{"Manufactured"};
  forms::Label glassHeading_{"", forms::TextStyle::Caption};
  SizeLine lite1_{"Glass 1"};
  SizeLine lite2_{"Glass 2"};
  SizeLine screen_{"Screen"};

  forms::Label totalCaption_{"Total Quantity:", forms::TextStyle::Caption};
  forms::NumberBox total_;
  forms::Label ratingCaption_{"Weighted Ave", forms::TextStyle::Caption};
  forms::NumberBox rating_{3};
};

}  // namespace rvde
