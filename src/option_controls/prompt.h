#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/shapes.h"
#include "platform/tables/row.h"
#include "session/line_unit.h"

namespace rvde {

class LineWorkspace;
class OpenOrder;
class OptionPage;
class Session;
struct OptionControl;

/// One row of a list. The user sees its caption, and the list's value is its code.
struct Choice {
  std::string caption;
  std::string code;

  /// Whatever else the list needs to know of the row when it is picked.
  std::vector<std::string> details;

  /// Stands beside the caption while the list is open, in place of the code.
  std::string remark;

  /// Stand beside the caption, each in a column of its own, while the list is open, in place of the remark.
  std::vector<std::string> columns;
};
using ChoiceList = std::vector<Choice>;

/// Where a prompt stands among those of its page.
enum class Place {
  /// To the right of the prompt before it.
  Beside,
  /// Starts a line, in the column of captions.
  Caption,
  /// In the column of captions, to the right of the caption that starts its line.
  BesideCaption,
  /// Starts a line that has no caption.
  NewLine,
  /// Has a line to itself, from edge to edge.
  FullWidth,
};

inline constexpr Colour kPromptRed{178, 34, 34};
inline constexpr Colour kPromptBlue{24, 80, 170};

/// How a handler places and dresses a prompt.
struct PromptLook {
  Place place = Place::Beside;

  /// The name of the prompt that it follows. Without one it goes to the end of the page.
  std::string after;

  /// Of a label, a check box or a button. "&" marks an access key.
  std::string caption;

  /// In characters. At 0, lists and text boxes share what is left of their line.
  int width = 0;

  /// Exactly so many pixels wide, in place of `width`.
  int pixels = 0;

  /// Exactly so many pixels high; 0 for the height of its kind.
  int pixelsHigh = 0;

  /// Of a line of full width: the rows of the page that it takes, each `rowShortBy` pixels short of the
  /// page's step, so that the next line starts that far below its top; 0 for a line of its own height.
  int rowsTaken = 0;
  int rowShortBy = 0;

  /// Of a comment box: so many halves of a line high; 0 for two whole lines.
  int halfLines = 0;

  /// The most that can be typed; 0 for no limit.
  int maxLength = 0;
  bool upperCase = false;

  std::optional<Colour> colour;

  /// Of a note that stands out from its page: the ground behind its letters.
  std::optional<Colour> background;
  bool bold = false;
  std::string tooltip;
  bool tabStop = true;

  /// Of a caption or a note.
  bool italic = false;

  /// The size of a caption's or a note's letters in points; 0 for the page's own.
  int points = 0;

  /// Of a button: a picture in place of its caption, and the one shown while it is held down.
  std::filesystem::path picture;
  std::filesystem::path pressedPicture;

  /// In pixels, of a line's caption and controls from the page's columns. Set on the line's caption.
  int indent = 0;

  /// The name of a group of prompts that follow one another on a line, which the user leaves as one: the
  /// `leaveGroup` of its first prompt that has one runs once the focus goes from one of them to a control
  /// outside, and moving between them runs nothing. Empty for a prompt of no group.
  std::string group;

  /// Of the first prompt of a group: the group is exactly so many pixels wide, its prompts from its left;
  /// 0 for the room that they take.
  int groupPixels = 0;

  /// 1 or 2 for the left or right one of a pair of columns in the page's data column, whose lines stand
  /// beside each other; the tab order runs down the first, then the second. 0 for the page's own lines.
  int column = 0;
};

/// One caption or entry control of an option page, without a widget.
///
/// Its OptionControl says how it behaves, and a PromptView shows its state and reports what the user does.
/// Setting its state in code runs nothing.
class Prompt {
 public:
  Prompt(OptionPage& page, std::string name, const OptionControl& control, PromptLook look);

  const std::string& name() const { return name_; }
  const OptionControl& control() const { return control_; }

  /// The number that its name ends in, which says what lite, unit or bar set it edits. Otherwise 0.
  int index() const;

  // What it works on.

  OptionPage& page() const { return page_; }
  LineWorkspace& form() const;
  const OpenOrder& order() const;
  Session& session() const;

  /// The page's record: the line, one of its sub-units, or an accessory line.
  Row& row() const;
  Row& line() const;
  LineUnit lineUnit() const;

  /// The model of the page's record, all blank when `kxwin` lacks it.
  const Row& win() const;

  /// Writes to the order's transaction log, about the page's record.
  void log(std::string_view text) const;

  // What it shows.

  PromptLook look;
  bool visible = true;
  ChoiceList choices;

  /// Of a text box or a note.
  std::string text;

  /// Of a check box.
  bool ticked = false;

  /// The chosen row of a list, or nothing.
  const Choice* chosen() const;
  std::optional<int> chosenIndex() const;

  /// Chooses the first row with that code. Without one, no row is chosen and the answer is false.
  bool select(std::string_view code);

  /// Rows count from 0. A number outside the list chooses none.
  void selectAt(int index) { selected_ = index; }
  bool offers(std::string_view code) const;

  /// A list's code, a box's text, and "Yes" or "No" for a check box.
  std::string value() const;
  void setValue(std::string_view value);

  /// The value that it had when it last got the focus.
  const std::string& valueAtFocus() const { return valueAtFocus_; }

  // Whether the user can work it. Beyond these it follows the order's edit mode.

  /// Fixed by other choices; it stays disabled through changes of the edit mode.
  bool locked = false;

  /// Disabled until the edit mode next changes.
  bool suspended = false;

  /// Enabled in either mode until the edit mode next changes; from then on it follows the mode.
  bool heldOpen = false;

  /// Follows the mode for now, and becomes locked when the edit mode next changes.
  bool locksOnModeSwitch = false;

  /// Takes the focus, but no entry.
  bool readOnly = false;

  bool isEnabled() const;

  /// False for captions and notes.
  bool takesEntry() const;

  /// Whether it has been taken off its page.
  bool isRemoved() const { return removed_; }

  // Its events. The view runs them for the user, and other controls run them too.

  /// Builds its rows and shows the record's value. This may write the record.
  void init();

  /// A pick, a tick, a click on a button, or the entry of a text box that is being left.
  /// False when the focus must stay in it.
  bool change();

  /// Applies the value shown, without the refusal on a batched order.
  void update();

  void focus();
  void leave();

  /// For a change that does not accept the entry.
  void keepFocus() { keepsFocus_ = true; }

 private:
  friend class OptionPage;

  OptionPage& page_;
  std::string name_;
  const OptionControl& control_;
  int selected_ = -1;
  std::string valueAtFocus_;
  bool keepsFocus_ = false;
  bool removed_ = false;
};

}  // namespace rvde
