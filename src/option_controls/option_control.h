#pragma once

// How a kind of prompt behaves. Most controls name a field, their rows and a few switches:
//
//     const OptionControl lstfhardware{
//         .field = fhardware,
//         .choices = noOrYes,
//         .logTitle = "Egress Value",
//         .remembers = true,
//         .then = Then::Reprice | Then::Reword,
//     };
//
// One that departs from the common cycle replaces only that step, and can call the common one from its own.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "option_controls/page_scrolling.h"
#include "option_controls/prompt.h"

namespace rvde {

enum class PromptKind {
  List,
  TextBox,
  /// A box of two lines for free text.
  Comment,
  /// A box for a whole number, with two small arrows.
  Spinner,
  CheckBox,
  Button,
  Label,
  /// Read-only text of several lines.
  Note,
  /// A thin upright line that marks a place in a row.
  Rule,
};

/// The record that an option belongs to, whichever page it stands on.
enum class Target { PageRecord, Line };

/// What a change does on an order with batched lines.
enum class WhenBatched {
  /// Refuses, and shows the stored value again.
  ShowStored,
  /// Refuses, and shows the value that the control had when it got the focus.
  ShowAsAtFocus,
  Allow,
};

/// What follows a change. Those chosen run in this order.
enum class Then : unsigned {
  Nothing = 0,
  /// Copies the options that the sub-units share from the line.
  PushDown = 1,
  /// Checks the line's size, works out the record's sash, glass and screen sizes again, and shows them.
  Resize = 2,
  CountBars = 4,
  /// Prices the line, and shows the price.
  Reprice = 8,
  ShowPrice = 16,
  /// Rebuilds the option text.
  Reword = 32,
  /// Shows the price once more, after the option text.
  ShowPriceAgain = 64,
  /// Draws the unit anew.
  Redraw = 128,
};
constexpr Then operator|(Then a, Then b) {
  return Then{static_cast<unsigned>(a) | static_cast<unsigned>(b)};
}

/// The codes of a flag's two rows.
struct FlagCodes {
  std::string_view no = "No";
  std::string_view yes = "Yes";
};

/// The rows No (N) and Yes (Y) of a list that shows its codes beside them.
inline constexpr FlagCodes kFlagLetters{.no = "N", .yes = "Y"};

/// The keys that a control can take for itself.
enum class PromptKey { Enter, Tab, Escape, Up, Down, Left, Right, F2 };

struct OptionControl {
  using Step = void (*)(Prompt&);

  PromptKind kind = PromptKind::List;

  /// What the common steps show and write. A flag is shown as the codes of `flagCodes`.
  std::optional<FieldName> field;
  Target target = Target::PageRecord;
  FlagCodes flagCodes;

  /// The rows of a list. It may write the record, to bring it within them.
  ChoiceList (*choices)(Prompt&) = nullptr;

  /// Whether the open list shows each row's code, or its remark, beside the caption.
  bool showsCodes = true;

  /// Of the open list: each column exactly so many pixels wide, the caption's first. Without them each is as
  /// wide as its longest text.
  std::span<const int> columnPixels;

  WhenBatched whenBatched = WhenBatched::ShowStored;

  /// Whether a text box that refuses a change on a batched order keeps the focus. Those whose change runs
  /// only as they are left, and those that accept the value put back, let it go.
  bool refusalKeepsFocus = true;

  /// When given, a change is logged as "Modified <title> from <old> to <new>.".
  std::string_view logTitle;

  /// Whether the next new line starts with the value chosen here.
  bool remembers = false;

  /// Runs once a changed value is written: dependent fields, other controls, messages.
  Step consequences = nullptr;
  Then then = Then::Nothing;

  // In place of the common steps below.

  Step show = nullptr;    // showStored
  Step init = nullptr;    // buildAndShow
  Step update = nullptr;  // applyValue
  Step change = nullptr;  // refuseOrUpdate

  // Further events.

  Step focus = nullptr;

  /// Each keystroke or step in a spinner.
  Step typed = nullptr;

  /// The lowest and highest number that a spinner takes: its arrows stop there, and a number typed beyond
  /// them keeps the focus.
  std::optional<std::pair<int, int>> spinLimits;

  /// Without one, leaving a text box rebuilds the option text.
  Step leave = nullptr;

  /// Of the first prompt of a group (`PromptLook::group`): the focus has left the group.
  Step leaveGroup = nullptr;

  Step doubleClick = nullptr;
  Step rightClick = nullptr;

  /// True when it has taken the key.
  bool (*key)(Prompt&, PromptKey) = nullptr;

  /// Whether a list opens on getting the focus, for users who like that.
  bool dropsOnFocus = true;

  /// Whether the arrows of a closed list move to the next prompt; otherwise they choose the next row.
  bool arrowsMoveFocus = true;
  /// Whether Left and Right, too, stay in a list that has dropped open since it got the focus.
  bool sideArrowsStayAfterDrop = false;

  /// How the options window follows the focus here; without it, as `pageScrollOf` says for its kind.
  std::optional<PageScroll> scroll;
  bool worksInViewMode = false;
};

// The common steps.

/// The record that the control's field is in.
Row& recordOf(const Prompt& prompt);

/// Shows the value of the control's field. A list that lacks it shows no row.
void showStored(Prompt& prompt);

/// Builds a list's rows, and shows the record's value.
void buildAndShow(Prompt& prompt);

/// When the value shown differs from the field's: logs, writes, remembers, and runs all that follows.
void applyValue(Prompt& prompt);

/// On a batched order, takes the change back as the control says and answers true. No message is shown.
bool refusedWhenBatched(Prompt& prompt);
void refuseOrUpdate(Prompt& prompt);

/// Logs "Modified <title> from <before> to <after>.".
void logChange(const Prompt& prompt, std::string_view title, std::string_view before, std::string_view after);

void followUp(const Prompt& prompt, Then steps);

/// The rows "No" and "Yes", whose codes are the same.
ChoiceList noOrYes(Prompt& list);
std::string yesOrNo(bool flag);

/// The rows "No" and "Yes" with their letters N and Y.
ChoiceList noOrYesLettered();

}  // namespace rvde
