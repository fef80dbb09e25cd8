#pragma once

#include "option_controls/line_workspace.h"
#include "platform/forms/containers.h"
#include "platform/forms/text_boxes.h"

namespace rvde {

/// The line in hand as a picture and in words: its header, location and model, a square drawing, and the
/// option summary. A double-click on the drawing lets the user choose its background. Made for a column about
/// 500 pixels wide.
///
/// The line form forwards the LineWorkspace operations of the same names. They describe the record of the
/// active page, which is the line or one of its units, and each takes the line's colours afresh.
class DrawingPanel : public forms::Panel {
 public:
  /// `toLineList` gives the line list the focus: Enter and Tab leave the option summary for it.
  DrawingPanel(LineWorkspace& workspace, forms::Action toLineList);

  /// An accessory line has an empty picture. A model that the order's models lack leaves the picture as it
  /// was.
  void drawWindow();

  /// "2201-WH   (2)   @   35 1/2  x  47 1/2". Empty while the line has no model yet.
  void displaycadheadertext();

  /// The location, or at a plant the warning of invalid glass; and the model's series, package and name.
  void updatemodeltext();

  /// The option summary. It then asks the workspace to `refreshRatings`.
  void showoptiontext();

  /// All four.
  void showLine();

  /// Empties the picture and every text, as a new line starts.
  void clearLine();

  /// What [F1] does.
  void focusOptionText();

 private:
  LineUnit shownRows() const;
  void chooseBackground();
  bool leaveOptionText(forms::KeyStroke stroke);

  LineWorkspace& workspace_;
  forms::Action toLineList_;
  forms::Label header_;
  forms::Label location_;
  forms::Label model_;
  forms::Label optionKey_;
  forms::Canvas canvas_;
  forms::MemoBox optionText_;
};

}  // namespace rvde
