#include "line_form/line_list_view.h"

#include "line_form/line_commands.h"

namespace rvde {

using namespace forms;

namespace {

constexpr int kModelColumn = 1;

}  // namespace

LineListView::LineListView(LineEditor& editor, EventRunner runEvent)
    : editor_(editor), runEvent_(std::move(runEvent)) {
  named("Lines");
  // Mends: in this program's letters, with the margins every cell keeps, 16 and 24 pixels leave no room for
  // a two-letter colour code, a three-digit line number or a three-digit quantity, so the list would show
  // lines without their colours and counts; those three columns are as wide as three characters. The model
  // and the size keep their pixels.
  columns({
      {"Ln#", 3, Align::Right},
      {.heading = "Model",
       .tooltip = "Double-Click to change the Model to a different series.",
       .pixels = 69},
      {"Clr", 3},
      {.heading = "Mfg Size or Desc", .pixels = 115},
      {"Qty", 3, Align::Right},
      {.heading = "Mfg"},
  });
  tooltip(
      "Hold down the \"Ctrl\" key and use the Up or Down Arrow keys to change the Line Item #. Or  "
      "Double-Click on a "
      "line to change the Model number to a different series.");

  onPick([this] {
    if (!listsNoLine_) runEvent_([this] { editor_.selectRow(index()); });
  });
  onMove([this](int from, int to) { return !listsNoLine_ && editor_.moveRow(from, to); });
  onDoubleClick([this] {
    if (editor_.hasLine()) runEvent_([this] { convertLineInHand(editor_); });
  });
  onHeadingClick([this](int column, Click click) {
    if (column == kModelColumn && click == Click::Double) runEvent_([this] { convertChosenLines(editor_); });
  });
  marksRowIn(Colour{217, 232, 255}, Colour{236, 248, 255});
}

void LineListView::show() {
  TextRows shown;
  for (ListedLine& line : editor_.listedLines()) {
    shown.push_back({std::to_string(line.item), std::move(line.model), std::move(line.colour),
                     std::move(line.sizeOrDescription), std::to_string(line.quantity),
                     std::move(line.plant)});
  }
  // An order without lines lists its one empty row, numbered 0, which the first line entered takes.
  listsNoLine_ = shown.empty();
  if (listsNoLine_)
    shown.push_back({"0", std::string(10, ' '), "  ", std::string(35, ' '), std::string(10, ' '), "   "});
  if (shown != rows()) setRows(std::move(shown));
  const int current = editor_.hasLine() ? editor_.currentRow().value_or(kNoRow) : kNoRow;
  if (current != index()) setIndex(current);
  setEnabled(editor_.isPriced() && !editor_.isStartingLine());
}

}  // namespace rvde
