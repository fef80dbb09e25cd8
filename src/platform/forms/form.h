#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/forms/containers.h"

namespace rvde::forms {

class Button;
class FormFrame;

enum class Placement {
  /// A card in the middle of the main window, as large as its content needs.
  Dialog,
  /// Fills the main window.
  Screen,
  /// A window of its own on the desktop.
  OwnWindow,
  /// A card without a title bar, just under the control that had the focus when it opened, as a list drops.
  UnderFocus,
};

/// How far a screen's content lies in from the edges of the main window, for one that puts a part of it at
/// a given distance from the window's left edge.
inline constexpr int kScreenMargin = 12;

/// What a form's title bar shows, as drawn.
struct TitleBar {
  std::string caption;
  /// False for a window without one, whose caption names it to the desktop alone.
  bool shown = true;
  /// Any of the buttons below; a window of its own also has its window menu.
  bool controlBox = false;
  bool closeBox = false;
  bool minimise = false;
  bool maximise = false;
  /// A narrow band, as a small tool window has, for a prompt that should take little room.
  bool halfHeight = false;
  /// The picture before the caption; empty when there is none or it cannot be read.
  std::filesystem::path icon;

  bool operator==(const TitleBar&) const = default;
};

/// What a form's key does about an entry that is half typed.
enum class HalfTyped { Accept, Ignore };

/// A screen or a dialog. Derive from it, keep the controls as members and call `layOut` in the constructor.
///
/// A key goes to the form's `onKey`, then to its `key`s and its buttons' keys, then to the focused control.
class Form {
 public:
  explicit Form(std::string caption, Placement placement = Placement::Dialog);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  void layOut(const Element& content);

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);

  /// The least size of a dialog, in pixels; 0 leaves a side to its content.
  void setSize(int width, int height = 0);

  /// Shows the form and waits until it is closed. The forms behind it take no input meanwhile.
  /// True when it was closed by `accept`.
  bool run();

  /// Shows the form and waits until it is closed, while the forms behind it go on taking input.
  void runBeside();

  /// Shows the form in front, and returns at once. It also brings a hidden form back.
  void show();

  /// Takes it out of view but leaves it open, so that `run` goes on waiting.
  void hide();

  /// Neither validates nor fires focus events. The object lives on, so its results can be read.
  void close();
  void accept();

  bool isOpen() const { return open_; }
  bool isVisible() const { return visible_; }

  /// Reads every binding again.
  void refresh() { body_.refresh(); }

  /// Runs an action on a key that has no button.
  void key(KeyStroke stroke, Action action, HalfTyped entry = HalfTyped::Accept);
  void onKey(KeyHandler handler) { onKey_ = std::move(handler); }

  /// It has been shown for the first time since it was closed, and waits for no input yet.
  void onOpened(Action handler) { onOpened_ = std::move(handler); }

  /// It is in front, at first or again after another form. A message box in between does not count.
  void onActivated(Action handler) { onActivated_ = std::move(handler); }

  /// Runs once the event that closed it is over, so it may destroy the form.
  void onClosed(Action handler) { onClosed_ = std::move(handler); }

  /// Its close box was clicked, or the desktop asked to close the main window while this form was in front
  /// and the application has no answer of its own. Without a handler its cancel button is pressed. A dialog
  /// with neither has no close box.
  void onCloseRequest(Action handler);

  /// While `inHand` answers true, the form holds work that ending the program would lose, such as an order in
  /// edit: the desktop's request to end the program then goes to the forms in front, one by one, as to their
  /// close boxes, and reaches the application's own answer only once no form holds work any more.
  void holdsWorkWhile(std::function<bool()> inHand) { holdsWork_ = std::move(inHand); }
  bool holdsWork() const { return holdsWork_ && holdsWork_(); }

  /// Lets Esc and the close box close it.
  void closeOnEscape();

  /// A dialog that is left through its buttons alone draws no close box. Esc still presses its cancel button,
  /// and a request to end the program still reaches it as above.
  void withoutCloseBox() { drawsCloseBox_ = false; }

  /// Nothing on its title bar but the caption: no window menu, close box, minimise or maximise button. It is
  /// left as `withoutCloseBox` says.
  void withoutControlBox() { drawsControlBox_ = false; }

  /// A minimise button on its title bar. A dialog's takes the program's whole window down with it.
  void withMinimiseButton() { minimisable_ = true; }

  /// A dialog whose card opens just under `control` of the form behind it, rather than in the middle.
  void placeUnder(const Control& control) { anchor_ = ControlRef(&control); }

  /// A dialog whose card opens at `control` of the form behind: its left edge at the control's, its top
  /// `drop` pixels under the control's top. Where the main window has no room for it there, it moves in as
  /// far as it must.
  void placeAt(const Control& control, int drop) {
    anchor_ = ControlRef(&control);
    anchorDrop_ = drop;
  }

  /// A title bar half as high as a dialog's. Only a dialog draws one; a window of its own keeps the
  /// desktop's.
  void withHalfHeightTitleBar() { halfHeightTitle_ = true; }

  /// A window of its own without a title bar, nor any of its buttons.
  void withoutTitleBar() {
    drawsTitleBar_ = false;
    drawsControlBox_ = false;
  }

  /// A picture at the left of its title bar, which a window of its own also shows the desktop. One that
  /// cannot be read leaves the bar as it was.
  void withIcon(std::filesystem::path picture) { icon_ = std::move(picture); }

  /// Stays in front of the forms and windows that do not, while it is open, even while the user works in
  /// one of them. What it opens in its turn, such as a message, comes in front of it.
  void staysOnTop() { onTop_ = true; }
  bool isOnTop() const { return onTop_; }

  /// Its content one pixel in from each edge, with square corners, as a list that has dropped down: the
  /// form keeps no margin of its own. Of a card without a title bar.
  void withoutMargins();

  /// Whether it is open by `run`, which holds the forms behind it.
  bool isModal() const { return modal_; }

  /// A window of its own that never takes the keyboard from the window behind it, as one that only tells the
  /// user to wait.
  void withoutKeyboard() { takesKeyboard_ = false; }

  /// A window of its own opens in the middle of the screen rather than where the desktop puts it.
  void centredOnScreen() { centredOnScreen_ = true; }
  bool isCentredOnScreen() const { return centredOnScreen_; }

  /// All its controls lie in this, and clicks on the background are its clicks.
  Panel& body() { return body_; }

  Control* focused() const { return focused_.get(); }

  /// Move on as Tab and Shift+Tab do, with their events.
  bool focusNext() { return moveAlong(1); }
  bool focusPrevious() { return moveAlong(-1); }

  /// Finishes an entry that is half typed: validate, store, focus lost and focus gained again. False when it
  /// is refused, or its handlers closed the form.
  [[nodiscard]] bool acceptEntry();

  /// For the layer itself and its test driver.
  Placement placement() const { return placement_; }
  FormFrame& frame() { return *frame_; }

  /// Whether it is drawn in front of the other where the two overlap.
  bool liesOver(const Form& other) const;
  bool canBeClosed();
  void requestClose();

 private:
  friend class Control;
  friend class Desktop;
  friend class FormFrame;
  friend class Tabs;

  enum class Arrival { Quiet, ByKey, ByClick };
  struct Move {
    ControlRef target;
    Arrival arrival;
  };
  struct KeyAction {
    KeyStroke stroke;
    Action action;
    HalfTyped entry;
  };

  bool moveFocus(Control& target, Arrival arrival);
  bool moveAlong(int step);
  bool leaveFocused();
  void leavePanels(const Control* left, const Control* target);
  bool leaveFor(const std::function<Move()>& destination);
  bool arrive(const Move& move);
  void setFocused(Control* control);
  void settleFocus(Arrival arrival);
  Control* tabStopBeside(Control* from, int step);

  void display();
  void dispatch(KeyStroke stroke);
  bool runFormKey(KeyStroke stroke);
  bool offerToControls(KeyStroke stroke);
  void runDefaultKey(KeyStroke stroke);
  Button* usableButton(const std::function<bool(const Button&)>& wanted);

  std::string caption_;
  std::filesystem::path icon_;
  Placement placement_;
  int leastWidth_ = 0;
  int leastHeight_ = 0;
  bool open_ = false;
  bool visible_ = false;
  bool modal_ = false;
  bool accepted_ = false;
  bool leaving_ = false;
  bool drawsCloseBox_ = true;
  bool drawsControlBox_ = true;
  bool minimisable_ = false;
  bool drawsTitleBar_ = true;
  bool halfHeightTitle_ = false;
  bool onTop_ = false;
  bool flush_ = false;
  bool centredOnScreen_ = false;
  bool takesKeyboard_ = true;

  /// Counts the openings of all forms, so that what opened later is known.
  long long openedAs_ = 0;
  ControlRef focused_;
  ControlRef lastFocusParent_;

  /// What a card placed under the focus stands under.
  ControlRef anchor_;
  /// How far under the anchor's top the card's top lies; without it, just under the anchor's bottom.
  std::optional<int> anchorDrop_;
  std::optional<Move> redirected_;
  std::vector<KeyAction> keys_;
  KeyHandler onKey_;
  Action onOpened_;
  Action onActivated_;
  Action onClosed_;
  Action onCloseRequest_;
  std::function<bool()> holdsWork_;
  std::unique_ptr<FormFrame> frame_;
  Panel body_;
};

}  // namespace rvde::forms
