#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace rvde {

/// Works the real screens with real key and mouse events, on no display:
///
///     User user;
///     user.start([&] { LoginForm(session).run(); });
///     user.type("Account", "DEMO");
///     user.press(Key::F4);
///     user.answer("Sorry!", Answer::Ok);
///     user.shot("login");
///
/// The program runs on a stack of its own. Each step returns when the program waits for input again, however
/// deep in dialogs, and between steps the test may read its data and its controls.
///
/// Controls are sought in the front form, by name or caption. Letter case, outer blanks, a leading "[F4]"
/// and a closing colon do not count, and "City#2" is the second of its kind. A step that cannot be taken, as
/// when an unexpected message is up, ends the test and says what is on the screen; one that never returns
/// ends the test program.
class User {
 public:
  /// Makes the Application, so it comes before any form.
  User();

  /// Calls `stop`.
  ~User();

  forms::Application& application();
  Prompts& prompts() { return application().prompts(); }

  /// Runs `program` until it waits or ends. After it has ended another may be started.
  void start(forms::Action program);

  /// Runs one form. The form may be destroyed before the user is.
  void open(forms::Form& form);

  /// Unwinds a program that still waits, and fails the test if a message is unanswered. Call it before
  /// destroying what the program uses, if that is not made by the program itself or before the user.
  void stop();
  bool hasEnded() const;

  // Keys.

  void press(forms::KeyStroke stroke, int times = 1);

  /// Into whatever has the focus.
  void type(std::string_view text);

  /// Clicks into a box and types over its text. The focus stays there.
  void type(std::string_view control, std::string_view text);

  /// `type`, and then Tab.
  void fill(std::string_view control, std::string_view text);

  // The mouse. `click` also takes the caption of a tab page or of a radio button.

  void click(std::string_view control, forms::Click click = forms::Click::Left);
  void click(forms::Control& control, forms::Click click = forms::Click::Left);
  void clickLabel(std::string_view text, forms::Click click = forms::Click::Left);
  void clickBackground(forms::Click click);

  /// Turns the mouse wheel over a control by so many notches, towards the user for notches above 0, which
  /// moves the view it stands in down.
  void turnWheel(std::string_view control, int notches);

  /// Clicks a check box unless it is already so.
  void check(std::string_view control, bool checked = true);

  /// Picks the row of a drop-down, list or grid that has a cell with that text, or a radio group's choice.
  /// Here and below, "" stands for the form's only list or grid, and a column goes by its heading.
  void pick(std::string_view control, std::string_view text);

  /// Into a date box, as its calendar does with a day picked there. The focus stays in the box.
  void pickDate(std::string_view control, Date day);
  void pickRow(std::string_view control, int row);
  void clickCell(std::string_view grid, int row, std::string_view column,
                 forms::Click click = forms::Click::Left);
  void clickHeading(std::string_view grid, std::string_view column, forms::Click click = forms::Click::Left);
  void dragRow(std::string_view list, int from, int to);

  /// The close button of the main window.
  void closeWindow();

  /// The desktop's session ends, as a session manager tells a program that it must go.
  void endSession();

  /// The close box on the front dialog's title band.
  void clickCloseBox();

  // Messages and choosers.

  /// The message box in front, if there is one.
  std::optional<Message> message() const;

  /// Expects a message with that title, or with those words in its text, presses the button and answers the
  /// message's text.
  std::string answer(std::string_view titleOrWords, Answer button = Answer::Ok);

  /// A key for the message box in front, which `press` would take for unexpected.
  void pressInMessage(forms::KeyStroke stroke);

  /// Answers the file or folder chooser, and the colour chooser. Nothing cancels.
  void choosePath(const std::optional<std::filesystem::path>& path);
  void chooseColour(std::optional<Colour> colour);

  /// Cancels whichever chooser is open. False when none is.
  bool cancelChooser();

  /// The captions, labels and kinds of file that the file chooser in front shows.
  std::vector<std::string> chooserTexts() const;

  /// Presses a button of the file chooser in front.
  void pressInChooser(std::string_view caption);

  /// Every notice so far. One that waits for some seconds takes no time here.
  const std::vector<std::string>& notices() const;

  /// Time stands still for timers, but for this.
  void wait(Decimal seconds);

  // Looking.

  /// Its caption, trimmed; empty when no form is in view.
  std::string frontForm() const;

  /// Whether the front form's title bar shows a close box.
  bool seesCloseBox() const;

  /// The front form's title bar as drawn: its caption untrimmed, and its buttons.
  forms::TitleBar titleBar() const;
  forms::TitleBar mainWindowBar() const;
  forms::Form& form() const;

  /// The name or caption of the focused control, bare of key and colon.
  std::string focused() const;

  /// What a control shows. A check box gives "Y" or "N", and a list or grid its current row's first cell.
  std::string text(std::string_view control) const;
  std::string cell(std::string_view grid, int row, std::string_view column) const;

  /// Where a control of the front form, or the front form's card itself, lies in the window.
  struct Area {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
  };
  Area areaOf(std::string_view control) const;
  Area frontFormArea() const;

  /// Where a cell's left and right edges lie in its grid, once it is scrolled into view.
  std::pair<int, int> cellEdges(std::string_view grid, int row, std::string_view column) const;

  /// How many pixels high a row of a grid is drawn.
  int rowHeight(std::string_view grid, int row) const;

  /// How wide each column of a drop-down's open list is drawn.
  std::vector<int> openColumnWidths(std::string_view dropDown) const;

  /// The colour painted just inside a cell's left edge, halfway down: its row's or its own background.
  Colour backgroundOf(std::string_view grid, int row, std::string_view column) const;

  /// Whether a cell's text fits between its edges, so that nothing of it is cut off.
  bool showsWhole(std::string_view grid, int row, std::string_view column) const;

  /// The rows of a drop-down, list or grid.
  forms::TextRows rows(std::string_view control) const;

  /// Whether such a control is in view, and whether any label, box or cell in view holds those words.
  bool has(std::string_view control) const;
  bool sees(std::string_view words) const;

  /// Whether a label in view reads that caption. A box that stands beside a hidden label still answers to
  /// the label's caption in `has` and `sees`.
  bool seesLabel(std::string_view caption) const;

  /// Whether it is in view, enabled and not read-only.
  bool canUse(std::string_view control) const;

  forms::Control& control(std::string_view name) const;
  template <class Kind>
  Kind& the(std::string_view name) const {
    return dynamic_cast<Kind&>(control(name));
  }

  /// Saves the window as build/shots/NAME.png, and fails the test on clipped or overlapping controls.
  void shot(std::string_view name);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace rvde
